#!/usr/bin/env bash
# Fails when a C++ file of the project differs from the style of .clang-format;
# `scripts/check-format.sh --fix` rewrites the files instead. The check also holds the layers
# (scripts/check-layers.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/jrv-format.$$; then
  grep -m 20 'error:' /tmp/jrv-format.$$ >&2 || true
  rm -f /tmp/jrv-format.$$
  echo "Some files differ from .clang-format; scripts/check-format.sh --fix rewrites them." >&2
  exit 1
fi
rm -f /tmp/jrv-format.$$
bash "$root/scripts/check-layers.sh"
