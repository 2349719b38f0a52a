#!/usr/bin/env bash
# Installs what is missing, builds with one preset (default unless named) and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
