#!/usr/bin/env bash
# Fails when a folder of src/ includes one that comes after it, or a device library leaks out of the engine's sources
# (the GL backend's private headers in src/engine/gl/ count as its sources).
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(engine foundation services script player menus battle agents content app)
status=0

for i in "${!layers[@]}"; do
  later=$(IFS='|'; echo "${layers[*]:i+1}")
  if grep -rnE "^#include \"(${later:+$later|}\.\.|drive|campaign|support)/" "src/${layers[i]}"; then
    echo "src/${layers[i]} includes a later layer" >&2
    status=1
  fi
done

if grep -rnE '^#include <(SDL|GLES|ft2build|freetype)' src tools bench | grep -vE '^src/engine/([^:]*\.cpp|gl/[^:]*):'; then
  echo "SDL, GL and FreeType headers belong in the engine's source files" >&2
  status=1
fi

exit $status
