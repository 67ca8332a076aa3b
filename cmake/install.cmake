# The installed game: the program in the games directory of the prefix, its
# manual page in section 6, and the copyright file and the changelog in its
# doc directory. Only these are installed; the unit tests, the benchmarks and the end-to-end
# tools stay in the build tree. Every destination is relative, so
# `cmake --install build --prefix DIR` and DESTDIR both move all of it.
include(GNUInstallDirs)

# Debian keeps games apart from other programs: /usr/games, /usr/local/games.
set(NUMBRA_INSTALL_GAMESDIR "games" CACHE STRING
  "Where numbra is installed, relative to the install prefix")

install(TARGETS numbra RUNTIME DESTINATION ${NUMBRA_INSTALL_GAMESDIR})

# The manual page and the changelog go in compressed, as Debian wants them
# and man and zless read them; gzip -n leaves out the name and time, so the
# same file always gives the same bytes. Without gzip they go in as they are.
find_program(NUMBRA_GZIP gzip)
function(numbra_install_compressed source destination)
  get_filename_component(name ${source} NAME)
  if(NOT NUMBRA_GZIP)
    install(FILES ${source} DESTINATION ${destination})
    return()
  endif()
  set(copy ${PROJECT_BINARY_DIR}/compressed/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${NUMBRA_GZIP} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  add_custom_target(numbra_compress_${name} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

set(numbra_manpage ${PROJECT_SOURCE_DIR}/man/numbra.6)
numbra_install_compressed(${numbra_manpage} ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
numbra_install_compressed(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR})

# The manual page must render without a single groff warning.
if(NUMBRA_TESTS)
  add_test(NAME manpage
    COMMAND bash ${PROJECT_SOURCE_DIR}/man/check.sh ${numbra_manpage} ${PROJECT_VERSION})
  set_tests_properties(manpage PROPERTIES LABELS doc SKIP_RETURN_CODE 77)
endif()
