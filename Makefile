# SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README:
#   make run    installs what is missing, builds and starts the program
#   make test   installs what is missing, builds and runs every test
#   make package  builds the Debian package
# and for the checks of CI:
#   make sanitize   every test again under AddressSanitizer and UndefinedBehaviorSanitizer
#   make fuzz       each fuzz target for FUZZ_TIME seconds (default 300) with libFuzzer (clang)
# Debian packages are installed with apt-get (through sudo when not root).

BUILD    ?= build
ASAN     ?= build-asan
FUZZ     ?= build-fuzz
# Seconds per fuzz target; new corpus entries and findings go to FUZZ_WORK, not into git.
FUZZ_TIME    ?= 300
FUZZ_WORK    ?= fuzz-work
FUZZ_TARGETS ?=
FUZZ_ARGS    ?=
WERROR   ?= ON
ARGS     ?=
# jackd2 and its headers go in one call with librtmidi-dev: installed after it
# alone, JACK 2 would replace the JACK 1 headers that librtmidi-dev pulled in and
# take librtmidi-dev away with them.
# dpkg-dev finds the package's library dependencies for `make package`; the
# package test validates its desktop entry with desktop-file-utils and the
# whole package with lintian, Debian's own checker.
# qt6-translations-l10n: Qt's own dialogs in Japanese for the Japanese interface.
DEB_PACKAGES := g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev \
                fonts-ipafont-gothic qt6-translations-l10n librtmidi-dev libjack-jackd2-dev libasound2-dev jackd2 \
                dpkg-dev desktop-file-utils lintian

# clang with libFuzzer and its sanitizer runtimes, for the fuzz targets only.
FUZZ_PACKAGES := clang libclang-rt-dev

.PHONY: all deps fuzz-deps configure build run test sanitize fuzz-build fuzz shots bench package clean

all: build

deps:
	@missing=""; \
	for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi; \
	  $$sudo apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -qq --no-install-recommends $(DEB_PACKAGES); \
	fi

fuzz-deps: deps
	@missing=""; \
	for p in $(FUZZ_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi; \
	  $$sudo apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLV_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD)

# The Debian package, in $(BUILD): klv3500ed_<version>_<arch>.deb
package: build
	cmake --build $(BUILD) --target package

run: build
	$(BUILD)/src/klv3500ed $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, in a
# Debug build. Leaks are checked in the model tests and the fuzz replays; the
# widget tests run without leak checks, since Qt keeps some allocations for
# the life of the process.
sanitize: deps
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DKLV_SANITIZE=address,undefined -DKLV_WERROR=$(WERROR)
	cmake --build $(ASAN)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure

# The fuzz targets, built with clang, libFuzzer, ASan and UBSan (the model only).
fuzz-build: fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKLV_MODEL_ONLY=ON -DKLV_FUZZ=ON -DKLV_SANITIZE=address,undefined -DKLV_WERROR=$(WERROR)
	cmake --build $(FUZZ) --target klv_fuzz

# Each target (or those named in FUZZ_TARGETS) for FUZZ_TIME seconds from its
# seeds; new inputs are kept in FUZZ_WORK/<target>/, findings as
# FUZZ_WORK/<target>-crash-*, and every log as FUZZ_WORK/<target>.log.
# Fails when any target found something.
fuzz: fuzz-build
	@mkdir -p $(FUZZ_WORK); status=0; \
	while read -r target seeds; do \
	  if [ -n "$(FUZZ_TARGETS)" ] && ! echo " $(FUZZ_TARGETS) " | grep -q " $$target "; then continue; fi; \
	  mkdir -p $(FUZZ_WORK)/$$target; \
	  echo "== $$target for $(FUZZ_TIME) s"; \
	  if $(FUZZ)/tests/fuzz/$$target $(FUZZ_WORK)/$$target $$seeds -max_total_time=$(FUZZ_TIME) -timeout=10 \
	       -artifact_prefix=$(FUZZ_WORK)/$$target- -print_final_stats=1 $(FUZZ_ARGS) > $(FUZZ_WORK)/$$target.log 2>&1; then \
	    grep -E "^#[0-9]+[[:space:]]+DONE" $(FUZZ_WORK)/$$target.log | tail -1; \
	  else \
	    echo "FINDING in $$target (see $(FUZZ_WORK)/$$target.log):"; \
	    grep -E "ERROR|property failed|runtime error|SUMMARY|Test unit written" $(FUZZ_WORK)/$$target.log | head -8; \
	    status=1; \
	  fi; \
	done < $(FUZZ)/fuzz-targets.txt; \
	exit $$status

# Start-up against a bare Qt window, transfers against the built-in device at
# MIDI wire speed, and the MIDI ports followed over a JACK server (memory,
# wake-ups, the cost of a look, the time to go): offscreen, then on an X display
# (Xvfb when none is set and xvfb-run is installed). The SysEx import against a
# copy of the file (no window: once). It reports each figure with its goal; it does not fail
# on a figure, since a busy machine moves them.
BENCH_RUNS ?= 15
bench: build
	@echo "== offscreen"
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/startup_bench $(BUILD)/src/klv3500ed $(BUILD)/bench/bare_window $(BENCH_RUNS) $(BUILD)/bench/bare_text_window
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/transfer_bench 5 2>/dev/null
	$(BUILD)/bench/import_bench $(BUILD)/src/klv3500ed 5
	$(BUILD)/bench/port_watch_bench 2>/dev/null
	@echo "== X display"
	@if [ -n "$$DISPLAY" ]; then run=""; \
	elif command -v xvfb-run >/dev/null; then run="xvfb-run -a -s '-screen 0 1600x1000x24'"; \
	else echo "no X display and no xvfb-run: skipped"; exit 0; fi; \
	env -u QT_QPA_PLATFORM sh -c "$$run $(BUILD)/bench/startup_bench $(BUILD)/src/klv3500ed $(BUILD)/bench/bare_window $(BENCH_RUNS) $(BUILD)/bench/bare_text_window"; \
	env -u QT_QPA_PLATFORM sh -c "$$run $(BUILD)/bench/transfer_bench 5 2>/dev/null"

# Pictures of the windows for review.
shots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/src/klv_shots docs/screenshots docs/editors.md

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ)
