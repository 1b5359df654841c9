#!/bin/sh
# A throwaway PostgreSQL server for the tests of the server backend.
#   pg-test-server.sh start STATE_DIR   initdb in a scratch folder, start on a
#                                       free port of 127.0.0.1, make the roles
#   pg-test-server.sh stop STATE_DIR    stop it and remove the scratch folder
# STATE_DIR receives "port", "pgpass" (the roles' passwords, mode 600) and
# "pgpass-wrong" (the reader with a wrong password). initdb refuses to run as
# root, so as root the server runs as the unprivileged user "nobody".
# Roles: formtrak_owner owns the database "formtrak" and may create schemas;
# formtrak_reader may only read what the owner makes (default privileges);
# formtrak_norights may log in and nothing more.
set -eu
action=${1:-}
state=${2:-}
if [ -z "$action" ] || [ -z "$state" ]; then
  echo "usage: $0 start|stop STATE_DIR" >&2
  exit 2
fi

fail() {
  echo "pg-test-server: $*" >&2
  exit 1
}

bindir=""
for d in /usr/lib/postgresql/15/bin /usr/lib/postgresql/*/bin; do
  if [ -x "$d/initdb" ]; then bindir=$d; break; fi
done

as_owner() {
  if [ "$(id -u)" = 0 ]; then
    runuser -u nobody -- "$@"
  else
    "$@"
  fi
}

stop_server() {
  [ -f "$state/datadir" ] || return 0
  scratch=$(cat "$state/datadir")
  if [ -n "$bindir" ] && [ -f "$scratch/data/postmaster.pid" ]; then
    as_owner "$bindir/pg_ctl" -D "$scratch/data" -m immediate -w -t 30 stop >/dev/null 2>&1 || true
  fi
  case "$scratch" in
    */formtrak-pg.*) rm -rf "$scratch" ;;
  esac
  rm -f "$state/datadir" "$state/port" "$state/pgpass" "$state/pgpass-wrong"
}

case "$action" in
  stop)
    stop_server
    exit 0
    ;;
  start) ;;
  *) fail "unknown action $action" ;;
esac

[ -n "$bindir" ] || fail "no PostgreSQL server found (install Debian's postgresql package: scripts/install-deps.sh)"
mkdir -p "$state"
stop_server

scratch=$(mktemp -d "${TMPDIR:-/tmp}/formtrak-pg.XXXXXX")
echo "$scratch" > "$state/datadir"
chmod 755 "$scratch"
[ "$(id -u)" = 0 ] && chown nobody "$scratch"

secret() {
  od -An -N12 -tx1 /dev/urandom | tr -d ' \n'
}
admin_pw=$(secret)
owner_pw=$(secret)
reader_pw=$(secret)
norights_pw=$(secret)
printf '%s\n' "$admin_pw" > "$scratch/pwfile"
[ "$(id -u)" = 0 ] && chown nobody "$scratch/pwfile"
chmod 600 "$scratch/pwfile"

if ! as_owner "$bindir/initdb" -D "$scratch/data" -U formtrak_admin --pwfile="$scratch/pwfile" \
    --auth-local=trust --auth-host=scram-sha-256 --encoding=UTF8 --locale=C.UTF-8 \
    >"$scratch/initdb.log" 2>&1; then
  cat "$scratch/initdb.log" >&2
  fail "initdb failed in $scratch"
fi
rm -f "$scratch/pwfile"

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

started=""
for attempt in 1 2 3; do
  port=$(free_port)
  # fsync off: the data is thrown away. Room for the many-designers benchmark.
  if as_owner "$bindir/pg_ctl" -D "$scratch/data" -l "$scratch/server.log" -w -t 60 \
      -o "-c listen_addresses=127.0.0.1 -p $port -c unix_socket_directories=$scratch -c fsync=off -c max_connections=300" \
      start >/dev/null 2>&1; then
    started=yes
    break
  fi
done
if [ -z "$started" ]; then
  cat "$scratch/server.log" >&2 2>/dev/null || true
  fail "the PostgreSQL server did not start (log above, data in $scratch)"
fi
echo "$port" > "$state/port"

psql_admin() {
  as_owner "$bindir/psql" -X -q -v ON_ERROR_STOP=1 -h "$scratch" -p "$port" -U formtrak_admin "$@"
}
psql_admin -d postgres <<SQL || fail "creating the test roles failed"
CREATE ROLE formtrak_owner LOGIN PASSWORD '$owner_pw';
CREATE ROLE formtrak_reader LOGIN PASSWORD '$reader_pw';
CREATE ROLE formtrak_norights LOGIN PASSWORD '$norights_pw';
GRANT pg_signal_backend TO formtrak_owner;
CREATE DATABASE formtrak OWNER formtrak_owner;
SQL
psql_admin -d formtrak <<SQL || fail "granting the reader's rights failed"
REVOKE ALL ON DATABASE formtrak FROM PUBLIC;
GRANT CONNECT ON DATABASE formtrak TO formtrak_reader, formtrak_norights;
ALTER DEFAULT PRIVILEGES FOR ROLE formtrak_owner GRANT USAGE ON SCHEMAS TO formtrak_reader;
ALTER DEFAULT PRIVILEGES FOR ROLE formtrak_owner GRANT SELECT ON TABLES TO formtrak_reader;
SQL

umask 077
{
  echo "127.0.0.1:$port:*:formtrak_owner:$owner_pw"
  echo "127.0.0.1:$port:*:formtrak_reader:$reader_pw"
  echo "127.0.0.1:$port:*:formtrak_norights:$norights_pw"
} > "$state/pgpass"
{
  echo "127.0.0.1:$port:*:formtrak_owner:$owner_pw"
  echo "127.0.0.1:$port:*:formtrak_reader:not-$reader_pw"
} > "$state/pgpass-wrong"
echo "PostgreSQL $("$bindir/postgres" -V | awk '{print $3}') started on 127.0.0.1:$port (data in $scratch)"
