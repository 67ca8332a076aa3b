# Everyday tasks beside ./play and ./run-tests. Every build is out of tree,
# under build/; each task first makes sure the packages it needs are there.

JOBS := $(shell nproc 2>/dev/null || echo 2)
DEPS := scripts/deps.sh
SOURCES = $(shell find src bench tools fuzz e2e -name '*.cpp' -o -name '*.h' 2>/dev/null)
# Where make install puts the game: PREFIX/games/numbra,
# PREFIX/share/man/man6/numbra.6.gz, the desktop entry and icon under
# PREFIX/share. DESTDIR, if set, goes in front of all of them.
PREFIX ?= /usr/local

.PHONY: all play test unit asan e2e web web-test memcheck emscripten bench fuzz readme format format-check shellcheck tidy lint clean install uninstall deb

# The game and the unit tests, in build/.
all:
	@$(DEPS) build
	@test -f build/CMakeCache.txt || cmake -S . -B build
	cmake --build build -j $(JOBS)

play:
	./play

# Everything ./run-tests runs: unit tests plain and sanitized, and e2e.
test:
	./run-tests

# The unit tests of the normal build only: the quick loop while coding.
unit: all
	ctest --test-dir build -L unit -j $(JOBS) --output-on-failure

# The unit tests under AddressSanitizer and UndefinedBehaviorSanitizer.
asan:
	@$(DEPS) build
	@test -f build/asan/CMakeCache.txt || cmake -S . -B build/asan -DNUMBRA_SANITIZE=ON
	cmake --build build/asan -j $(JOBS)
	ctest --test-dir build/asan -L unit -j $(JOBS) --output-on-failure

# The end-to-end suite: the real program played in tmux.
e2e: all
	@$(DEPS) test
	ctest --test-dir build -L e2e --output-on-failure

# The page for the browser, in build/web/site/ (./play --web serves it).
web:
	src/web/build.sh

# The browser tests: the page in headless Chromium, compared with the
# headless platform's screens.
web-test: all web
	@$(DEPS) browser
	e2e/web/run.sh build/web/site build/e2e/web/web_expected_screens

# The normal build under valgrind's memcheck: the unit tests, then the real
# game in tmux for two short sessions; any error or leak fails it.
memcheck:
	scripts/memcheck.sh

# The console and the game built with em++, the browser's compiler, in
# build/emscripten: they must compile there unchanged.
emscripten:
	scripts/emscripten-check.sh

# The benchmarks, in a build of their own (build/bench); the figures go to
# bench/results.txt. bench/run --quick is the brief run CI makes.
bench:
	bench/run

# The fuzz targets, in a clang build of their own (build/fuzz), each for
# FUZZ_SECONDS seconds (60 unless given); fuzz/run --quick is CI's brief run.
fuzz:
	FUZZ_SECONDS=$(or $(FUZZ_SECONDS),60) fuzz/run

# Redraws the README's screen pictures from the program itself; a unit test
# (readme_pictures_up_to_date) fails while they are out of date.
readme: all
	build/tools/readme_pictures --write README.md

format:
	@$(DEPS) format
	clang-format -i $(SOURCES)

format-check:
	@$(DEPS) format
	clang-format --dry-run --Werror $(SOURCES)

# shellcheck over every shell script (scripts/shellcheck.sh).
shellcheck:
	scripts/shellcheck.sh

# clang-tidy with the checks of .clang-tidy over every source the native build
# compiles (scripts/tidy.sh, database in build/tidy).
tidy:
	scripts/tidy.sh

# The three quick checks CI runs first: the format, the scripts, clang-tidy.
lint: format-check shellcheck tidy

# Installs the game from build/ under PREFIX (the file list goes to
# build/install_manifest.txt, which make uninstall reads).
install: all
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

# Removes what the last make install put in; give it the same DESTDIR. The
# manifest lists the installed paths without DESTDIR, and its last line has
# no line end.
uninstall:
	@test -f build/install_manifest.txt || \
	  { echo "numbra: no build/install_manifest.txt, so nothing to uninstall" >&2; exit 1; }
	@while IFS= read -r file || [ -n "$$file" ]; do \
	  case "$$file" in "$(DESTDIR)"/*) ;; *) file="$(DESTDIR)$$file" ;; esac; \
	  rm -fv "$$file"; \
	  case "$$file" in */doc/numbra/*) doc="$${file%/*}" ;; esac; \
	done <build/install_manifest.txt; \
	if [ -n "$${doc-}" ] && [ -d "$$doc" ]; then rmdir -v --ignore-fail-on-non-empty "$$doc"; fi

# The Debian source and binary packages, built from debian/ by
# dpkg-buildpackage in a copy of the tracked files: all of it in build/deb/.
deb:
	scripts/deb.sh

clean:
	rm -rf build
