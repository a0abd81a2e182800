#!/usr/bin/env bash
# Fails when a platform file includes a layer above its own, or any library or host header,
# or when SDL is included outside platform/display. Lists each offending file and line.
#
# The platform's layers, lowest first; each may include itself and the layers below it.
#   automation < win32 < gdi < controls < framework
#   display (the live display) includes automation, win32 and gdi only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

allowed() {
  case "$1" in
    automation) echo "automation" ;;
    win32) echo "automation win32" ;;
    gdi) echo "automation win32 gdi" ;;
    controls) echo "automation win32 gdi controls" ;;
    framework) echo "automation win32 gdi controls framework" ;;
    display) echo "automation win32 gdi display" ;;
    *) echo "" ;;
  esac
}

status=0
while IFS= read -r file; do
  layer="${file#platform/}"
  layer="${layer%%/*}"
  ok=" $(allowed "$layer") "
  if [ "$ok" = "  " ]; then
    echo "$file: a platform folder that has no place among the layers ($layer)"
    status=1
    continue
  fi
  while IFS=: read -r line target; do
    top="${target%%/*}"
    if [ "$top" = "$target" ] || [[ "$ok" != *" $top "* ]]; then
      echo "$file:$line: includes \"$target\", which the $layer layer may not use"
      status=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
           sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/' || true)
done < <(git ls-files 'platform/*.h' 'platform/*.cpp')

# SDL belongs to the live display alone.
while IFS= read -r hit; do
  echo "$hit: SDL is included outside platform/display"
  status=1
done < <(git grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' -- \
           '*.h' '*.cpp' ':!platform/display/*' || true)

if [ "$status" -eq 0 ]; then echo "Platform layers: every include points down."; fi
exit "$status"
