#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format makes of it with the project's
# .clang-format; lists the places. Run clang-format -i on the files it names to mend them.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
clang_format=${CLANG_FORMAT:-clang-format}
find src tests fuzz bench -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 "$clang_format" --dry-run -Werror
