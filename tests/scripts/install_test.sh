#!/usr/bin/env bash
# The install as a user meets it: `cmake --install` into a scratch prefix, its
# desktop entry and icons, the prefix moved away as a whole, and the game played
# from there on its own assets. The assets' environment variable and --assets
# override the install's.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source_dir=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/milestones-install-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export XDG_DATA_HOME="$scratch/xdg"
unset DISPLAY WAYLAND_DISPLAY MILESTONES_ASSET_ROOT

cmake --install "$build" --prefix "$scratch/first place" >"$scratch/install.log" || {
  cat "$scratch/install.log"
  fail "cmake --install failed"
}
# The desktop entry starts the installed program by its full path (quoted: the
# prefix has a space) and passes the desktop entry rules; the icon is there at
# the sizes desktops ask for.
entry="$scratch/first place/share/applications/milestones.desktop"
[[ -f $entry ]] || fail "no desktop entry"
grep -qxF "Exec=\"$scratch/first place/bin/milestones\"" "$entry" || fail "the entry's Exec: $(grep ^Exec "$entry")"
grep -qx "Icon=milestones" "$entry" || fail "the entry names another icon"
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$entry" || fail "the desktop entry does not validate"
else
  echo "desktop-file-validate is not installed (scripts/deps.sh test installs it): the entry is not validated"
fi
for size in 48 128 256; do
  icon="$scratch/first place/share/icons/hicolor/${size}x${size}/apps/milestones.png"
  [[ -f $icon ]] || fail "no ${size}x${size} icon"
  # The PNG signature, then its header's width.
  [[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$icon is no PNG"
  width=$(od -An -tu4 --endian=big -j16 -N4 "$icon" | tr -d ' ')
  ((width == size)) || fail "$icon is $width pixels wide"
done

# Moved as a whole, it no longer sits where it was installed.
mkdir "$scratch/elsewhere"
mv "$scratch/first place" "$scratch/elsewhere/moved prefix"
prefix="$scratch/elsewhere/moved prefix"
game="$prefix/bin/milestones"
[[ -x $game ]] || fail "no $game"
[[ -f "$prefix/share/milestones/Assets/_Data/Levels/Level 01.asset" ]] || fail "no assets under share/milestones"

# It names its own assets as the default, and plays a level from them.
"$game" --help | grep -qF "(default $prefix/share/milestones;" || fail "--help names another default: $("$game" --help | grep -A1 -e --assets)"
out=$("$game" --data-dir "$scratch/data" --levels 1 --headless) || fail "the moved install did not play: $out"
[[ $out == *"     1  1 Dating          won"* && $out == *"Played 1 of 1 levels"* ]] || fail "the moved install played: $out"

# The window's libraries come with its module alone: the program loads none of
# them, so a headless play maps no display, sound or input library.
libraries=$(ldd "$game")
if grep -iE 'SDL|X11|xcb|wayland|pulse|asound|sndfile|libGL|EGL|dbus' <<<"$libraries"; then
  fail "the program itself loads the window's libraries (above)"
fi

# Its window module is installed with it and found from the moved place: with a
# display named where there is none, it is the module that says no window opens.
if [[ -f "$build/milestones-window.so" ]]; then
  [[ -f "$prefix/lib/milestones/milestones-window.so" ]] || fail "no window module under lib/milestones"
  err=$(DISPLAY=:1079 "$game" --data-dir "$scratch/data" 2>&1 >/dev/null) || fail "no headless play after no window: $err"
  [[ $err == *"milestones: no window ("* && $err != *"window module"* ]] ||
    fail "the moved install did not open its own window module: $err"
fi

# What it reads is its own copy, not the source tree: a level record broken in
# the copy (and whole in the source tree) stops it at once.
level="$prefix/share/milestones/Assets/_Data/Levels/Level 03.asset"
cp "$level" "$scratch/level.kept"
printf '{"levelType": "Wedd' >"$level"
set +e
err=$("$game" --data-dir "$scratch/data" --levels 1 --headless 2>&1 >/dev/null)
status=$?
set -e
((status == 1)) || fail "a broken installed level gave exit status $status"
[[ $err == *"Assets/_Data/Levels/Level 03.asset does not read"* ]] || fail "the broken level was not named: $err"

# The environment variable and --assets take the assets from elsewhere, --assets first.
MILESTONES_ASSET_ROOT="$source_dir" "$game" --data-dir "$scratch/data" --levels 1 --headless >/dev/null ||
  fail "MILESTONES_ASSET_ROOT did not override the installed assets"
MILESTONES_ASSET_ROOT="$scratch/nowhere" "$game" --assets "$source_dir" --data-dir "$scratch/data" --levels 1 \
  --headless >/dev/null || fail "--assets did not override MILESTONES_ASSET_ROOT"
cp "$scratch/level.kept" "$level"

# A program in the build folder still takes the source tree's assets.
"$build/milestones" --help | grep -qF "(default $source_dir;" || fail "the build folder's program does not name the source tree"
echo "install: the entry validates and the icons are there; a moved install plays on its own assets; the variable and --assets override them"
