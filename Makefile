# Everyday tasks beside ./play and ./run-tests. Every build is out of tree,
# under build/; each task first makes sure the packages it needs are there.

JOBS := $(shell nproc 2>/dev/null || echo 2)
DEPS := scripts/deps.sh
SOURCES = $(shell find src bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null)

.PHONY: all play test unit asan e2e bench fuzz format format-check clean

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

# The benchmarks, in a build of their own (build/bench); the figures go to
# bench/results.txt. bench/run --quick is the brief run CI makes.
bench:
	bench/run

# The fuzz targets, in a clang build of their own (build/fuzz), each for
# FUZZ_SECONDS seconds (60 unless given); fuzz/run --quick is CI's brief run.
fuzz:
	FUZZ_SECONDS=$(or $(FUZZ_SECONDS),60) fuzz/run

format:
	@$(DEPS) format
	clang-format -i $(SOURCES)

format-check:
	@$(DEPS) format
	clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
