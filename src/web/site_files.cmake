# What the site's build steps know of its files (included by inline_page.cmake
# and site_worker.cmake).

# Sets OUT to a JSON object naming each file of DIR with its size and the
# hexadecimal SHA-256 of its bytes: {"numbra.js": {"size": 1, "sha256": "…"}}.
function(site_file_record out dir)
  set(record "")
  foreach(name IN LISTS ARGN)
    file(SIZE ${dir}/${name} size)
    file(SHA256 ${dir}/${name} digest)
    if(record)
      string(APPEND record ", ")
    endif()
    string(APPEND record "\"${name}\": {\"size\": ${size}, \"sha256\": \"${digest}\"}")
  endforeach()
  set(${out} "{${record}}" PARENT_SCOPE)
endfunction()
