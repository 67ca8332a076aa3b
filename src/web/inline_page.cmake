# Writes the page: its style and scripts in place of their markers, the
# scripts preceded by the key map that KEY_MAP_TOOL writes, the title screen
# the engine draws (TITLE_TOOL's output) in place of the screen's rows, and
# the size and digest of the module's two files in place of the loader's
# empty record.
#   cmake -DPAGE=index.html -DSTYLE=page.css -DSCRIPTS="page.js;load.js"
#         -DKEY_MAP_TOOL="node;page_key_map.js" -DTITLE_TOOL="node;web_title_screen.js"
#         -DSITE=site -DOUT=site/index.html -P inline_page.cmake
include(${CMAKE_CURRENT_LIST_DIR}/site_files.cmake)
file(READ ${PAGE} page)
file(READ ${STYLE} style)
execute_process(COMMAND ${KEY_MAP_TOOL} OUTPUT_VARIABLE script COMMAND_ERROR_IS_FATAL ANY)
foreach(part IN LISTS SCRIPTS)
  file(READ ${part} text)
  string(APPEND script "${text}")
endforeach()
execute_process(COMMAND ${TITLE_TOOL} OUTPUT_VARIABLE title OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
site_file_record(module_files ${SITE} numbra.js numbra.wasm)
string(REPLACE "/* module files */ {}" "${module_files}" script "${script}")
string(REPLACE "/* page.css */" "${style}" page "${page}")
string(REPLACE "/* page scripts */" "${script}" page "${page}")
string(REPLACE "<!-- title screen -->" "${title}" page "${page}")
file(WRITE ${OUT} "${page}")
