#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]. Installs what is missing, then builds the preset in build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
# The fuzz targets need a clang whose ranges agree with the standard library of g++ 12.
extra=()
[[ $preset == fuzz ]] && extra=(clang-16 libclang-rt-16-dev)
scripts/install-packages.sh "${extra[@]}"
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --target "${@:-all}"
