#!/usr/bin/env bash
# Fails on an include that reaches up a layer (Engine/Core, the rest of Engine, Platform, Scripts, Content, App, and
# then Tools, which nothing of the game may use, and Tests, which nothing else may use), and on a header of SDL, GL,
# Bullet, FreeType, SQLite, JSON or glTF in a public header of the game: only those of the private Detail and Backend
# folders may include them.
# usage: Tests/Layers.sh [REPOSITORY]
set -euo pipefail
cd "${1:-$(dirname "$(readlink -f "$0")")/..}"

rank() {
    case $1 in
    Engine/Core/*) echo 0 ;;
    Engine/*) echo 1 ;;
    Platform/*) echo 2 ;;
    Scripts/*) echo 3 ;;
    Content/*) echo 4 ;;
    App/*) echo 5 ;;
    Tools/*) echo 6 ;;
    *) echo 7 ;;
    esac
}

sources=$(git ls-files 'Engine/*' 'Platform/*' 'Scripts/*' 'Content/*' 'App/*' 'Tools/*' | grep -E '\.(h|cpp)$')
[[ -n $sources ]] || { echo "No sources found under $PWD" >&2; exit 1; }

faults=0
while IFS=: read -r file line included; do
    if (($(rank "$included") > $(rank "$file"))); then
        echo "$file:$line: includes $included, which is in a layer above it"
        faults=$((faults + 1))
    fi
done < <(xargs grep -nE '^\s*#\s*include\s*"' <<<"$sources" | sed -E 's/^([^:]*):([0-9]+):.*"(.*)".*/\1:\2:\3/')

outside='^\s*#\s*include\s*<(SDL|GLES|EGL|GL/|bullet|btBullet|Bullet|LinearMath|ft2build|freetype|sqlite3|nlohmann|tiny_gltf)'
while IFS= read -r found; do
    echo "$found: a third-party header in a public one"
    faults=$((faults + 1))
done < <(grep -E '\.h$' <<<"$sources" | grep -vE '^(App|Tools)/|/(Detail|Backend)/' | xargs grep -nE "$outside" || true)

((faults == 0)) || { echo "$faults includes break the layers" >&2; exit 1; }
