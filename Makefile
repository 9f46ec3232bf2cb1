# Kavel: `make run` builds and starts the program, `make test` builds and runs
# all tests, `make sim` starts the program on the board simulator.
BUILD ?= build
DIST  ?= $(CURDIR)/dist
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
# The simulator's own program folder, so its machine file never replaces the
# one of a real machine in $(DIST)/Kavel.
SIMDIST ?= $(DIST)/sim
# `make sim SPEED=20`: the simulated machine moves 20 times faster than in
# real time (the simulator's --speed); empty for real time.
SPEED ?=

# Kavel is a desktop program: without a display Qt would abort with a page of
# messages, so `run` and `sim` stop before building with one line instead.
KEIN_DESKTOP := $(if $(or $(DISPLAY),$(WAYLAND_DISPLAY),$(QT_QPA_PLATFORM)),,ja)
DESKTOP_PRUEFEN = $(if $(KEIN_DESKTOP),$(error Kavel needs a desktop session; for a check without one use QT_QPA_PLATFORM=offscreen))

.PHONY: all deps configure build program install test run sim bench clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Everything: the program, the helper programs, the tests and the benchmarks.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what the program needs; its pictures are compiled in, its fonts and
# documents are copied by the installation.
program: configure
	@cmake --build $(BUILD) -j $(JOBS) --target Kavel

install: program
	@cmake --install $(BUILD) --prefix $(DIST) >/dev/null
	@mkdir -p $(DIST)/PRJ

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run:
	$(DESKTOP_PRUEFEN)
	@$(MAKE) --no-print-directory install
	@cd $(DIST)/Kavel && ./Kavel

sim:
	$(DESKTOP_PRUEFEN)
	@$(MAKE) --no-print-directory install DIST=$(SIMDIST)
	@cmake --build $(BUILD) -j $(JOBS) --target kavel-boardsim
	@./scripts/sim.sh $(BUILD)/tools/boardsim/kavel-boardsim $(SIMDIST)/Kavel $(if $(SPEED),--speed $(SPEED))

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target kavel_bench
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
