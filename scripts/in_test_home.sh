#!/usr/bin/env bash
# Runs a test in a home of its own: `in_test_home.sh <folder> <command...>`. The folder is emptied first and
# becomes HOME, the XDG folders under it and, as <folder>/data, the client's data root, so that no test reads or
# writes the user's own preferences, key store or unpacked packs (`real_home_check.py` checks that after the run).
set -eu
folder="$1"
shift
# A version manager's shims find their root under the home: keep the caller's.
if [ -z "${PYENV_ROOT:-}" ] && [ -d "${HOME:-}/.pyenv" ]; then
    export PYENV_ROOT="$HOME/.pyenv"
fi
rm -rf -- "$folder"
mkdir -p -- "$folder/data"
export HOME="$folder"
export XDG_DATA_HOME="$folder/.local/share"
export XDG_CONFIG_HOME="$folder/.config"
export XDG_CACHE_HOME="$folder/.cache"
export XDG_STATE_HOME="$folder/.local/state"
export ZEV_DATA_ROOT="$folder/data"
exec "$@"
