# The two commands a player or developer needs: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
GAME := $(BUILD_DIR)/src/app/splashfall
# Ninja compiles a target's sources while the libraries it links are still being built, which
# keeps every core busy; a folder configured before keeps the generator it was made with.
GENERATOR := $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-G Ninja)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake $(GENERATOR) -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run-game $(GAME)

# The ordinary tests, then the sanitized and fuzzing builds (scripts/run-reliability), with
# the real-window tests beside those builds (scripts/run-tests).
test: build
	@scripts/run-tests $(BUILD_DIR) $(JOBS)

bench: build
	@scripts/run-benchmarks $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
