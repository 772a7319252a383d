# make run    install what is missing, build, start the program
# make test   install what is missing, build, run every test
# make bench  install what is missing, build, run the benchmarks
# make test SANITIZE=1   the same tests built with the sanitizers
JOBS ?= $(shell nproc)

ifeq ($(SANITIZE),1)
BUILD_DIR := build-sanitize
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Debug -DORBILUX_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"
else
BUILD_DIR := build
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Release
endif

.PHONY: run test bench build deps clean

run: build
	./$(BUILD_DIR)/src/orbilux

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD_DIR)/bench/orbilux_bench

build: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps:
	@scripts/install-deps

clean:
	rm -rf build build-sanitize
