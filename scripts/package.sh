#!/usr/bin/env bash
# Builds the Debian package of pelx (the program, the database tool, the desktop
# entry, icons and AppStream data, for /usr) in build-package/, without the tests,
# and prints its path. Install it with: sudo apt install ./build-package/pelx_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build-package -j "$(nproc)"
rm -f build-package/pelx_*.deb
(cd build-package && cpack -G DEB >/dev/null)
ls "$PWD"/build-package/pelx_*.deb
