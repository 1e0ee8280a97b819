#!/usr/bin/env bash
# Fails when the screen framework reaches up into the app: no file under src/view may include
# a header of src/suite. The app hands the framework what it needs instead (colours, look-ups,
# tables) through the framework's own types.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
if hits=$(grep -rn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]suite/' src/view); then
  echo "$hits" >&2
  echo "src/view includes headers of src/suite; hand the screen framework what it needs instead." >&2
  exit 1
fi
