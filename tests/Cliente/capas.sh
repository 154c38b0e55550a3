#!/usr/bin/env bash
# The program's folders as layers, each including only from those before it:
# a folder includes headers (in either spelling, <…> or "…") and links
# libraries only from its own folder or from the layers before it, so that
# no two folders depend on each other.
set -u
cd "$1/Cliente" || exit 2
capas=("servicios" "ventanas" "binding" "printing" "declarants" "selfassessment production" "shell")

# The folder that defines each of the program's libraries.
declare -A carpetaDe
for carpeta in ${capas[*]}; do
  while IFS= read -r biblioteca; do
    carpetaDe[$biblioteca]=$carpeta
  done < <(find "$carpeta" -name CMakeLists.txt -exec cat {} + | tr '\n' ' ' |
           grep -oE 'add_library\([[:space:]]*[A-Za-z0-9_]+' | sed -E 's/add_library\([[:space:]]*//')
done

fallos=0
# Says so when `carpeta` depends on `destino`, a folder not before it.
comprobar() {
  local carpeta=$1 destino=$2 que=$3
  [ "$destino" = "$carpeta" ] && return
  [[ "$permitidas" == *" $destino "* ]] && return
  echo "$carpeta depends on $destino, a layer not before it: $que"
  fallos=1
}

for ((i = 0; i < ${#capas[@]}; i++)); do
  permitidas=" ${capas[*]:0:i} "
  for carpeta in ${capas[i]}; do
    while IFS= read -r linea; do
      destino=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*[<"]([^/">]+)\/.*/\1/' <<<"${linea#*:*:}")
      [ -d "$destino" ] && comprobar "$carpeta" "$destino" "$linea"
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^/">]+/' --include='*.h' --include='*.cpp' "$carpeta")
    while IFS= read -r llamada; do
      for biblioteca in $(sed -E 's/target_link_libraries\(|\)//g' <<<"$llamada"); do
        destino=${carpetaDe[$biblioteca]:-}
        [ -n "$destino" ] && comprobar "$carpeta" "$destino" "$llamada"
      done
    done < <(find "$carpeta" -name CMakeLists.txt -exec cat {} + | tr '\n' ' ' |
             grep -oE 'target_link_libraries\([^)]*\)' | tr -s ' ')
  done
done
exit "$fallos"
