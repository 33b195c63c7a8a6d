#!/usr/bin/env bash
# Installs a build (its first argument) into a temporary prefix and checks that
# every file lands where a desktop looks for it and that the desktop entry and
# the AppStream data pass their validators.
set -euo pipefail
build=${1:?usage: check-install.sh BUILD_DIRECTORY}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expect() {
  [ -e "$prefix/$1" ] || { echo "not installed: $1"; status=1; }
}
expect bin/pelx
expect bin/pelx-dbtool
expect share/pelx/background.bmp
expect share/applications/pelx.desktop
expect share/metainfo/org.example.pelx.metainfo.xml
for size in 16 22 24 32 48 64; do
  expect "share/icons/hicolor/${size}x${size}/apps/pelx.png"
done
desktop-file-validate "$prefix/share/applications/pelx.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.pelx.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$prefix/share/metainfo/org.example.pelx.metainfo.xml"; status=1; }
grep -qx 'Name=固定资产管理系统' "$prefix/share/applications/pelx.desktop" || { echo "Name"; status=1; }
grep -qx 'Categories=Office;Finance;' "$prefix/share/applications/pelx.desktop" || { echo "Categories"; status=1; }
"$prefix/bin/pelx" --version | grep -qx "pelx [0-9.]*" || { echo "pelx --version"; status=1; }
exit $status
