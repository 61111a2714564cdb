#!/bin/bash
# Fails when a folder includes a header of a layer above it. Each layer
# names the folders it may include from; the libraries link the same way.
#   layering.sh SOURCE_DIR
set -uo pipefail
cd "${1:-.}"

domain="core store matches stats model forecast records import season edit"
declare -A allowed=(
  [src/core]="core"
  [src/store]="core store"
  [src/matches]="core store matches"
  [src/model]="core model"
  [src/stats]="$domain"
  [src/forecast]="$domain"
  [src/records]="$domain"
  [src/import]="$domain"
  [src/season]="$domain"
  [src/edit]="$domain"
  [src/demo]="$domain demo"
  [src/cli]="$domain cli"
  [src/ui]="$domain ui"
  [src/driver]="$domain ui driver"
  [src/gui]="$domain ui gui"
)

bad=0
for dir in "${!allowed[@]}"; do
  [ -d "$dir" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    inc=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$rest")
    top=${inc%%/*}
    [ "$top" = "$inc" ] && continue  # a header beside the file
    ok=0
    for a in ${allowed[$dir]}; do [ "$a" = "$top" ] && ok=1; done
    if [ $ok = 0 ]; then
      echo "$file includes \"$inc\": ${dir#src/} may include only from: ${allowed[$dir]}"
      bad=1
    fi
  done < <(grep -rnE '^\s*#\s*include\s+"' "$dir" --include='*.h' --include='*.cpp' | sed -E 's/^([^:]+):[0-9]+:/\1:/')
done
# The window does no storage work of its own: of store/ it includes only
# the data root and the settings; files are read and written through the
# subsystems' functions.
ui_store_allowed="store/DataRoot.h store/Settings.h"
if [ -d src/ui ]; then
  while IFS= read -r hit; do
    file=${hit%%:*}
    inc=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${hit#*:}")
    case " $ui_store_allowed " in *" $inc "*) continue ;; esac
    echo "$file includes \"$inc\": the window may include from store/ only $ui_store_allowed"
    bad=1
  done < <(grep -rnE '^\s*#\s*include\s+"store/' src/ui --include='*.h' --include='*.cpp' | sed -E 's/^([^:]+):[0-9]+:/\1:/')
fi
# Programs and tests use the libraries; no library uses them.
while IFS= read -r hit; do
  echo "$hit: a library includes a program's or test's file"
  bad=1
done < <(grep -rnE '#include "(\.\./)+(app|tools|tests|bench|fuzz)/' src)
# Every file the program writes passes the write gate: the atomic write
# and the journal are the gate's own mechanism, called nowhere else.
while IFS= read -r hit; do
  echo "$hit: writes past the write gate (use GateWrite / GateWriteTogether)"
  bad=1
done < <(grep -rnE '(^|[^A-Za-z_])(WriteFileAtomic|WriteTogether)[[:space:]]*\(' src \
           --include='*.h' --include='*.cpp' |
         grep -vE '^src/store/(TextFile|Journal|WriteGate)\.(h|cpp):')
if [ $bad = 0 ]; then echo "layering: every include points down"; fi
exit $bad
