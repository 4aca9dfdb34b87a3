# make          builds both modules, build/win32/velk.ocx and build/win64/velk.ocx
# make run      opens the example container, or saves its diagram when there is no display
# make test     checks the sources and runs every test on all three platforms
# make fuzz     runs each fuzzer for FUZZ_SECONDS
# make bench    measures the 64-bit module through COM on schemas of 20, 200 and 2,000 tables
# make format   formats the sources

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
SOURCES = $(shell find $(wildcard src tests examples bench) -name '*.cpp' -o -name '*.h')
PORTABLE = $(shell grep -oP '"file": "\K$(CURDIR)/src/[^"]+' build/native/compile_commands.json)

.PHONY: all run test fuzz bench lint format packages
.NOTPARALLEL:

all: module-win32 module-win64

run: configure-win32
	cmake --build --preset win32 -j $(JOBS) --target example
	@scripts/run-example win32 build/win32/examples/example.exe build/example.png

test: lint test-native test-fuzz test-win64 test-checked test-win32

fuzz: packages
	cmake --preset fuzz --log-level=WARNING -DFUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build --preset fuzz -j $(JOBS) --target fuzz

bench: configure-win64
	cmake --build --preset win64 -j $(JOBS) --target bench
	scripts/wine --limit 1800 win64 build/win64/bench.exe

lint: configure-native
	@clang-format --dry-run --Werror $(SOURCES)
	shellcheck .ci/run scripts/* tests/examples/check-picture
	@echo $(PORTABLE) | xargs -n 1 -P $(JOBS) clang-tidy --quiet -p build/native

format: packages
	@clang-format -i $(SOURCES)

packages:
	scripts/install

configure-%: packages
	cmake --preset $* --log-level=WARNING

module-%: configure-%
	cmake --build --preset $* -j $(JOBS) --target velk

test-%: configure-%
	cmake --build --preset $* -j $(JOBS)
	ctest --preset $* -j $(JOBS)
