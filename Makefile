# Set-up and everyday commands. Every target first makes sure the Debian
# packages the project needs are installed (tools/install-deps.sh).

JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
BUILD := build
TEST_BUILD := build-test
BENCH_BUILD := build-bench

.PHONY: deps deps-data data-tools build run run-cga run-web test check-includes check-format format bench data data-check install fuzz fuzz-short soak soak-short clean help-data gazetteer-data accuracy
FUZZ_SECONDS ?= 60
SOAK_DAYS ?= 10

deps:
	@bash tools/install-deps.sh

# What regenerating the shipped data needs: Debian packages and one npm package.
deps-data:
	@bash tools/install-deps.sh data

$(BUILD)/Makefile: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DGV_TESTS=OFF -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

build: $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@mkdir -p run/vga
	cd run/vga && ../../$(BUILD)/GVV30

run-cga: build
	@mkdir -p run/cga
	cd run/cga && ../../$(BUILD)/GVC30

# GVV30 in a browser: prints the address to open (with its token) and serves
# until Ctrl-C; it opens no browser itself.
run-web: build
	@mkdir -p run/vga
	cd run/vga && ../../$(BUILD)/GVV30 --display=web

test: deps check-includes check-format
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DGV_WERROR=ON -DGV_SANITIZE=ON -DGV_TESTS=ON >/dev/null
	cmake --build $(TEST_BUILD) -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-short
	@$(MAKE) --no-print-directory soak-short
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory data-check

# The layers include only downward, and only platform/ includes system
# headers (tools/check_includes.py; README.md, "Where things are").
check-includes:
	@python3 tools/check_includes.py

# Every source file is laid out as .clang-format says (`make format` lays
# them out so); hand-laid tables stand between clang-format off and on.
SOURCES = $(shell find apps astro bench cga core platform screens tests tools vga -name '*.cpp' -o -name '*.h')
check-format: deps
	@clang-format --dry-run --Werror $(SOURCES)

format: deps
	clang-format -i $(SOURCES)

# Every fuzz target of tests/fuzz (built with clang in build-fuzz/) for
# FUZZ_SECONDS each; fuzz-short is the 10-second run inside `make test`.
fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash tools/run_fuzz.sh

fuzz-short: deps
	FUZZ_SECONDS=10 JOBS=$(JOBS) bash tools/run_fuzz.sh

# Both maps left on for SOAK_DAYS simulated days (tools/run_soak.sh) with the
# Release programs; soak-short is the one-day run inside `make test`
# (the sanitizer build takes minutes for a day of the VGA map).
soak: build
	SOAK_DAYS=$(SOAK_DAYS) bash tools/run_soak.sh $(BUILD)

soak-short: build
	SOAK_DAYS=1 bash tools/run_soak.sh $(BUILD)

bench: deps
	bash tools/install-deps.sh bench
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DGV_TESTS=OFF -DGV_BENCH=ON >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	bash bench/run_bench.sh $(BENCH_BUILD)

# Regenerates the data in data/ from its public sources as tools/sources/
# pins them (tools/README.md); data-check regenerates the map data into a
# scratch folder and compares it with data/; data-update takes the installed
# packages' sources (and the tz-lookup version TZ_LOOKUP: a version or
# "latest"), regenerates and prints what changed.
# The generators take every projected value from the programs' own routines.
data-tools: $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target gv_map_projection gv_zone_finder

data: deps-data data-tools
	bash tools/make_data.sh

data-check: deps-data data-tools
	@bash tools/make_data.sh --check

data-update: data-tools
	@TZ_LOOKUP_VERSION=$(TZ_LOOKUP) bash tools/install-deps.sh data
	bash tools/make_data.sh --update

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The help pages and the gazetteer (tools/README.md), also made by `make data`.
help-data:
	python3 tools/help/make_help.py

gazetteer-data:
	python3 tools/gazetteer/make_gazetteer.py

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) build-fuzz

# How far the astronomy engine is from python3-ephem (the README's Accuracy table).
accuracy: build deps-data
	/usr/bin/python3 tools/accuracy.py --table $(BUILD)/gv_astro_table
