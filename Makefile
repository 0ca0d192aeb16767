# Every target first installs the Debian packages that are missing.
.PHONY: build demo test bench fuzz coverage lint format packages clean

build: packages
	@echo "Building build/linux/libvekt_native.so ..."
	@scripts/build linux
	@echo "Building build/windows/vekt_native.dll ..."
	@scripts/build windows

demo test bench fuzz coverage format: packages
	@scripts/$@

lint: packages
	@scripts/format --check
	@scripts/lint

packages:
	@scripts/install

clean:
	@scripts/domain stop
	rm -rf build
