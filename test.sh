#!/usr/bin/env bash
# Builds with AddressSanitizer and UBSan and runs every test, with no display. Any arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
