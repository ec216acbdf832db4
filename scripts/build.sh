#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]. Installs what is missing, then builds the preset in build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
scripts/install-packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --target "${@:-all}"
