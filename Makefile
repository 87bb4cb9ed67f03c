# The two commands of the README:
#   make run    installs what is missing, builds and starts the program
#   make test   installs what is missing, builds and runs every test
# Debian packages are installed with apt-get (through sudo when not root).

BUILD    ?= build
ASAN     ?= build-asan
WERROR   ?= ON
ARGS     ?=
# jackd2 and its headers go in one call with librtmidi-dev: installed after it
# alone, JACK 2 would replace the JACK 1 headers that librtmidi-dev pulled in and
# take librtmidi-dev away with them.
DEB_PACKAGES := g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev fonts-ipafont-gothic \
                librtmidi-dev libjack-jackd2-dev jackd2

.PHONY: all deps configure build run test sanitize shots bench clean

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

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLV_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD)

run: build
	$(BUILD)/src/klv3500ed $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure

# The model tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKLV_MODEL_ONLY=ON \
	  -DKLV_SANITIZE=address,undefined -DKLV_WERROR=$(WERROR)
	cmake --build $(ASAN)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure

# Transfers against the built-in device at MIDI wire speed.
bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/transfer_bench

# Pictures of the windows for review.
shots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/src/klv_shots docs/screenshots

clean:
	rm -rf $(BUILD) $(ASAN)
