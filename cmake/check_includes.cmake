# Fails when a folder includes what its role forbids: the console model and
# the game include no front end (neither the terminal nor the test support)
# and no curses header, so they build and run wherever C++20 does; the test
# support includes nothing of the terminal, and the terminal's code nothing of
# the test support. Tests beside the code may use the test support.
#
#   cmake -DSOURCE_DIR=<repository> -P cmake/check_includes.cmake

set(curses "[\"<](n?curses|ncursesw?/.*|term|termcap|panel|menu|form)\\.h[\">]")
set(terminal "[\"<](\\.\\./)*terminal/")
set(testing "[\"<](\\.\\./)*testing/")

set(failures "")

# Lists every include of the folder's files that matches the pattern; with
# CODE_ONLY the tests beside the code are left out.
function(forbid folder pattern)
  cmake_parse_arguments(PARSE_ARGV 2 arg "CODE_ONLY" "" "")
  file(GLOB_RECURSE files "${SOURCE_DIR}/src/${folder}/*.h" "${SOURCE_DIR}/src/${folder}/*.cpp")
  foreach(file IN LISTS files)
    if(arg_CODE_ONLY AND file MATCHES "_test\\.cpp$")
      continue()
    endif()
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "include[ \t]*${pattern}")
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        string(STRIP "${line}" line)
        list(APPEND failures "${shown}: ${line}")
      endif()
    endforeach()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

foreach(folder IN ITEMS console shell numbergame questions)
  forbid(${folder} "${terminal}")
  forbid(${folder} "${curses}")
  forbid(${folder} "${testing}" CODE_ONLY)
endforeach()
forbid(testing "${terminal}")
forbid(testing "${curses}")
forbid(terminal "${testing}" CODE_ONLY)

if(failures)
  list(JOIN failures "\n  " shown)
  message(FATAL_ERROR "includes that cross a folder's bounds:\n  ${shown}")
endif()
