# make run   installs what is missing, builds and starts Kalvento
# make test  installs what is missing, builds and runs every test
# make package  builds the Debian package into the build folder
# make bench    builds and runs the benchmarks (make benchmarks only builds them)
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test benchmarks bench fuzz package clean

all: build

deps:
	@bash scripts/install-deps

# Configured once per build folder: the build regenerates itself when a
# CMakeLists changes, so an unchanged tree rebuilds nothing. Ninja keeps both
# cores busy to the end, where make's per-folder steps leave one idle.
configure: deps
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/kalvento

# Tests run side by side, each window test on an Xvfb of its own from a pool.
test: build
	@bash scripts/run-tests $(BUILD_DIR)

# The benchmarks are not part of the build that make test waits for.
benchmarks: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks/all

bench: benchmarks
	@bash scripts/with-display bash benchmarks/run-startup $(BUILD_DIR)

fuzz: deps
	@bash fuzz/run

package: build
	@cd $(BUILD_DIR) && cpack -G DEB

clean:
	@rm -rf $(BUILD_DIR)
