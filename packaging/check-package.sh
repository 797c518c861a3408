#!/bin/sh
# check-package.sh BUILD_DIR VERSION INSTALL_PREFIX BUILD_TYPE
# Makes the Debian package from the build, as scripts/build-package.sh does but
# into a scratch folder, and checks it as the distribution would: lintian with
# its pedantic and informational tags, then what lintian does not look at: no
# maintainer scripts, the changelog's version, the private library's folder.
# Exits 77 (skipped) when a tool is missing.
set -eu
build="$1"
version="$2"
prefix="$3"
build_type="$4"

for tool in cpack dpkg-deb dpkg-shlibdeps file lintian; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed; scripts/install-dependencies.sh installs it"
        exit 77
    fi
done

# The library folder is fixed when the build is configured, and only a build
# for /usr has the package's (scripts/build-package.sh configures so). Any
# other build puts the private library in /usr/lib/quorvale, for which cpack
# adds calls to ldconfig: the rest of the package is still checked.
suppress=""
debian_layout=true
if [ "$prefix" != /usr ]; then
    echo "The build is configured for $prefix, not /usr: the library folder and the maintainer scripts are not checked"
    suppress="maintscript-calls-ldconfig"
    debian_layout=false
fi
# The compiler fortifies calls only when it optimises: a debugging build
# cannot show it, the package's release build (scripts/build-package.sh) does.
case "$build_type" in
Release | RelWithDebInfo | MinSizeRel) ;;
*)
    echo "The build is not optimised ($build_type): fortified calls are not looked for"
    suppress="${suppress:+$suppress,}hardening-no-fortify-functions"
    ;;
esac

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
deb="$(echo "$scratch"/quorvale_"$version"_*.deb)"
[ -f "$deb" ] || { echo "FAIL: cpack made no quorvale_${version}_*.deb"; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Every tag lintian shows is a failure; what the package accepts on purpose
# is overridden, with the reason, in debian/lintian-overrides.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic ${suppress:+--suppress-tags "$suppress"} "$deb" ||
    fail "lintian finds fault with the package"

# Nothing is run on installation or removal: the package has no public
# library, so no call to ldconfig (nor any other script) belongs in it.
if $debian_layout; then
    scripts="$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E '(pre|post)(inst|rm)$|triggers$' || true)"
    [ -z "$scripts" ] || fail "the package runs scripts: $scripts"
fi

mkdir "$scratch/root"
dpkg-deb --extract "$deb" "$scratch/root"
doc="$scratch/root/usr/share/doc/quorvale"
first="$(gzip -dc "$doc/changelog.gz" | head -n 1)"
case "$first" in
"quorvale ($version) "*) ;;
*) fail "the changelog's last entry is \"$first\", not version $version (add one to packaging/debian/changelog)" ;;
esac
# The program loads its question view from the private folder beside the
# architecture's libraries, which the dynamic linker never searches.
if $debian_layout; then
    set -- "$scratch"/root/usr/lib/*/quorvale/libquorvale_questionview.so
    [ -f "$1" ] || fail "the question view library is not in /usr/lib/<architecture>/quorvale"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of the package failed"
    exit 1
fi
echo "The package passes every check"
