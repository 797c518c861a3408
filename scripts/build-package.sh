#!/bin/sh
# Installs what is missing, builds Quorvale for release and makes its Debian
# package: build-package/quorvale_<version>_<architecture>.deb, or in the
# build folder given as the first argument.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-package}"
"$root/scripts/install-dependencies.sh"
# Built with the flags Debian builds its own packages with, every hardening
# feature on: stack protector, fortified functions, read-only relocations
# bound at start-up, position-independent executables. CMake does not read
# CPPFLAGS, so the preprocessor's flags join the compiler's. The installation
# prefix /usr gives the library folder Debian's layout, where the program's
# private library is no business of the dynamic linker's cache.
cd "$root"
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUORVALE_BUILD_TESTS=OFF -DQUORVALE_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    "-DCMAKE_CXX_FLAGS=$CPPFLAGS $CXXFLAGS" \
    "-DCMAKE_EXE_LINKER_FLAGS=$LDFLAGS" \
    "-DCMAKE_SHARED_LINKER_FLAGS=$LDFLAGS" \
    "-DCMAKE_MODULE_LINKER_FLAGS=$LDFLAGS"
cmake --build "$build"
cd "$build"
cpack -G DEB
