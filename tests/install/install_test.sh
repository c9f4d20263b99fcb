#!/usr/bin/env bash
# Installs the build into a temporary prefix and builds the Debian package, then starts each from
# an unrelated folder: both must read the content they carry (not the source tree) and run.
set -euo pipefail
build="$(cd "$1" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"

check_start() {  # check_start BINARY EXPECTED_CONTENT_DIR
  local bin="$1" want="$2"
  local version
  version="$("$bin" --version)"
  grep -qx "content: $want" <<<"$version" || { echo "FAIL: $bin reads '$version', wanted $want"; exit 1; }
  "$bin" --headless --frames 1 --data-dir "$tmp/data-$RANDOM" >/dev/null 2>"$tmp/err" ||
    { echo "FAIL: $bin --headless --frames 1"; cat "$tmp/err"; exit 1; }
}

# 1. cmake --install into a prefix.
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
for f in bin/kerbwatch share/kerbwatch/catalogue.json share/applications/org.kerbwatch.Kerbwatch.desktop \
         share/metainfo/org.kerbwatch.Kerbwatch.metainfo.xml share/man/man6/kerbwatch.6 \
         share/icons/hicolor/48x48/apps/kerbwatch.png share/icons/hicolor/256x256/apps/kerbwatch.png; do
  [ -e "$tmp/prefix/$f" ] || { echo "FAIL: the install lacks $f"; exit 1; }
done
check_start "$tmp/prefix/bin/kerbwatch" "$tmp/prefix/share/kerbwatch"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$tmp/prefix/share/metainfo/org.kerbwatch.Kerbwatch.metainfo.xml" >/dev/null ||
    { echo "FAIL: metainfo"; appstreamcli validate --no-net "$tmp/prefix/share/metainfo/"*.xml; exit 1; }
fi
grep -q "^Icon=kerbwatch$" "$tmp/prefix/share/applications/org.kerbwatch.Kerbwatch.desktop"

# 2. The Debian package, unpacked into a clean folder.
(cd "$build" && cpack -G DEB -B "$tmp/pkg" >/dev/null)
deb="$(ls "$tmp"/pkg/*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
grep -q "libsdl2" <<<"$depends" || { echo "FAIL: package depends on '$depends'"; exit 1; }
dpkg-deb -x "$deb" "$tmp/root"
check_start "$tmp/root/usr/bin/kerbwatch" "$tmp/root/usr/share/kerbwatch"
echo "install tree and package start with their own content; depends: $depends"
