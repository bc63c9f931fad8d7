#!/usr/bin/env bash
# Installs the build into a staging folder, as the package does, and checks what the desktop reads of each game:
# its menu entry, its metainfo and its icon in every size. BUILD SIZES GAMES...
set -euo pipefail
build=$1 sizes=$2
shift 2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
share=$stage/usr/share
status=0
fail() { echo "$*"; status=1; }

# A PNG's width and height are the two big-endian words after its signature and the header's length and name.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }

for game in "$@"; do
  id=qavo-$game
  entry=$share/applications/$id.desktop
  [ -f "$entry" ] || { fail "$game: no desktop entry"; continue; }
  desktop-file-validate "$entry" || fail "$game: desktop-file-validate rejects $id.desktop"
  # What starts the game and what the window manager matches its window with.
  for line in "Exec=qavo $game" "Icon=$id" "StartupWMClass=$id"; do
    grep -qx "$line" "$entry" || fail "$game: $id.desktop lacks $line"
  done
  # Every Cyrillic letter starts with one of these bytes in UTF-8.
  for key in Name Comment; do
    LC_ALL=C grep -q $'^'$key$'\\[ru\\]=.*[\xD0\xD1]' "$entry" || fail "$game: no $key in Russian"
  done

  metainfo=$share/metainfo/qavo.game.$game.metainfo.xml
  if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null ||
      fail "$game: $(appstreamcli validate --no-net --pedantic "$metainfo")"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "$game: metainfo launches no $id"
  else
    fail "$game: no metainfo"
  fi

  [ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "$game: no scalable icon"
  for side in $sizes; do
    icon=$share/icons/hicolor/${side}x$side/apps/$id.png
    if [ -f "$icon" ]; then
      [ "$(png_size "$icon")" = "${side}x$side" ] || fail "$game: $icon is $(png_size "$icon")"
    else
      fail "$game: no icon of $side pixels"
    fi
  done
done
[ -f "$share/man/man6/qavo.6" ] || fail "no manual page"
[ -x "$stage/usr/bin/qavo" ] || fail "no program"
exit $status
