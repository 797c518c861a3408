#!/bin/sh
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs them; any finding fails the run.
#   scripts/sanitize.sh core   the core library and every test without a window (CI)
#   scripts/sanitize.sh all    the whole suite, windows and web engine included
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
scope="${1:-core}"
build="${QUORVALE_SANITIZE_BUILD:-$root/build-sanitize}"
"$root/scripts/install-dependencies.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVALE_BUILD_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
if [ "$scope" = all ]; then
    cmake --build "$build"
    set --
else
    cmake --build "$build" --target quorvale_core_tests
    set -- -L core
fi
# The web engine's own code deletes some objects through a base of another
# size, which AddressSanitizer reports from inside the engine; its leaks are
# listed in the suppressions. Built without type information, its objects
# also defeat the vptr check where the program's code is handed one.
export ASAN_OPTIONS="new_delete_type_mismatch=0"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:suppressions=$root/tests/sanitizers/ubsan.supp"
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---no-sandbox --disable-gpu}"
# Mesa's software rasteriser, which the web engine's OpenGL context loads on
# the virtual display, leaks a little and is unloaded before the leak check,
# where no suppression can name it any more: it is kept loaded from the start.
swrast="$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1)"
if [ "$scope" = all ] && [ -n "$swrast" ]; then
    export LD_PRELOAD="$swrast"
    ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
fi
cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --timeout 600 -j2 "$@"
