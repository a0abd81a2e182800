#!/usr/bin/env bash
# Builds the library and the scripting host, registers the library in a fresh registry
# under out/ and runs the demo: as live windows when a display is present ($DISPLAY or
# $WAYLAND_DISPLAY), else (or with --headless) as screenshots written to out/.
#
#   ./scripts/demo.sh [--headless]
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
live=0
if [ "${1:-}" != "--headless" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  live=1
fi
if [ "$live" -eq 1 ]; then
  echo "demo: live windows on the display (close the demo window to end it)"
  status=0
  "$host" --display "$root/host/demo.lua" "$out" "$build/demo-icons" || status=$?
  if [ "$status" -eq 2 ]; then
    echo "demo: the display cannot be used; './scripts/demo.sh --headless' writes the screenshots instead" >&2
  fi
  exit "$status"
else
  echo "demo: no display${1:+ (or --headless)}: writing screenshots to $out"
  "$host" "$root/host/demo.lua" "$out" "$build/demo-icons"
fi
