# The installed game: the program in the games directory of the prefix, its
# manual page in section 6, its desktop entry and icon, and the copyright
# file and the changelog in its doc directory. Only these are installed; the
# unit tests, the benchmarks and the end-to-end tools stay in the build tree.
# Every destination is relative, so `cmake --install build --prefix DIR` and
# DESTDIR both move all of it.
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

# The desktop entry starts the game in a terminal; the icon is the page's.
set(numbra_desktop_entry ${PROJECT_SOURCE_DIR}/data/numbra.desktop)
install(FILES ${numbra_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/numbra.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The copyright file and the changelog are the Debian package's own, the one
# source of each. The package's build turns this off, because debhelper
# installs both itself.
option(NUMBRA_INSTALL_DOCS "Install the copyright file and the changelog" ON)
if(NUMBRA_INSTALL_DOCS)
  install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  numbra_install_compressed(${PROJECT_SOURCE_DIR}/debian/changelog ${CMAKE_INSTALL_DOCDIR})
endif()

# The manual page must render without a single groff warning, and the
# desktop entry must validate without one.
if(NUMBRA_TESTS)
  add_test(NAME manpage
    COMMAND bash ${PROJECT_SOURCE_DIR}/man/check.sh ${numbra_manpage} ${PROJECT_VERSION})
  set_tests_properties(manpage PROPERTIES LABELS doc SKIP_RETURN_CODE 77)
  add_test(NAME desktop_entry COMMAND bash ${PROJECT_SOURCE_DIR}/data/check.sh ${numbra_desktop_entry})
  set_tests_properties(desktop_entry PROPERTIES LABELS doc SKIP_RETURN_CODE 77)
endif()
