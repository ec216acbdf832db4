#!/usr/bin/env bash
# Fails when clang-tidy, with the checks in .clang-tidy, finds anything in a source file. It reads the dev
# preset's compile commands, which configuring alone writes, and runs a file on each core, or on as many at
# once as CMAKE_BUILD_PARALLEL_LEVEL says.
set -euo pipefail
cd "$(dirname "$0")/.."

# Version 14 cannot read g++ 12's ranges; 16 can.
scripts/install-packages.sh clang-tidy-16
[[ -f build/dev/build.ninja ]] || cmake --preset dev --log-level=WARNING

# clang cannot load g++'s precompiled headers, so each file includes the headers they were made of instead.
mkdir -p build/tidy
edits=(-e 's# -Winvalid-pch##')
while read -r header; do
  target=$(basename "$(dirname "$header")" .dir)
  cp "$header" "build/tidy/$target.hxx"
  edits+=(-e "s#-include [^ ]*/$target\.dir/cmake_pch\.hxx#-include $PWD/build/tidy/$target.hxx#")
done < <(find build/dev -path '*.dir/cmake_pch.hxx')
sed "${edits[@]}" build/dev/compile_commands.json >build/tidy/compile_commands.json

# The compile commands are g++'s, and so are the warnings they ask for: -w leaves those to g++, whose options
# clang does not all know, and keeps only what the checks find.
run-clang-tidy-16 -p build/tidy -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" -quiet -extra-arg=-w \
  "$PWD/(src|tests|tools|bench)/"
