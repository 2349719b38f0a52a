#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, and those
# named as arguments, only those that are missing, with sudo when not run as root.
set -euo pipefail

# fonts-freefont-ttf draws the stand-ins that make control codes in game text
# visible (Control Pictures), which the default fonts lack.
packages=(cmake ninja-build g++ pkgconf libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev
  fonts-freefont-ttf)
# A script that needs more names them as arguments (scripts/fuzz.sh: clang).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
