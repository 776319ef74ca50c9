# The two commands of the README: `make run` and `make test`. Each installs what it needs first.
# The fuzz smoke run comes before ctest so that ctest's summary closes the output.
.PHONY: all run test fuzz tsan tidy bench bench-smoke pin-battles setup clean

JOBS ?= $(shell nproc)

all: run

setup:
	@bash scripts/setup.sh

run: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	./build/release/src/app/zev $(ARGS)

test: setup
	cmake --preset test >/dev/null
	cmake --build --preset test -j $(JOBS)
	@if command -v clang++ >/dev/null 2>&1; then $(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(FUZZ_SMOKE_SECONDS); \
	else echo "fuzz: clang is not installed, the fuzz smoke run is skipped"; fi
	ctest --preset test -j $(JOBS)

# Each fuzz target runs over its checked-in corpus (new inputs go to build/, not into the corpus),
# a few seconds in `make test`, a minute in `make fuzz`; a crash fails the command and leaves its
# input in build/fuzz/.
FUZZ_SMOKE_SECONDS ?= 5
FUZZ_SECONDS ?= 60
fuzz:
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	@for corpus in fuzz/corpus/*/; do \
	    name=$$(basename $$corpus); mkdir -p build/fuzz/work/$$name; \
	    echo "fuzz: $${name}_fuzz for $(FUZZ_SECONDS) s"; \
	    build/fuzz/fuzz/$${name}_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/ \
	        build/fuzz/work/$$name $$corpus >build/fuzz/$$name.log 2>&1 \
	        || { tail -40 build/fuzz/$$name.log; exit 1; }; \
	    tail -1 build/fuzz/$$name.log; \
	done

# The tests labelled "threaded" (those that start threads: the development server in-process)
# built and run under ThreadSanitizer. Not part of `make test`: it is a build of its own.
tsan: setup
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# clang-tidy with the root .clang-tidy over src/, on the compile commands of the tidy preset: the test preset's, in
# batches of 64 test files and of 32 sources in every library (ZEV_ANALYSIS_BATCHES: nothing is compiled, so no batch
# is kept small for a compile's memory; each header that a batch's files share is analysed once for all of them), without the precompiled
# headers, which are g++'s; nothing is built. CI runs it after the tests. A finding fails it; a line every minute
# says how far it is (scripts/tidy_run.py). Units unchanged since a clean run come from a cache
# (scripts/clang_tidy_cached.py), which answers from the files a clean run read while no header was added or
# removed (ZEV_TIDY_TREE: a digest of the headers' names); not part of `make test`. -Wno-error: the preset's -Werror
# would make compiler warnings errors that NOLINT cannot take back; WarningsAsErrors still fails on the rest.
# --libraries: a unit matches only its own library's headers (each library's units match theirs), about 4 % less.
# One clang-tidy of the largest batch takes up to 1.5 GB: as many run at once as the free memory holds.
TIDY_MIB ?= 1600
tidy: setup
	cmake --preset tidy >/dev/null
	ZEV_TIDY_TREE=$$(find src tools tests build/tidy -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.inc' \) | LC_ALL=C sort | sha256sum | cut -c1-64) \
	python3 scripts/tidy_run.py -p build/tidy -j $$(ZEV_CORES=$(JOBS) bash scripts/build_jobs.sh $(TIDY_MIB) 1 | cut -d' ' -f1) --under src --under build/tidy/src --libraries src \
	    --tidy '$(CURDIR)/scripts/clang_tidy_cached.py' --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-error

bench: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/*_bench; do echo "== $$b"; $$b; done

# Each benchmark once at its smallest size, as CI runs them: one that cannot set up its case, or prints no goal,
# fails the command.
bench-smoke: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	python3 scripts/bench_smoke.py --build build/release

# Rewrites res/levels/pinned/battles.json (what `zev simulate` gives for every shipped level and its
# recorded inputs; the test command's pinned_battles test compares against it) from the release zev.
# Only after a change meant to change how battles play: commit the new file with that change.
pin-battles: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target zev
	python3 scripts/pin_battles.py --write --zev build/release/src/app/zev

clean:
	rm -rf build
