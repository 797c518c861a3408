#!/bin/sh
# Installs what building, running, testing and packaging Quorvale needs on
# Debian 12, asking apt only for what is missing.
set -eu

# qt6-tools-dev and qt6-l10n-tools bring lupdate and lrelease, which make the
# translations.
# fonts-liberation2 and fonts-cantarell are the fonts the package depends on,
# standing in for the windows' Arial and Trebuchet MS; the tests measure text
# in them.
# The line before the last is the package's and its check's: the package
# tools, the desktop entry's and the software centre's validators, lintian and
# xwininfo, which reads the class of the program's window.
# The last line is the accessibility test's: a session bus, the accessibility
# bus and the Python bindings a screen reader uses.
packages="cmake ninja-build g++ qt6-base-dev qt6-webengine-dev libqt6webenginecore6-bin
          qt6-pdf-dev libqt6svg6 fonts-dejavu-core fonts-liberation2 fonts-cantarell xvfb xauth clang-14 libclang-rt-14-dev
          qt6-tools-dev qt6-l10n-tools
          dpkg-dev file desktop-file-utils appstream lintian x11-utils
          dbus-daemon dbus-bin at-spi2-core python3-pyatspi"

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "Installing:$missing"
$sudo apt-get update -q
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
