# The Debian package of the game: `cpack` in a release build folder once the target
# tessaro_install_set is built (tools/package.sh does both). Everything lands under /usr.
set(TESSARO_PACKAGE_CONTACT "The Tessaro developers <developers@tessaro.games>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Tessaro developers")
set(CPACK_PACKAGE_CONTACT "${TESSARO_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hexagonal block puzzle")
# Wrapped as a control file's lines are; cpack indents them.
set(CPACK_PACKAGE_DESCRIPTION [[Drag pieces from a tray of three onto a board of 61 hexagonal cells.
Every straight line that fills up, in any of the three directions, clears
and scores. The game ends when no piece of the tray fits.
.
Three modes (classic, bomb and timer), undo, trash, saving and resuming,
a dark and a light theme, 34 interface languages.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/strip_like_debian.cmake")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tessaro.games/")
# The shared libraries' packages come from dpkg-shlibdeps; the fonts are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
# Reminders are shown with notify-send and links opened with xdg-open, when they exist.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libnotify-bin, xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

if(TESSARO_TESTS)
  add_test(NAME PackagingMetadata
           COMMAND "${CMAKE_SOURCE_DIR}/tools/check_metadata.sh" "$<TARGET_FILE:tessaro>" "${PROJECT_VERSION}"
                   "${CMAKE_SOURCE_DIR}/packaging")
  set_tests_properties(PackagingMetadata PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
