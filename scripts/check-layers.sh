#!/usr/bin/env bash
# Fails when a file under src/ includes a project header by a bare name, or one
# of a layer it may not use: each folder may name only itself and the folders
# below it. Qt's Gui and Widgets stay out of the layers that are Qt Core only.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [db]="db"
  [text]="text"
  [depreciation]="depreciation"
  [spreadsheet]="spreadsheet db text"
  [dataview/core]="dataview/core db text"
  [model]="model dataview/core db text depreciation"
  [register]="register model dataview/core db text"
  [assetimport]="assetimport spreadsheet model dataview/core db text"
  [ui]="ui"
  [dataview/widgets]="dataview/widgets dataview/core db text ui"
  [frame]="frame ui"
  [app]="*"
)
for group in src/windows/*/; do
  group=${group#src/}; group=${group%/}
  allowed[$group]="$group dataview/widgets dataview/core model ui db text depreciation"
done
# The asset windows are built on the maintenance group's list window.
allowed[windows/assets]+=" windows/maintenance assetimport spreadsheet"
# The report windows and the schedule show the charts of their figures.
allowed[windows/reports]+=" windows/charts"
allowed[windows/schedule]+=" windows/charts"
core_only="db text depreciation spreadsheet dataview/core model register assetimport"

status=0
while IFS= read -r file; do
  rel=${file#src/}
  layer=""
  for candidate in "${!allowed[@]}"; do
    if [[ $rel == "$candidate"/* && ${#candidate} -gt ${#layer} ]]; then layer=$candidate; fi
  done
  if [ -z "$layer" ]; then
    echo "$file: in no layer"; status=1; continue
  fi
  while IFS= read -r included; do
    if [[ $included != */* ]]; then
      echo "$file: \"$included\" does not name its folder"; status=1; continue
    fi
    [ "${allowed[$layer]}" = "*" ] && continue
    folder=$(dirname "$included")
    ok=0
    for target in ${allowed[$layer]}; do
      if [[ $folder == "$target" || $folder == "$target"/* ]]; then ok=1; fi
    done
    if [ $ok -eq 0 ]; then echo "$file: $layer may not include \"$included\""; status=1; fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file" | grep -v '\.moc$' || true)
  if [[ " $core_only " == *" $layer "* ]] && grep -Eq '#include <(QtGui|QtWidgets|QWidget|QApplication|QGuiApplication|QColor|QFont|QPixmap|QPainter)' "$file"; then
    echo "$file: $layer is Qt Core only"; status=1
  fi
done < <(find src -name '*.h' -o -name '*.cpp' | sort)
exit $status
