#!/usr/bin/env bash
# Installs what is missing, builds both programs, makes synthetic installations of the game
# in demo/ and starts Varnox there; choose demo/release1/qel.exe in
# File > "Load Files".
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
for release in 1 2 4; do
  if [ ! -d "demo/release$release" ]; then
    build/default/tools/make_install --release "$release" --out "demo/release$release" >/dev/null
  fi
done
cd demo/release1
exec ../../build/default/editor/Varnox
