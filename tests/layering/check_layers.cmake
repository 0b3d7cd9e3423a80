# Proves that the build refuses an include pointing the wrong way. For each case, a scratch
# copy of one real source file is compiled with that file's own flags (taken from
# compile_commands.json), once as it is (it must compile, or the check proves nothing) and
# once with one forbidden include added on top (it must fail because the header is not found).
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

# source file (relative to the tree) | the line that must not compile there
set(cases
  "src/engine/core/schedulers.cpp|#include \"game/board/game_play.h\""
  "src/engine/core/schedulers.cpp|#include \"framework/core/helper.h\""
  "src/framework/core/helper.cpp|#include \"localization/omu_localization.h\""
  "src/localization/omu_localization.cpp|#include \"ui/theme_manager.h\""
  "src/game/board/hex.cpp|#include \"app/scene/game_scene.h\""
  "src/game/board/hex.cpp|#include <SDL.h>"
  "src/ui/sound.cpp|#include <SDL_audio.h>"
  "src/app/main.cpp|#include <SDL.h>"
)
# The rules core sits below the game with no engine beneath it at all.
file(GLOB rules_sources "${SOURCE_DIR}/src/game/rules/*.cpp")
if(rules_sources)
  list(GET rules_sources 0 rules_source)
  file(RELATIVE_PATH rules_source "${SOURCE_DIR}" "${rules_source}")
  list(APPEND cases "${rules_source}|#include \"engine/core/log.h\"" "${rules_source}|#include \"game/board/hex.h\"")
endif()

file(READ "${BUILD_DIR}/compile_commands.json" commands)

# The entry of SOURCE: found by text (parsing the whole list once per look-up is slow), then
# only that entry's object is read as JSON.
function(command_for source out_command out_dir)
  string(FIND "${commands}" "\"file\": \"${SOURCE_DIR}/${source}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${source} is not in ${BUILD_DIR}/compile_commands.json")
  endif()
  string(SUBSTRING "${commands}" 0 ${at} before)
  string(FIND "${before}" "{" start REVERSE)
  string(SUBSTRING "${commands}" ${start} -1 rest)
  string(FIND "${rest}" "}" length)
  math(EXPR length "${length} + 1")
  string(SUBSTRING "${rest}" 0 ${length} entry)
  string(JSON command GET "${entry}" command)
  string(JSON dir GET "${entry}" directory)
  set(${out_command} "${command}" PARENT_SCOPE)
  set(${out_dir} "${dir}" PARENT_SCOPE)
endfunction()

# Compiles a copy of SOURCE (with PREFIX on top) by its own command, syntax only.
function(try_compile_copy source prefix out_result out_log)
  command_for("${source}" command dir)
  get_filename_component(name "${source}" NAME)
  set(scratch "${BUILD_DIR}/layering_scratch/${name}")
  file(READ "${SOURCE_DIR}/${source}" text)
  file(WRITE "${scratch}" "${prefix}\n${text}")
  separate_arguments(args UNIX_COMMAND "${command}")
  set(kept)
  set(skip_next FALSE)
  foreach(arg IN LISTS args)
    if(skip_next)
      set(skip_next FALSE)
    elseif(arg MATCHES "^-(o|MF|MT|MQ)$")
      set(skip_next TRUE)
    elseif(arg MATCHES "^-(MD|MMD|c)$" OR arg MATCHES "/${name}$" OR arg STREQUAL "${source}")
    else()
      list(APPEND kept "${arg}")
    endif()
  endforeach()
  execute_process(COMMAND ${kept} -fsyntax-only "${scratch}" WORKING_DIRECTORY "${dir}"
                  RESULT_VARIABLE result ERROR_VARIABLE log OUTPUT_VARIABLE out)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_log} "${log}" PARENT_SCOPE)
endfunction()

set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 source)
  list(GET parts 1 line)
  try_compile_copy("${source}" "" result log)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "control: ${source} does not compile from its scratch copy:\n${log}")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  try_compile_copy("${source}" "${line}" result log)
  if(result EQUAL 0)
    message(SEND_ERROR "layering: ${source} compiled with `${line}`")
    math(EXPR failures "${failures} + 1")
  elseif(NOT log MATCHES "No such file or directory")
    message(SEND_ERROR "layering: ${source} with `${line}` failed for another reason:\n${log}")
    math(EXPR failures "${failures} + 1")
  else()
    message(STATUS "refused as it should be: ${source} with ${line}")
  endif()
endforeach()

# SQLite, libpng, fontconfig and X11 sit in the system include folder, which every target
# sees, so no include root can refuse them: outside the engine (src/ and tools/) a source
# that names one of their headers fails this check instead.
set(system_header_regex "#[ \t]*include[ \t]*[<\"](sqlite3\\.h|png\\.h|pngconf\\.h|fontconfig/[^>\"]*|X11/[^>\"]*)[>\"]")
function(system_includes file out)
  file(STRINGS "${file}" found REGEX "${system_header_regex}")
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
# The check must see such an include where one is (or it proves nothing).
set(probe "${BUILD_DIR}/layering_scratch/system_header_probe.cpp")
file(WRITE "${probe}" "#include <vector>\n  #  include <X11/Xlib.h>\n#include \"sqlite3.h\"\n")
system_includes("${probe}" found)
list(LENGTH found probe_hits)
if(NOT probe_hits EQUAL 2)
  message(SEND_ERROR "control: the system header check found ${probe_hits} of the probe's 2 includes")
  math(EXPR failures "${failures} + 1")
endif()
file(GLOB_RECURSE outside_engine "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/tools/*.cpp"
     "${SOURCE_DIR}/tools/*.h")
list(FILTER outside_engine EXCLUDE REGEX "^${SOURCE_DIR}/src/engine/")
foreach(file IN LISTS outside_engine)
  system_includes("${file}" found)
  if(found)
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
    message(SEND_ERROR "layering: ${shown} includes a system library only the engine may: ${found}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layering case(s) failed")
endif()
