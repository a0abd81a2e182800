#!/usr/bin/env bash
# Builds the library and the scripting host, registers the library in a fresh registry
# under out/ and runs the demo, which writes its screenshots to out/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_BUILD_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)"

out="$root/out"
mkdir -p "$out"
export TAVRIN_REGISTRY="$out/registry.txt"
rm -f "$TAVRIN_REGISTRY" "$TAVRIN_REGISTRY.lock"

host="$build/bin/tavrin-host"
library="$build/lib/libTavrinSideMenu.so"
if ! "$host" --register "$library"; then
  echo "The library could not be registered; the demo shows what works without it."
fi
"$host" "$root/host/demo.lua" "$out"
