# The two commands of the README, plus the Debian package, benchmarks and the sanitizer suite.
PRESET ?= release
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test package bench sanitize fuzz soak cross-arm64 deps build clean

deps:
	@tools/install-deps

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	build/$(PRESET)/app/kel-sandbox $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

package: build
	cmake --build --preset $(PRESET) --target package

bench: PRESET = release
bench: build
	tools/run-benchmarks build/release

sanitize:
	@$(MAKE) --no-print-directory test PRESET=sanitize

# Two simulated hours of seeded random play of the release build (five minutes run in make test).
SOAK_MINUTES ?= 120
SOAK_SEED ?= 21
soak: PRESET = release
soak: build
	tools/soak --minutes $(SOAK_MINUTES) --seed $(SOAK_SEED) --build build/release

# Every fuzzer for FUZZ_RUNS inputs (clang, libFuzzer, address and undefined-behaviour sanitizers).
FUZZ_RUNS ?= 1000000
fuzz:
	@tools/install-deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	tools/run-fuzzers build/fuzz $(FUZZ_RUNS)

# The game for 64-bit ARM Linux with Debian's cross compiler, against an arm64 root of Debian's
# packages (not in CI); the headless boot and the engine's suites run under qemu-user.
cross-arm64:
	@tools/install-deps cross
	@tools/make-arm64-sysroot build/arm64-sysroot
	@cmake --preset cross-arm64 >/dev/null
	@cmake --build --preset cross-arm64 -j $(JOBS)
	ctest --preset cross-arm64 -j $(JOBS)

clean:
	rm -rf build
