# The two commands a player or developer needs: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
GAME := $(BUILD_DIR)/src/app/splashfall

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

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
