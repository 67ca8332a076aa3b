# Writes the page with its style and script in place of the two markers.
#   cmake -DPAGE=index.html -DSTYLE=page.css -DSCRIPT=page.js -DOUT=site/index.html -P inline_page.cmake
file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
string(REPLACE "/* page.css */" "${style}" page "${page}")
string(REPLACE "/* page.js */" "${script}" page "${page}")
file(WRITE ${OUT} "${page}")
