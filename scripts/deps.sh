#!/usr/bin/env bash
# Installs the Debian packages the build needs, once. Safe to run again: it only
# calls apt-get when something is missing.
set -euo pipefail

packages=(cmake ninja-build g++ clang libgtest-dev libgmock-dev googletest libbenchmark-dev
          nlohmann-json3-dev libclang-rt-14-dev clang-format
          # The window: SDL2, OpenGL through Mesa (software rendering where there is no
          # graphics card), stb for glyphs and screenshots, a bold font, a font with
          # Chinese characters, the icon font, and a virtual display for the
          # scripted window tour of ./test.
          pkgconf libsdl2-dev libgl-dev libgl1-mesa-dri libstb-dev fonts-dejavu-core fonts-wqy-microhei
          fonts-font-awesome xvfb xauth)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
