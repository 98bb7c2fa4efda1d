# Two entry points: `make run` plays a headless session, `make test` runs every test under the sanitizers.
JOBS ?= $(shell nproc)
SECONDS_TO_RUN ?= 180

.PHONY: run test build bench deps clean

deps:
	@scripts/install-deps

build/release/build.ninja: | deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release

build/asan/build.ninja: | deps
	cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWARDEN_SANITIZE=ON

build: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target warden

run: build
	./build/release/app/warden --headless --seconds $(SECONDS_TO_RUN)

test: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ctest --output-on-failure -j $(JOBS)

bench: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target warden_bench
	./build/release/bench/warden_bench

clean:
	rm -rf build
