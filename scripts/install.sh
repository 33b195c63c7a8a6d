#!/usr/bin/env bash
# Installs every Debian package that building, running and testing pelx needs.
# Safe to run again; works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
  unixodbc unixodbc-dev odbcinst libsqliteodbc odbc-postgresql postgresql-15
  libsodium-dev sqlite3 libsqlite3-dev libzip-dev libpq-dev python3
  fonts-arphic-uming fonts-wqy-zenhei fonts-noto-cjk
  clang-format xvfb xauth unzip
  file desktop-file-utils appstream
  libxlsxwriter-dev python3-openpyxl poppler-utils
  qt6-charts-dev libqt6charts6 libqt6opengl6-dev
)

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install.sh: run as root or install sudo" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
