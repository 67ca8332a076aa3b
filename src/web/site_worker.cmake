# Writes the service worker with the size and digest of each file it keeps
# (NAMES, in SITE) and a build name made from them, then the .gz of each of
# those files and of the worker, for a server to send to a browser that takes
# gzip.
#   cmake -DTEMPLATE=service-worker.js -DSITE=site -DNAMES="index.html;…" -P site_worker.cmake
include(${CMAKE_CURRENT_LIST_DIR}/site_files.cmake)
site_file_record(files ${SITE} ${NAMES})
string(SHA256 build "${files}")
string(SUBSTRING ${build} 0 16 build)
file(READ ${TEMPLATE} worker)
string(REPLACE "/* site files */ {}" "{\"build\": \"${build}\", \"files\": ${files}}" worker "${worker}")
file(WRITE ${SITE}/service-worker.js "${worker}")
foreach(name IN LISTS NAMES ITEMS service-worker.js)
  file(ARCHIVE_CREATE OUTPUT ${SITE}/${name}.gz PATHS ${SITE}/${name} FORMAT raw COMPRESSION GZip
       COMPRESSION_LEVEL 9)
endforeach()
