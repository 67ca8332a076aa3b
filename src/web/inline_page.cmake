# Writes the page with its style and script in place of the two markers; the
# script is preceded by the key map that the key map tool writes.
#   cmake -DPAGE=index.html -DSTYLE=page.css -DSCRIPT=page.js -DNODE=node
#         -DKEY_MAP_TOOL=page_key_map.js -DOUT=site/index.html -P inline_page.cmake
file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
# Node's own fetch would take the tool's file name for an address; without
# it the tool loads its module as a file.
execute_process(COMMAND ${NODE} --no-experimental-fetch ${KEY_MAP_TOOL} OUTPUT_VARIABLE key_map RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the key map tool failed: ${status}")
endif()
string(REPLACE "/* page.css */" "${style}" page "${page}")
string(REPLACE "/* page.js */" "${key_map}${script}" page "${page}")
file(WRITE ${OUT} "${page}")
