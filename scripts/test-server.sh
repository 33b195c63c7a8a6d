# Sourced by .ci/run: start_test_server starts a PostgreSQL server of its own for
# the tests, on a free loopback port, in a temporary directory, as an unprivileged
# user (postgres refuses to run as root), and exports PELX_TEST_PG, PGPASSWORD and
# PELX_TEST_PG_DIR for the tests; stop_test_server stops it and removes the
# directory. Run as `bash scripts/test-server.sh down|up`, it stops the server of
# PELX_TEST_PG_DIR and starts it again on the same port, for a test of a server
# that goes away.

pg_bin=/usr/lib/postgresql/15/bin
test_server_dir=

as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

port_is_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# The server outlives the shell that starts it, so it keeps none of that shell's
# open files: a lock the caller holds would be held as long as the server runs.
server_up() {
  (
    for fd in /proc/$BASHPID/fd/*; do
      fd=${fd##*/}
      [ "$fd" -gt 2 ] && eval "exec $fd>&-"
    done
    as_server_user "$pg_bin/pg_ctl" -D "$1/data" -l "$1/server.log" -o "$(cat "$1/options")" \
      -w -t 60 start >/dev/null
  )
}

server_down() {
  as_server_user "$pg_bin/pg_ctl" -D "$1/data" -m fast -w stop >/dev/null
}

start_test_server() {
  test_server_dir=$(mktemp -d /tmp/pelx-pg.XXXXXX)
  local password
  password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
  printf '%s\n' "$password" >"$test_server_dir/password"
  [ "$(id -u)" -eq 0 ] && chown -R postgres "$test_server_dir"
  as_server_user "$pg_bin/initdb" -D "$test_server_dir/data" -U pelx_test -E UTF8 \
    --locale=C.UTF-8 --auth=scram-sha-256 --pwfile="$test_server_dir/password" \
    >"$test_server_dir/initdb.log" 2>&1 || { cat "$test_server_dir/initdb.log"; return 1; }
  rm -f "$test_server_dir/password"
  local port
  for port in $(seq 55432 55531); do
    port_is_free "$port" || continue
    printf '%s' "-c listen_addresses=127.0.0.1 -p $port -k $test_server_dir -c max_connections=200" \
      >"$test_server_dir/options"
    if server_up "$test_server_dir"; then
      export PELX_TEST_PG="host=127.0.0.1 port=$port user=pelx_test"
      export PGPASSWORD="$password"
      export PELX_TEST_PG_DIR="$test_server_dir"
      echo "test server: PostgreSQL on 127.0.0.1:$port"
      return 0
    fi
  done
  cat "$test_server_dir/server.log" >&2
  return 1
}

stop_test_server() {
  [ -n "$test_server_dir" ] || return 0
  as_server_user "$pg_bin/pg_ctl" -D "$test_server_dir/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$test_server_dir"
  test_server_dir=
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  [ -d "${PELX_TEST_PG_DIR:-}/data" ] || { echo "PELX_TEST_PG_DIR names no test server" >&2; exit 1; }
  case "${1:-}" in
    down) server_down "$PELX_TEST_PG_DIR" ;;
    up) server_up "$PELX_TEST_PG_DIR" ;;
    *) echo "usage: $0 down|up" >&2; exit 2 ;;
  esac
fi
