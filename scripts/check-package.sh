#!/usr/bin/env bash
# Checks the package that scripts/package.sh built, on a fresh Debian 12 machine
# (as root: it installs and removes system packages, and adds a user). Installs
# it with apt, validates its desktop entry and AppStream data, starts the program
# from its desktop entry as a new user on a virtual display, creates a register
# through the first-start questions and logs in, then removes the package and
# checks that nothing of it is left in /usr.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls "$PWD"/build-package/pelx_*.deb)
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >/dev/null
apt-get install -y -qq --no-install-recommends xvfb xauth xdotool desktop-file-utils appstream \
  >/dev/null

desktop-file-validate /usr/share/applications/pelx.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.example.pelx.metainfo.xml
pelx --version

user=pelx-check
id "$user" >/dev/null 2>&1 || useradd -m "$user"
home=$(getent passwd "$user" | cut -d: -f6)
command=$(sed -n 's/^Exec=//p' /usr/share/applications/pelx.desktop)
password=Erste-Pass1
runuser -u "$user" -- env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 \
  COMMAND="$command" PASSWORD="$password" \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    cd "$HOME"
    $COMMAND >"$HOME/pelx.out" 2>&1 &
    program=$!
    await() { timeout 30 xdotool search --sync --name "$1" >/dev/null || { echo "no window $1"; cat "$HOME/pelx.out"; exit 1; }; sleep 1; }
    await "^提示$"
    xdotool key Return
    await "^设置管理员密码$"
    xdotool type --delay 30 "$PASSWORD"; xdotool key Tab; xdotool type --delay 30 "$PASSWORD"; xdotool key Return
    sleep 2
    xdotool key Return
    await "^系统登陆$"
    xdotool key F4 Down Return Tab; xdotool type --delay 30 "$PASSWORD"; xdotool key Return
    await "^固定资产管理系统"
    kill "$program"
  '
test -f "$home/.local/share/pelx/pelx.db"
test "$(readlink "$home/.local/share/pelx/background.bmp")" = /usr/share/pelx/background.bmp
log="$home/.local/state/pelx/pelx.log"
grep -q "已建立新数据库" "$log"
! grep -q "$password" "$log"
echo "started from the desktop entry, created a register, logged in"

installed=$(dpkg -L pelx)
apt-get remove -y -qq pelx >/dev/null
left=0
while IFS= read -r path; do
  if [ -e "$path" ] && { [ ! -d "$path" ] || ! dpkg -S "$path" >/dev/null 2>&1; }; then
    echo "left behind: $path"; left=1
  fi
done <<<"$installed"
[ $left -eq 0 ] && echo "removed cleanly"
exit $left
