# Quick start: `make play` builds and starts the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
BUILD_DEBUG := build/debug
BUILD_RELEASE := build/release

.PHONY: deps play test build-debug build-release asan clean format

deps:
	@bash scripts/install-deps.sh

build-release: deps
	@cmake --preset release -DDUELRUN_TESTS=OFF -DDUELRUN_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_RELEASE) -j $(JOBS) --target duelrun duelrun-cli

play: build-release
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "make play: no display found; run it in a desktop session, or under xvfb-run (xvfb-run make play)."; \
		exit 1; \
	fi
	@$(BUILD_RELEASE)/duelrun

build-debug: deps
	@cmake --preset debug -DDUELRUN_WERROR=ON >/dev/null
	@cmake --build $(BUILD_DEBUG) -j $(JOBS)

test: build-debug
	@cd $(BUILD_DEBUG) && ctest --output-on-failure -j $(JOBS)

asan: deps
	@cmake --preset asan -DDUELRUN_WERROR=ON >/dev/null
	@cmake --build build/asan -j $(JOBS)
	@cd build/asan && ctest --output-on-failure -j $(JOBS)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
