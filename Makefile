# SPDX-License-Identifier: GPL-3.0-or-later
# Tagweiser: `make run` builds and starts the program, `make test` builds and runs every test.
# Both first install the Debian packages that are missing (apt-get, as root or with sudo).

# The build folders are those of the configure presets (CMakePresets.json).
BUILD       = build
BUILD_SAN   = build-asan
BUILD_BENCH = build-bench
BUILD_FUZZ  = build-fuzz
BUILD_WIN   = build-windows
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
# Warnings are errors in CI (CI=true), and where asked for with WERROR=ON.
WERROR     ?= $(if $(filter true,$(CI)),ON,OFF)
FUZZ_SECONDS ?= 60

# Debian 12 packages: to build and run, to test (desktop tests included), and for the
# benchmarks and the fuzzer.
BUILD_PACKAGES = cmake ninja-build g++ make pkg-config libgtest-dev libgmock-dev \
                 qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev libfontconfig-dev \
                 fonts-dejavu-core fonts-liberation2 gzip
TEST_PACKAGES  = xvfb xauth openbox trayer xdotool xclip x11-utils imagemagick \
                 dbus-daemon xfce4-panel python3-dbus python3-gi at-spi2-core python3-pyatspi libglib2.0-bin \
                 xfce4-clipman qt6-gtk-platformtheme procps util-linux python3 python3-icalendar python3-holidays python3-dateutil \
                 dpkg-dev debhelper devscripts lintian desktop-file-utils appstream man-db groff-base \
                 poppler-utils dconf-service dconf-gsettings-backend gsettings-desktop-schemas \
                 sway wtype wl-clipboard grim waybar qt6-wayland
# KDE Plasma and GNOME Shell for the desktop tests, without what they only recommend
# (hundreds of packages).
DESKTOP_PACKAGES = kwin-wayland kded5 plasma-workspace plasma-desktop qtwayland5 \
                   gnome-shell gnome-shell-extension-appindicator
LINT_PACKAGES  = clang-format clang-tidy clazy cppcheck
BENCH_PACKAGES = libbenchmark-dev hyperfine zenity yad gsimplecal libx11-dev libxdamage-dev libxtst-dev libxfixes-dev \
                 valgrind ncal time
FUZZ_PACKAGES  = clang-14 libfuzzer-14-dev libclang-rt-14-dev
# The Windows build: mingw-w64, Qt's source (apt-get source needs dpkg-dev), GoogleTest's
# source, wine to test and NSIS for the installer.
WINDOWS_PACKAGES = g++-mingw-w64-x86-64-posix dpkg-dev googletest wine wine64 nsis

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps deps-test deps-bench deps-fuzz deps-windows build run test test-sanitized lint bench \
        bench-desktop fuzz screenshot deb install clean windows test-windows

# install-missing PACKAGE... [APT-OPTION...]: apt-get update once, then install what is
# not installed.
define install-missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}\n' "$$p" 2>/dev/null | grep -q '^install ok installed$$' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $(2) $$missing; \
	fi
endef

deps:
	$(call install-missing,$(BUILD_PACKAGES))
deps-test:
	$(call install-missing,$(BUILD_PACKAGES) $(TEST_PACKAGES) $(LINT_PACKAGES))
	$(call install-missing,$(DESKTOP_PACKAGES),--no-install-recommends)
deps-bench:
	$(call install-missing,$(BUILD_PACKAGES) $(TEST_PACKAGES) $(BENCH_PACKAGES))
deps-fuzz:
	$(call install-missing,$(BUILD_PACKAGES) $(FUZZ_PACKAGES))
deps-windows:
	$(call install-missing,$(BUILD_PACKAGES) $(TEST_PACKAGES) $(WINDOWS_PACKAGES))

build: deps
	cmake --preset main -DTAGWEISER_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/tagweiser

test: deps-test build lint test-sanitized
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# clang-tidy, clazy and cppcheck over the program's sources; every finding fails.
lint: deps-test build
	bash tools/lint.sh $(BUILD)

# The whole tree under AddressSanitizer and UndefinedBehaviorSanitizer: the core, the
# command line and the Qt tests (the desktop and package tests run in the main build).
SAN_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
          LSAN_OPTIONS=print_suppressions=0
test-sanitized: deps-test
	cmake --preset sanitized -DTAGWEISER_WERROR=$(WERROR)
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && $(SAN_ENV) ctest --output-on-failure -j $(JOBS) -LE "desktop|package"

bench: deps-bench
	cmake --preset bench
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	./$(BUILD_BENCH)/bench/core_bench

bench-desktop: deps-bench build
	cmake --preset bench
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	bash bench/desktop_bench.sh $(BUILD_BENCH)

# Runs the formatter's, the setting file's and the date reader's fuzzers for
# FUZZ_SECONDS seconds each.
fuzz: deps-fuzz
	cmake --preset fuzz
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	mkdir -p $(BUILD_FUZZ)/corpus
	./$(BUILD_FUZZ)/tests/fuzz/format_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  $(BUILD_FUZZ)/corpus tests/fuzz/seeds
	mkdir -p $(BUILD_FUZZ)/setting-corpus
	./$(BUILD_FUZZ)/tests/fuzz/setting_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  $(BUILD_FUZZ)/setting-corpus tests/fuzz/setting_seeds
	mkdir -p $(BUILD_FUZZ)/date-text-corpus
	./$(BUILD_FUZZ)/tests/fuzz/date_text_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=512 \
	  $(BUILD_FUZZ)/date-text-corpus tests/fuzz/date_text_seeds

# The Debian package, built by dpkg-buildpackage from a clean copy of the tree into
# $(BUILD)/deb; installs first only what building needs (the Build-Depends).
deb:
	$(call install-missing,dpkg-dev debhelper git)
	@missing=$$(dpkg-checkbuilddeps 2>&1 | sed -n 's/.*Unmet build dependencies: //p' | sed 's/([^)]*)//g; s/|[^ ]*//g'); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
	bash tools/deb.sh $(BUILD)/deb

# Installs into PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# Windows (64 bit): cross-built with mingw-w64 against a Qt built once into
# ~/.cache/tagweiser, then tested under wine.
windows: deps-windows build
	WERROR=$(WERROR) bash tools/windows/build.sh

test-windows: windows
	bash tools/windows/lint.sh $(BUILD_WIN)
	bash tools/windows/test.sh $(BUILD_WIN)

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_BENCH) $(BUILD_FUZZ) $(BUILD_WIN)

screenshot: deps-test build
	bash tests/desktop/screenshot.sh $(BUILD)/app/tagweiser $(BUILD)/screenshots/window.png
