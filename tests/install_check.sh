#!/bin/bash
# Installs the build tree into a temporary prefix and checks what lands
# there: exactly the programs, the desktop file, the metainfo file and the
# icon, named alike and valid for desktop-file-validate and appstreamcli
# (offline; warnings fail like errors). The installed tools must run.
#
#   tests/install_check.sh CMAKE BUILD_DIR APP_ID BINDIR DATADIR
set -euo pipefail

cmake=$1 build=$2 id=$3 bindir=$4 datadir=$5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" || {
  cat "$tmp/install.log" >&2
  exit 1
}

desktop=$datadir/applications/$id.desktop
metainfo=$datadir/metainfo/$id.metainfo.xml
icon=$datadir/icons/hicolor/scalable/apps/$id.svg
expected=$(printf '%s\n' "$bindir/kicksight" "$bindir/kicksight-driver" "$bindir/kicksight-make-demo" "$bindir/kicksight-cli" \
  "$desktop" "$metainfo" "$icon" | sort)
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [ "$actual" != "$expected" ]; then
  fail "installed files differ from the expected ones:"
  diff <(echo "$expected") <(echo "$actual") >&2 || true
fi
for program in kicksight kicksight-driver kicksight-make-demo kicksight-cli; do
  [ -x "$prefix/$bindir/$program" ] || fail "$bindir/$program is not executable"
done
[ -f "$prefix/$desktop" ] && [ -f "$prefix/$metainfo" ] && [ -f "$prefix/$icon" ] || {
  echo "FAIL: the desktop files are missing; nothing more to check" >&2
  exit 1
}

# One id throughout: the icon the desktop file names, the program it starts,
# the desktop file and id the metainfo names.
value() { sed -n "s/^$1=//p" "$prefix/$desktop" | head -n 1; }
[ "$(value Icon)" = "$id" ] || fail "Icon=$(value Icon), expected $id"
exec_program=$(value Exec)
exec_program=${exec_program%% *}
[ -x "$prefix/$bindir/$exec_program" ] || fail "Exec=$exec_program is no installed program"
grep -q "<id>$id</id>" "$prefix/$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q '<svg' "$prefix/$icon" || fail "$icon is no SVG"

# desktop-file-validate exits 0 on warnings: read its words too (hints pass).
if ! out=$(desktop-file-validate "$prefix/$desktop" 2>&1) || grep -qE '(error|warning):' <<<"$out"; then
  fail "desktop-file-validate:"
  echo "$out" >&2
fi
# --strict fails on warnings and infos; pedantic remarks pass. The tree
# check also finds the desktop file the metainfo launches.
if ! out=$(appstreamcli validate --no-net --strict "$prefix/$metainfo" 2>&1); then
  fail "appstreamcli validate:"
  echo "$out" >&2
fi
if ! out=$(appstreamcli validate-tree --no-net --strict "$prefix" 2>&1); then
  fail "appstreamcli validate-tree:"
  echo "$out" >&2
fi

# The installed tools work from their new place.
if "$prefix/$bindir/kicksight-make-demo" "$tmp/demo" >"$tmp/demo.log" 2>&1 && [ -d "$tmp/demo/Data" ]; then
  out=$(echo "dump caption" | "$prefix/$bindir/kicksight-driver" --root "$tmp/demo" - 2>&1) ||
    fail "the installed driver failed: $out"
  grep -q '^caption: Kicksight' <<<"$out" || fail "the installed driver printed: $out"
  out=$("$prefix/$bindir/kicksight-cli" --root "$tmp/demo" backtest --engine base --from 1990 --to 2100 2>&1) ||
    fail "the installed kicksight-cli failed: $out"
  grep -q '^all n=' <<<"$out" || fail "the installed kicksight-cli printed: $out"
else
  fail "the installed kicksight-make-demo failed: $(cat "$tmp/demo.log")"
fi

if [ "$failed" -ne 0 ]; then exit 1; fi
echo "install check: $(wc -l <<<"$expected") files installed and valid"
