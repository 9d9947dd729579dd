#!/usr/bin/env bash
# Counts that show how the code reaches its services and how many small helpers are copied
# between files. Run from anywhere; prints "name: count" lines, one per measure. The game's
# modules and the engine are counted; tests, benchmarks and fuzz programs are not.
#
#   scripts/structure-report.sh            the counts
#   scripts/structure-report.sh --files    also the files behind each copied-helper count
set -euo pipefail
cd "$(dirname "$0")/.."

DIRS=(engine framework data game arena sdk meta live minigames online app)
show_files=0
[ "${1:-}" = "--files" ] && show_files=1

src() { grep -rE --include='*.cpp' --include='*.h' "$@" "${DIRS[@]}" || true; }
count() { wc -l | tr -d ' '; }

# Calls of a singleton accessor: X::Instance(), X::TryInstance(), and the unqualified form
# inside a singleton's own members.
echo "Instance()/TryInstance() calls: $(src -ho '\b(Try)?Instance\(\)' | count)"
echo "  of them qualified (Type::Instance()): $(src -ho '\b[A-Za-z_0-9]+::(Try)?Instance\(\)' | count)"
echo "  types reached that way: $(src -ho '\b[A-Za-z_0-9]+::(Try)?Instance\(\)' | sed -E 's/::(Try)?Instance\(\)//' | sort -u | count)"

# Singleton types: a type that derives from one of the singleton templates, or declares its
# own static Instance()/TryInstance().
templated=$(src -hoE '\b(Singleton|SingletonMono|SingletonMonoDontDestroy|MonoSingleton)<[A-Za-z_0-9]+' |
  sed 's/.*<//' | grep -vx 'T' | sort -u)
# A static Instance() declared in a class of its own (not in the templates above).
own=$(grep -rlE --include='*.h' '^\s*static [A-Za-z_:<>*& ]*\b(Try)?Instance\(\)' "${DIRS[@]}" |
  xargs awk '/^ *(class|struct) [A-Za-z_0-9]+/ { match($0, /(class|struct) [A-Za-z_0-9]+/); name = substr($0, RSTART, RLENGTH); sub(/^(class|struct) /, "", name) }
             /^[ \t]*static [A-Za-z_:<>*& ]*(Try)?Instance\(\)/ { print name }' |
  grep -vE '^(Singleton|SingletonMono|SingletonMonoDontDestroy|MonoSingleton)$' | sort -u)
echo "singleton types: $(printf '%s\n%s\n' "$templated" "$own" | grep -v '^$' | sort -u | count)"

echo "GUIManagerBase::instance() calls: $(src -ho 'GUIManagerBase::instance\(\)' | count)"
echo "files reaching UserDataService: $(src -l 'UserDataService' | count)"

# Files that define a helper of their own with one of these shapes (a definition has its body
# on the line: "... Name(...) {" or "... Name(...) const {").
helper() {
  local label=$1 pattern=$2
  local files
  files=$(src -lE "$pattern" | sort)
  echo "files defining their own $label: $(printf '%s' "$files" | grep -c . || true)"
  if [ $show_files = 1 ] && [ -n "$files" ]; then printf '%s\n' "$files" | sed 's/^/    /'; fi
}
ret='^\s*(static\s+|inline\s+)*[A-Za-z_][A-Za-z_0-9:<>*& ]*[ *&:]'
helper "Service()" "${ret}Service\(\)\s*(const\s*)?\{"
helper "Data()" "${ret}Data\(\)\s*(const\s*)?\{"
helper "User()" "${ret}User\(\)\s*(const\s*)?\{"
helper "Record()" "${ret}Record\(\)\s*(const\s*)?\{"
helper "SetActive(Ref<GameObject>, bool)" "${ret}SetActive\((const\s+)?(engine::)?Ref<(engine::)?GameObject>&?\s*[A-Za-z_]*,\s*bool\s*[A-Za-z_]*\)\s*\{"
helper "Lower()" "${ret}Lower\((const\s+)?std::string&?\s*[A-Za-z_]*\)\s*\{"
helper "Gui()" "${ret}Gui\(\)\s*(const\s*)?\{"

# Members (indented declarations in headers) of a bare std::function type.
echo "bare std::function members (headers): $(grep -rhE --include='*.h' '^\s+std::function<.*>\s+[A-Za-z_][A-Za-z_0-9]*\s*(=[^=].*|\{\})?;' "${DIRS[@]}" | count)"

# Copied code: windows of W consecutive lines (spaces ignored; blank lines, comments, lines of
# only braces, includes, namespace and using lines skipped) that occur in more than one file.
copied_blocks() {
  find "${DIRS[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | xargs -0 awk -v W="$1" '
    FNR == 1 { n = 0 }
    {
      line = $0
      gsub(/[ \t]+/, "", line)
      if (line == "" || line ~ /^[{}();]*(\/\/.*)?$/ || line ~ /^(#include|#pragma|\/\/|namespace|using)/) next
      n++
      buf[n % W] = line
      if (n >= W) {
        key = ""
        for (k = n - W + 1; k <= n; k++) key = key "\n" buf[k % W]
        if (!((key, FILENAME) in seen)) {
          seen[key, FILENAME] = 1
          files[key]++
        }
      }
    }
    END {
      for (key in files) if (files[key] > 1) { blocks++; copies += files[key] }
      printf "%d-line blocks found in more than one file: %d (%d copies)\n", W, blocks, copies
    }'
}
copied_blocks 4
copied_blocks 8
