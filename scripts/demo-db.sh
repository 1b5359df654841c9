#!/bin/sh
# scripts/demo-db.sh BUILD_DIR: builds the demo shared database from data/*.sql
# and a settings folder that points the designer at it. Prints the folder to
# use as XDG_CONFIG_HOME.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build"}
db="$dir/demo/policy"
conf="$dir/demo/config"
rm -rf "$db"
mkdir -p "$db" "$conf/Korvell"
"$dir/formtrak-refdata" build-demo "$root/data" "$db" >&2
cat > "$conf/Korvell/Assurix.conf" <<CONF
[General]
Policy=$db

[Settings]
Language=0
CONF
echo "$conf"
