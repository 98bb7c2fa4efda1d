# Two entry points: `make run` plays in a window (a headless session when there is no display),
# `make test` runs every test under the sanitizers.
JOBS ?= $(shell nproc)
SECONDS_TO_RUN ?= 180
FUZZ_SECONDS ?= 60

.PHONY: run test build bench soak play-to-renovation deps clean fuzz fuzz-deps

deps:
	@scripts/install-deps

build/release/build.ninja: | deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release

build/asan/build.ninja: | deps
	cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWARDEN_SANITIZE=ON

build: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target warden

# warden exits with status 3 when it cannot open a window.
run: build
	@status=0; ./build/release/app/warden || status=$$?; \
	if [ $$status -eq 3 ]; then \
	  echo "make run: no window can open here: playing a headless session instead"; \
	  ./build/release/app/warden --headless --skip-tutorial --seconds $(SECONDS_TO_RUN); \
	else exit $$status; fi

test: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ctest --output-on-failure -j $(JOBS)

bench: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target warden_bench
	./build/release/bench/warden_bench

# The random player for 100 game hours over ten seeds (SOAK_HOURS, SOAK_SEEDS), with a summary.
soak: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target warden_soak
	./build/release/tests/warden_soak

# A sensible new player from the tutorial's first step to the first renovation, through the
# interface only: the milestones with their game and wall times (PLAY_HOURS, PLAY_ROUNDS).
play-to-renovation: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target warden_play_to_renovation
	./build/release/tests/warden_play_to_renovation

# The fuzz targets (tests/fuzz), built with clang's libFuzzer, each run for FUZZ_SECONDS.
fuzz-deps:
	@scripts/install-deps fuzz

build/fuzz/build.ninja: | fuzz-deps
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DWARDEN_FUZZ=ON -DBUILD_TESTING=OFF

fuzz: fuzz-deps build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS) --target fuzz_gamedata fuzz_pldata fuzz_settings fuzz_sdkanswer
	scripts/run-fuzz $(FUZZ_SECONDS) gamedata pldata settings sdkanswer

clean:
	rm -rf build
