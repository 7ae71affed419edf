# The README's two commands: `make play` and `make test`. Each does its own set-up.
SHELL := /bin/bash
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true
JOBS ?= $(shell nproc)

.PHONY: play test bench setup build asan-unit fuzz fuzz-build fuzz-replay check-content clean

setup:
	@bash scripts/setup

build/release/build.ninja: | setup
	cmake --preset release >/dev/null

build: setup build/release/build.ninja
	cmake --build build/release -j $(JOBS)

# The program alone: the tests, benchmarks and tools are `make test`'s.
play: setup build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target zelvanith
	./build/release/app/zelvanith $(ARGS)

test: build
	ctest --test-dir build/release -j $(JOBS) --output-on-failure --timeout 600

# Unit tests under AddressSanitizer and UndefinedBehaviorSanitizer.
asan-unit: setup
	cmake --preset asan >/dev/null
	cmake --build build/asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build/asan -L unit -j $(JOBS) --output-on-failure --timeout 900

# Fuzz targets (clang, ASan + UBSan): `make fuzz` fuzzes each for FUZZ_SECONDS from its seeds;
# `make fuzz-replay` runs every seed and regression input once.
FUZZ_SECONDS ?= 60
fuzz-build: setup
	cmake --preset fuzz >/dev/null
	cmake --build build/fuzz -j $(JOBS) --target fuzzers

fuzz: fuzz-build
	bash fuzz/run fuzz $(FUZZ_SECONDS)

fuzz-replay: fuzz-build
	bash fuzz/run replay

bench: setup build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target benches
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

# Every content tool, the slow sound synthesis too, against the committed files (CI checks the fast ones).
check-content: setup
	bash scripts/check-content all

clean:
	rm -rf build
