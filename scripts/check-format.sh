#!/usr/bin/env bash
# Checks that the C++ sources are formatted as .clang-format says (clang-format 14).
#   scripts/check-format.sh          every C++ file of the tree (tracked, or new and not ignored)
#   scripts/check-format.sh BASE     only those that differ from the commit BASE (main, HEAD~3),
#                                    uncommitted changes included
# QUILLON_FORMAT_BASE stands in for BASE. Exits 1 naming every file that is not formatted; run
# `clang-format -i FILE` on it. A table kept readable by hand is fenced with
# `// clang-format off` and `// clang-format on`.
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-${QUILLON_FORMAT_BASE:-}}
command -v clang-format >/dev/null || {
  echo "check-format: clang-format not found (scripts/install-deps.sh installs it)" >&2
  exit 1
}
patterns=('*.cpp' '*.h')
if [[ -n "$base" ]]; then
  files=$(git diff --name-only --diff-filter=d "$base" -- "${patterns[@]}"
    git ls-files --others --exclude-standard -- "${patterns[@]}")
else
  files=$(git ls-files --cached --others --exclude-standard -- "${patterns[@]}")
fi
# One clang-format for all of them; it names every file that differs in its diagnostics.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
rc=0
sort -u <<<"$files" | while IFS= read -r f; do
  [[ -n "$f" && -f "$f" ]] && printf '%s\0' "$f"
done | xargs -0 -r clang-format --dry-run --Werror >"$out" 2>&1 || rc=$?
mapfile -t unformatted < <(
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' "$out" | sort -u)
if ((${#unformatted[@]})); then
  echo "check-format: not formatted as .clang-format says (clang-format -i FILE mends it):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
if ((rc != 0)); then
  head -n 20 "$out" >&2
  echo "check-format: clang-format failed" >&2
  exit 1
fi
