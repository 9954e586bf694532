# The two commands of the project:
#   make run   set up, build, and run the viewer with all plug-ins on the sample PDF
#   make test  set up, build, and run every test
#   make sanitize  every test again, built with AddressSanitizer and
#              UndefinedBehaviorSanitizer (Debug, in SANITIZE_BUILD): the
#              one sanitizer command, which CI runs after make test and the
#              README names
# and for finding faults:
#   make faults  build, then run the whole fault sweep: every host call of
#              every scenario of tests/sweep/scenarios made to fail in turn
#              (JOBS scenarios at a time; tests/sweep/README.md)
#   make faults-sanitize  the same in SANITIZE_BUILD, built as make sanitize
#              builds it
# and for measuring:
#   make bench build the benchmarks (RelWithDebInfo, in build-bench) and run
#              them all; BENCH_ARGS passes options to each program, e.g.
#              BENCH_ARGS=--benchmark_filter=Annot
#   make fuzz  build the fuzz targets with clang and libFuzzer (in build-fuzz)
#              and run each for FUZZ_TIME seconds (default 60); new corpus
#              entries and crashes go to FUZZ_CORPUS (outside the
#              repository), the seeds of fuzz/corpus are read only
#              (pdf_open also starts from the damaged files that
#              `ombra-mkpdf damaged` writes); the sanitizer's allocator
#              keeps its free memory (handing it back to the system stalled
#              for seconds on a loaded machine, and libFuzzer took the stall
#              for a timeout of the input)
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Unity builds (several sources of a target in one compiler run, which reads
# the headers they share once; cmake/OmbraUnityBuild.cmake) are how CI builds
# both trees, so every build here is one too unless UNITY=OFF: a file-scope
# name that two sources of a target both define shows in the first build.
UNITY ?= ON

FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 60
FUZZ_CORPUS ?= $(HOME)/.cache/ombra-fuzz
FUZZ_TARGETS ?= resource_script session_line profile pdf_dates pdf_open
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS = -DOMBRA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
BENCH_BUILD ?= build-bench
BENCH_ARGS ?=

.PHONY: run test sanitize build setup clean bench fuzz faults faults-sanitize

setup:
	@scripts/setup-debian.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=$(UNITY) $(CMAKE_FLAGS)
	env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS cmake --build $(BUILD) -j $(JOBS)

# The viewer runs in the build folder, so that what the tour writes (its
# settings, the list's export) stays there and never in a shared folder.
run: build
	cd $(BUILD) && bin/ombra-viewer --plugins plugins \
	  --settings-dir run-settings --fresh-settings \
	  --open examples/sample.pdf $(CURDIR)/examples/tour.session

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sanitize:
	$(MAKE) test BUILD=$(SANITIZE_BUILD) CMAKE_FLAGS="$(SANITIZE_FLAGS) $(CMAKE_FLAGS)"

faults: build
	$(BUILD)/bin/ombra-sweep --part all -j $(JOBS)

faults-sanitize:
	$(MAKE) faults BUILD=$(SANITIZE_BUILD) CMAKE_FLAGS="$(SANITIZE_FLAGS) $(CMAKE_FLAGS)"

bench: setup
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBRA_BENCH=ON $(CMAKE_FLAGS)
	env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS cmake --build $(BENCH_BUILD) -j $(JOBS) --target benchmarks
	@for program in $(BENCH_BUILD)/bench-bin/*; do \
	  echo "== $$program"; $$program $(BENCH_ARGS) || exit 1; \
	done

fuzz: setup
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBRA_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ $(CMAKE_FLAGS)
	env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets ombra-mkpdf
	rm -rf $(FUZZ_BUILD)/damaged-pdfs && $(FUZZ_BUILD)/bin/ombra-mkpdf damaged $(FUZZ_BUILD)/damaged-pdfs
	@for target in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_CORPUS)/$$target $(FUZZ_CORPUS)/crashes; \
	  echo "== $$target for $(FUZZ_TIME) s"; \
	  seeds=fuzz/corpus/$$target; \
	  if [ $$target = pdf_open ]; then seeds="$$seeds $(FUZZ_BUILD)/damaged-pdfs"; fi; \
	  ASAN_OPTIONS=allocator_release_to_os_interval_ms=-1:$$ASAN_OPTIONS \
	  $(FUZZ_BUILD)/fuzz-bin/$${target}_fuzz -max_total_time=$(FUZZ_TIME) -timeout=10 \
	    -artifact_prefix=$(FUZZ_CORPUS)/crashes/$$target- \
	    $(FUZZ_CORPUS)/$$target $$seeds || exit 1; \
	done

clean:
	rm -rf $(BUILD)
