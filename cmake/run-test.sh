#!/bin/sh
# Runs one test program inside a fresh app group and runtime folder.
set -u
base=$(mktemp -d "${TMPDIR:-/tmp}/savoro-test.XXXXXX") || exit 1
chmod 700 "$base"
mkdir -m 700 "$base/group" "$base/runtime" "$base/home" "$base/tmp"
export SAVORO_GROUP_DIR="$base/group"
export XDG_RUNTIME_DIR="$base/runtime"
export XDG_DATA_HOME="$base/home/data"
export XDG_CONFIG_HOME="$base/home/config"
export XDG_CACHE_HOME="$base/home/cache"
export TMPDIR="$base/tmp"
"$@"
status=$?
rm -rf "$base"
exit $status
