# Fails when a folder includes what its role forbids: the console model and
# the game include no front end (neither the terminal, the browser's nor the
# test support) and no curses header, so they build and run wherever C++20
# does; no front end includes another's, the test support includes nothing
# of a front end, and a front end's code nothing of the test support. Tests beside the code may use the test support.
# And the game's libraries are layered: the code of one includes nothing of a
# library above it, so that they link without a loop.
#
#   cmake -DSOURCE_DIR=<repository> -P cmake/check_includes.cmake

set(curses "[\"<](n?curses|ncursesw?/.*|term|termcap|panel|menu|form)\\.h[\">]")
set(terminal "[\"<](\\.\\./)*terminal/")
set(testing "[\"<](\\.\\./)*testing/")
set(web "[\"<](\\.\\./)*web/")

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
  forbid(${folder} "${web}")
  forbid(${folder} "${testing}" CODE_ONLY)
endforeach()
forbid(testing "${terminal}")
forbid(testing "${curses}")
forbid(testing "${web}")
forbid(terminal "${testing}" CODE_ONLY)
forbid(terminal "${web}")
forbid(web "${terminal}")
forbid(web "${curses}")
forbid(web "${testing}" CODE_ONLY)

# The console and the game's libraries from the bottom up, each as a pattern
# of its files' paths under src/, which is also how they are included. The
# shell's folder holds two: the program state, the screen subroutines, the
# question grid and the catalogue at the bottom of the game, and the game
# flow at its top.
set(layers
  "console/"
  "shell/(program|program_state|question_grid|screen_subroutines|game_catalogue)[._]"
  "questions/"
  "numbergame/"
  "shell/game_flow[._]")
list(LENGTH layers layer_count)
math(EXPR last_layer "${layer_count} - 1")

# The layer of a path under src/, or -1 when it is in none.
function(layer_of path result)
  set(found -1)
  foreach(index RANGE ${last_layer})
    list(GET layers ${index} pattern)
    if(path MATCHES "^${pattern}")
      set(found ${index})
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

foreach(folder IN ITEMS console shell questions numbergame)
  file(GLOB files RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/${folder}/*.h"
       "${SOURCE_DIR}/src/${folder}/*.cpp")
  foreach(file IN LISTS files)
    # Tests are linked into the one test binary, above every library.
    if(file MATCHES "_test\\.cpp$")
      continue()
    endif()
    layer_of("${file}" own)
    if(own EQUAL -1)
      list(APPEND failures "src/${file}: in none of the layers listed in check_includes.cmake")
      continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/src/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
      layer_of("${included}" theirs)
      if(theirs GREATER own)
        string(STRIP "${line}" line)
        list(APPEND failures "src/${file}: ${line} (a library above its own)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " shown)
  message(FATAL_ERROR "includes that cross a folder's or a library's bounds:\n  ${shown}")
endif()
