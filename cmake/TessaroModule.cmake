# Each layer sees only its own folders and those of the layers below it. A layer's headers are
# reached through an include root of its own in the build tree (a folder holding links named
# after the layer's source folders), so `#include "game/..."` from the engine finds nothing and
# fails to compile instead of quietly pointing up the layers.
function(tessaro_include_root target)
  set(root "${CMAKE_BINARY_DIR}/include_roots/${target}")
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT EXISTS "${root}/${folder}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# One static library per layer, made of every source under its folder, so a new file needs
# no edit here.
function(tessaro_layer name dir folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_library(${name} STATIC ${sources})
  tessaro_include_root(${name} ${folder})
  target_compile_definitions(${name} PUBLIC TESSARO_ASSET_DIR="${TESSARO_ASSET_DIR}"
                                            TESSARO_VERSION="${PROJECT_VERSION}")
endfunction()

# One test binary per layer folder, registered with ctest per test case.
function(tessaro_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*_test.cpp")
  # The rules have a test binary of their own that links no engine.
  if(NOT name STREQUAL "rules_tests")
    list(FILTER sources EXCLUDE REGEX "/tests/game/rules/")
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE TESSARO_TESTS_DIR="${CMAKE_SOURCE_DIR}/tests")
  include(GoogleTest)
  # The discovered tests' properties are passed on as a flat list, so a two-entry ENVIRONMENT
  # would lose its second entry: each driver goes through a property of its own.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy"
                                  ENVIRONMENT_MODIFICATION "SDL_VIDEODRIVER=set:dummy")
endfunction()
