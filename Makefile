# Kavel: `make run` builds and starts the program, `make test` runs all tests.
BUILD ?= build
DIST  ?= $(CURDIR)/dist
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build test run bench clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	@cmake --install $(BUILD) --prefix $(DIST) >/dev/null
	@mkdir -p $(DIST)/PRJ
	@cd $(DIST)/Kavel && ./Kavel

bench: build
	@$(BUILD)/kavel_bench

clean:
	rm -rf $(BUILD)

# ---- fuzzing: its own build with clang, libFuzzer, ASan and UBSan ----
# `make fuzz` runs every reader's target for FUZZ_TIME seconds (FUZZ_TARGETS
# picks some); see fuzz/fuzz.sh and the README.
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 60
FUZZ_TARGETS ?=

.PHONY: fuzz
fuzz:
	@./fuzz/fuzz.sh $(FUZZ_BUILD) $(FUZZ_TIME) $(FUZZ_TARGETS)
