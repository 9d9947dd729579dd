#!/usr/bin/env bash
# Each game module's CMake dependency list must name exactly the modules its sources and
# headers include, and only modules built before it. Prints every difference and fails on
# any; run by ctest as module_dependencies.
#
#   scripts/check-module-deps.sh [source dir]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

# Build order, lowest first (the top CMakeLists.txt adds them in this order).
modules=(engine framework data game arena sdk meta live minigames online)
is_module() { local m; for m in "${modules[@]}"; do [ "$m" = "$1" ] && return 0; done; return 1; }
position() { local i; for i in "${!modules[@]}"; do [ "${modules[$i]}" = "$1" ] && echo "$i"; done; }

status=0
for m in "${modules[@]}"; do
  [ -f "$m/CMakeLists.txt" ] || continue
  # Modules named by #include "<module>/..." in the module's own sources and headers.
  included=$(grep -rhoE --include='*.cpp' --include='*.h' '^\s*#\s*include\s*[<"][a-z]+/' "$m" 2>/dev/null |
    sed -E 's/.*[<"]([a-z]+)\/$/\1/' | sort -u |
    while read -r x; do if [ "$x" != "$m" ] && is_module "$x"; then echo "$x"; fi; done)
  # Modules named in the skewersea_module(...) call and in target_link_libraries(skewersea_<m> ...).
  listed=$(tr '\n' ' ' <"$m/CMakeLists.txt" |
    grep -oE "(skewersea_module\($m |target_link_libraries\(skewersea_$m )[^)]*\)" |
    grep -oE 'skewersea_[a-z]+' | sed 's/^skewersea_//' | sort -u |
    while read -r x; do if [ "$x" != "$m" ] && is_module "$x"; then echo "$x"; fi; done)
  missing=$(comm -23 <(printf '%s\n' $included) <(printf '%s\n' $listed) | grep . || true)
  unused=$(comm -13 <(printf '%s\n' $included) <(printf '%s\n' $listed) | grep . || true)
  for x in $missing; do
    echo "$m includes $x but $m/CMakeLists.txt does not list skewersea_$x:"
    grep -rnE --include='*.cpp' --include='*.h' "^\s*#\s*include\s*[<\"]$x/" "$m" | head -3 | sed 's/^/    /'
    status=1
  done
  for x in $unused; do
    echo "$m/CMakeLists.txt lists skewersea_$x but nothing in $m includes $x/"
    status=1
  done
  for x in $listed; do
    if [ "$(position "$x")" -ge "$(position "$m")" ]; then
      echo "$m depends on $x, which is built after it (order: ${modules[*]})"
      status=1
    fi
  done
done
[ $status = 0 ] && echo "module dependencies match the includes"
exit $status
