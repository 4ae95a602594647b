#!/usr/bin/env bash
# The start of every test here, whose first argument is the folder of the built program.
set -euo pipefail
scripts=$(dirname "$0")/../../scripts
# shellcheck source=scripts/remote-control.sh
source "$scripts/remote-control.sh"
unset "${!CHIMEFORGE_@}"
export LSAN_OPTIONS=print_suppressions=0:suppressions=$scripts/../tests/end_to_end/leaks.supp

folder=$(mktemp -d)
trap 'stop_programs; rm -rf "$folder"' EXIT

# expect WHAT COMMAND...
expect() {
    "${@:2}" || { echo "FAILED: $1" >&2 && exit 1; }
}
