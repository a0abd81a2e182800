#!/usr/bin/env bash
# Builds every target of the tree (tests, tools and fuzz target included) in plain
# configurations without sanitizers: Release with the default compiler, and Release with
# clang. Nothing is run; this shows that a default build of the tree builds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"

build() {
  local dir="$1"
  shift
  env "$@" cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build "$dir" --parallel "$(nproc)"
}
build "$root/build/plain-release"
build "$root/build/plain-clang" CC=clang CXX=clang++
