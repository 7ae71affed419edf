# The README's two commands: `make play` and `make test`. Each does its own set-up.
SHELL := /bin/bash
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true
JOBS ?= $(shell nproc)

.PHONY: play test bench setup build asan-unit clean

setup:
	@bash scripts/setup

build/release/build.ninja: | setup
	cmake --preset release >/dev/null

build: setup build/release/build.ninja
	cmake --build build/release -j $(JOBS)

play: build
	./build/release/app/zelvanith $(ARGS)

test: build
	ctest --test-dir build/release -j $(JOBS) --output-on-failure --timeout 600

# Unit tests under AddressSanitizer and UndefinedBehaviorSanitizer.
asan-unit: setup
	cmake --preset asan >/dev/null
	cmake --build build/asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build/asan -L unit -j $(JOBS) --output-on-failure --timeout 900

bench: setup build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target benches
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

clean:
	rm -rf build
