# The two commands of the README: `make run` and `make test`. Each installs what it needs first.
.PHONY: all run test bench setup clean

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
	ctest --preset test -j $(JOBS)

bench: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf build
