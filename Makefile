# The two commands of the project:
#   make run   set up, build, and run the viewer with all plug-ins on the sample PDF
#   make test  set up, build, and run every test
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test build setup clean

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

clean:
	rm -rf $(BUILD)
