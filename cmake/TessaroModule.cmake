# One static library per layer, made of every source under its folder, so a new file
# needs no edit here and an include that points up the layers fails to link.
function(tessaro_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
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
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
