#!/bin/sh
# validate-install.sh BUILD_DIR APP_ID VERSION
# Installs the build into a scratch folder laid out as the package lays it
# out, then checks what the desktop, the software centre and a terminal user
# read from it. Exits 77 (skipped) when a validator is not installed.
set -eu
build="$1"
id="$2"
version="$3"

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed; scripts/install-dependencies.sh installs it"
        exit 77
    fi
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log"
usr="$scratch/root/usr"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for program in quorvale quorvale-course quorvale-class; do
    [ -x "$usr/bin/$program" ] || fail "bin/$program is not installed"
    [ -f "$usr/share/man/man1/$program.1.gz" ] || fail "no manual page for $program"
done

desktop="$usr/share/applications/$id.desktop"
metainfo="$usr/share/metainfo/$id.metainfo.xml"
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
else
    fail "no desktop entry $id.desktop"
fi
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects $id.metainfo.xml"
    # The whole tree: the metadata's desktop entry and icon must be found.
    appstreamcli validate-tree --no-net "$scratch/root" || fail "appstreamcli rejects the installed tree"
    # The pictures the metadata names on the web site are kept here.
    sed -n 's#.*<image>.*/\([^/<]*\)</image>.*#\1#p' "$metainfo" >"$scratch/pictures"
    while read -r picture; do
        [ -f "$(dirname "$0")/screenshots/$picture" ] || fail "the screenshot $picture is not in packaging/screenshots"
    done <"$scratch/pictures"
    grep -q "<release version=\"$version\"" "$metainfo" ||
        fail "the metadata has no release $version (add it to packaging/quorvale.metainfo.xml.in)"
else
    fail "no AppStream metadata $id.metainfo.xml"
fi

# Every icon size is a PNG of that many pixels (the width and height are the
# first two numbers of its IHDR chunk).
for size in 16 22 24 32 48 64 128 256 512; do
    icon="$usr/share/icons/hicolor/${size}x$size/apps/$id.png"
    if [ ! -f "$icon" ]; then
        fail "no ${size}x$size icon"
        continue
    fi
    dimensions="$(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')"
    [ "$dimensions" = "${size}x$size" ] || fail "the ${size}x$size icon is $dimensions"
done

# Manual pages format without a warning, where groff is installed.
if command -v groff >/dev/null 2>&1; then
    for program in quorvale quorvale-course quorvale-class; do
        warnings="$(gzip -dc "$usr/share/man/man1/$program.1.gz" | groff -man -Tutf8 -ww -z 2>&1)"
        [ -z "$warnings" ] || fail "$program(1): $warnings"
    done
fi

# The desktop ties a running program's windows to its menu entry through the
# window class: the entry's StartupWMClass must be the class the main window
# carries. Looked at on the display the tests run on, when there is one.
if [ -n "${DISPLAY:-}" ] && command -v xwininfo >/dev/null 2>&1 && [ -f "$desktop" ]; then
    mkdir "$scratch/data"
    env -u QT_QPA_PLATFORM "$usr/bin/quorvale" --data-dir "$scratch/data" >"$scratch/run.log" 2>&1 &
    program=$!
    # The window appears once the program has started; give it 30 seconds.
    class=""
    polls=0
    while [ -z "$class" ] && [ "$polls" -lt 150 ] && kill -0 "$program" 2>/dev/null; do
        sleep 0.2
        polls=$((polls + 1))
        class="$(xwininfo -root -tree |
            sed -n 's/^ *0x[0-9a-f]* "Quorvale Practice Papers[^"]*": ("[^"]*" "\([^"]*\)").*/\1/p' | head -n 1)"
    done
    kill "$program" 2>/dev/null || true
    wait "$program" || true
    entry_class="$(sed -n 's/^StartupWMClass=//p' "$desktop")"
    if [ -z "$class" ]; then
        fail "the program showed no main window: $(cat "$scratch/run.log")"
    elif [ "$class" != "$entry_class" ]; then
        fail "the desktop entry's StartupWMClass is \"$entry_class\", the window class \"$class\""
    fi
fi

# Help and version are answered without a display, for a terminal user.
help="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch/home" "$usr/bin/quorvale" --help)" ||
    fail "quorvale --help failed"
for text in --data-dir --course --version "$scratch/home/.local/share/quorvale"; do
    case "$help" in
    *"$text"*) ;;
    *) fail "quorvale --help does not mention $text" ;;
    esac
done
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/quorvale" --version)" = "quorvale $version" ] ||
    fail "quorvale --version does not print quorvale $version"
status=0
QT_QPA_PLATFORM=offscreen "$usr/bin/quorvale" --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "quorvale --no-such-option exits with $status, not 2"

course_help="$("$usr/bin/quorvale-course" --help)" || fail "quorvale-course --help failed"
for text in "quorvale-course build" "quorvale-course check" Example: --pictures; do
    case "$course_help" in
    *"$text"*) ;;
    *) fail "quorvale-course --help does not mention $text" ;;
    esac
done
[ "$("$usr/bin/quorvale-course" --version)" = "quorvale-course $version" ] ||
    fail "quorvale-course --version does not print quorvale-course $version"
status=0
"$usr/bin/quorvale-course" --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "quorvale-course --no-such-option exits with $status, not 2"

class_help="$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/quorvale-class" --help 2>/dev/null)" ||
    fail "quorvale-class --help failed"
for text in --csv --pdf --course FOLDER Example:; do
    case "$class_help" in
    *"$text"*) ;;
    *) fail "quorvale-class --help does not mention $text" ;;
    esac
done
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/quorvale-class" --version 2>/dev/null)" = "quorvale-class $version" ] ||
    fail "quorvale-class --version does not print quorvale-class $version"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/quorvale-class" --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "quorvale-class --no-such-option exits with $status, not 2"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of the installation failed"
    exit 1
fi
echo "The installation passes every check"
