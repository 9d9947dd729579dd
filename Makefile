# make run  : install what is missing, build the game alone, start it
# make test : install what is missing, build everything, run every test
# make bench: build everything, run every benchmark program (fails when any fails)
# make fuzz : build the fuzz programs with clang in build-fuzz, run each FUZZ_SECONDS
# make server    : run the room service in the foreground (PORT, HOST, REDIS_URL from the environment)
# make bench-net : load benchmark of the room service on loopback
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build build-game run test bench fuzz clean server bench-net

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		$$(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The game executable and the libraries it links, no tests or benchmarks.
build-game: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target skewersea

run: build-game
	@bash scripts/run-game.sh $(BUILD_DIR)/app/skewersea $(ARGS)

# Without a display the tests run under a virtual X server, so the window paths run too.
test: build
	@cd $(BUILD_DIR) && if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then \
		xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j $(JOBS) --timeout 300; \
	else ctest --output-on-failure -j $(JOBS) --timeout 300; fi

bench: build
	@status=0; for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b --benchmark_min_time=0.2 || { echo "== $$b failed"; status=1; }; done; exit $$status

server: deps
	@cd server && exec node src/index.js

bench-net: deps
	@node bench/net/room_load.js

fuzz: deps
	@FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash scripts/fuzz.sh

clean:
	rm -rf $(BUILD_DIR)
