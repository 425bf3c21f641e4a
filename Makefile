# Quick start: `make play` builds and starts the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
BUILD_DEBUG := build/debug
BUILD_RELEASE := build/release
# Only the build's own progress: no note of every directory the nested makes enter and leave.
MAKEFLAGS += --no-print-directory

.PHONY: deps play test screens build-debug build-release asan clean format web web-deps web-build web-serve web-test

deps:
	@bash scripts/install-deps.sh

build-release: deps
	@cmake --preset release -DDUELRUN_TESTS=OFF -DDUELRUN_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_RELEASE) -j $(JOBS) --target duelrun duelrun-cli

# The display is checked first, so a machine without one is told in a moment, not after the build.
play:
	@bash scripts/check-display.sh
	@$(MAKE) build-release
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

# The browser version: libraries from Debian's source packages (once), then the page in build/web/.
WEB_BUILD := build/web-build
WEB_PAGE := build/web
WEB_PORT ?= 8080
# emscripten's tools run under node and need Debian's node modules (acorn) in reach.
WEB_ENV := NODE_PATH=/usr/share/nodejs

web-deps:
	@JOBS=$(JOBS) bash scripts/build-web-deps.sh

web-build: web-deps
	@$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DDUELRUN_BENCH=OFF \
		-DDUELRUN_FUZZ=OFF -DDUELRUN_WEB_PAGE_DIR=$(CURDIR)/$(WEB_PAGE) >/dev/null

web: web-build
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target duelrun_page

# Our own server (python's standard library): the compressed copies with their Content-Encoding.
web-serve: web
	@echo "Open http://127.0.0.1:$(WEB_PORT)/ in a browser (a phone-sized window suits it); Ctrl-C stops."
	@/usr/bin/python3 scripts/serve_page.py $(WEB_PAGE) $(WEB_PORT)

# The driver's scenarios and the display-free unit suites under node, then the page in headless Chromium.
web-test: web
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	@cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS)
	@bash tests/web/run-e2e.sh $(WEB_PAGE)

# Refreshes the pictures in docs/screens/ that the README shows: the screen tests of the window and the page
# write there instead of a temporary folder.
screens: build-debug web
	@cd $(BUILD_DEBUG) && DUELRUN_SCREENS_DIR=$(CURDIR)/docs/screens ctest -R '^(WindowRun|Screens|WorkshopScreens|HistoryScreens|DailyScreens)' -j $(JOBS)
	@DUELRUN_SCREENS_DIR=$(CURDIR)/docs/screens bash tests/web/run-e2e.sh $(WEB_PAGE)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
