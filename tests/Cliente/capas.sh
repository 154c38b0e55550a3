#!/usr/bin/env bash
# The program's folders as layers: a folder includes only from its own layer's
# folder or from the layers above it, so that no two folders include each other.
set -u
cd "$1/Cliente" || exit 2
capas=("servicios" "ventanas" "binding" "printing" "declarants" "selfassessment production" "shell")
fallos=0
for ((i = 0; i < ${#capas[@]}; i++)); do
  permitidas=" ${capas[*]:0:i} "
  for carpeta in ${capas[i]}; do
    while IFS= read -r linea; do
      destino=$(sed -E 's/.*#include "([^/]+)\/.*/\1/' <<<"${linea#*:}")
      [ -d "$destino" ] || continue
      [ "$destino" = "$carpeta" ] && continue
      [[ "$permitidas" == *" $destino "* ]] && continue
      echo "$carpeta includes from a layer above it: $linea"
      fallos=1
    done < <(grep -rnE '#include "[^"]+/' --include='*.h' --include='*.cpp' "$carpeta")
  done
done
exit "$fallos"
