# The two commands of the project:
#   make run   set up, build, and run the viewer with all plug-ins on the sample PDF
#   make test  set up, build, and run every test
# and for measuring:
#   make bench build the benchmarks (RelWithDebInfo, in build-bench) and run
#              them all; BENCH_ARGS passes options to each program, e.g.
#              BENCH_ARGS=--benchmark_filter=Annot
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

BENCH_BUILD ?= build-bench
BENCH_ARGS ?=

.PHONY: run test build setup clean bench

setup:
	@scripts/setup-debian.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/ombra-viewer --plugins $(BUILD)/plugins \
	  --settings-dir $(BUILD)/run-settings --fresh-settings \
	  --open $(BUILD)/examples/sample.pdf examples/tour.session

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBRA_BENCH=ON $(CMAKE_FLAGS)
	env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS cmake --build $(BENCH_BUILD) -j $(JOBS) --target benchmarks
	@for program in $(BENCH_BUILD)/bench-bin/*; do \
	  echo "== $$program"; $$program $(BENCH_ARGS) || exit 1; \
	done

clean:
	rm -rf $(BUILD)
