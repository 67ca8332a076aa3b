# The Debian package, made by `cpack` from what cmake/install.cmake installs.
# scripts/package.sh makes it from a Release build of its own, in
# build/package/; see there for the compiler flags a package is built with.
#
# A sanitized program needs its runtime libraries and dies on the first fault
# it finds: it is never packaged.
if(NUMBRA_SANITIZE)
  return()
endif()

set(NUMBRA_PACKAGE_MAINTAINER
  "numbra maintainers <maintainers@users.noreply.c-seed-2033b039.example>"
  CACHE STRING "The Maintainer field of the Debian package")

# The package's changelog must have an entry for the version packaged.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog numbra_changelog_top LIMIT_COUNT 1)
string(REPLACE "." "\\." numbra_version_pattern ${PROJECT_VERSION})
if(NOT numbra_changelog_top MATCHES "^numbra \\(${numbra_version_pattern}\\) ")
  message(FATAL_ERROR "packaging/changelog has no entry for version ${PROJECT_VERSION} on top; "
    "its first line is: ${numbra_changelog_top}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numbra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${NUMBRA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-guessing game with scripture questions")
set(CPACK_PACKAGE_DESCRIPTION
  "In numbra the player must find a secret five-digit number whose digits are
all different. Every guess is scored on a game board: how many of its digits
occur anywhere in the secret number, and how many stand in the right place.
Before the next guess can be typed, a scripture question must be answered
correctly.

A menu offers nine games, which differ only in their questions: which book
of the Old Testament, of the New Testament or of either list follows or
precedes a named book, or a who, where or what clue answered in one word.

The game runs in a text terminal of at least 80 columns by 25 rows.")

# The DEB generator packs the install under /usr, its default prefix.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (from dpkg-dev) names the libraries the program links
# against: the C and C++ runtimes and ncurses.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Control files as dpkg-deb itself would make them (0644, scripts 0755).
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# `make package_source` in a build tree: the sources alone, without the
# build trees and test output that live inside the checkout.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/e2e/out/" "/bench/results\\.txt$")

include(CPack)
