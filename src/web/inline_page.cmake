# Writes the page with its style and script in place of the two markers; the
# script is preceded by the key map that KEY_MAP_TOOL writes.
#   cmake -DPAGE=index.html -DSTYLE=page.css -DSCRIPT=page.js
#         -DKEY_MAP_TOOL="node;page_key_map.js" -DOUT=site/index.html -P inline_page.cmake
file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
execute_process(COMMAND ${KEY_MAP_TOOL} OUTPUT_VARIABLE key_map COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "/* page.css */" "${style}" page "${page}")
string(REPLACE "/* page.js */" "${key_map}${script}" page "${page}")
file(WRITE ${OUT} "${page}")
