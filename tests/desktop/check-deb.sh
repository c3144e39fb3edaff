#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a scratch root
# and checks that the program, its menu entry, its icons and the udev rule are
# where the desktop looks for them: check-deb.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "check-deb: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/package/kelvaro_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one kelvaro_*.deb, got: ${debs[*]}"
deb=${debs[0]}
echo "check-deb: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libsdl2-2.0-0 libx11-6 libxtst6 fonts-ipafont-gothic; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

root=$scratch/root
dpkg -x "$deb" "$root"
usr=$root/usr

[ -x "$usr/bin/kelvaro" ] || fail "no executable usr/bin/kelvaro"
# Answers without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/kelvaro" --version)
[[ $version == "kelvaro $(dpkg-deb -f "$deb" Version)" ]] || fail "--version says: $version"
env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/kelvaro" --help | grep -q -- '--games-folder' ||
  fail "--help does not name --games-folder"

entry=$usr/share/applications/kelvaro.desktop
[ -f "$entry" ] || fail "no menu entry usr/share/applications/kelvaro.desktop"
desktop-file-validate "$entry" || fail "the menu entry does not validate"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$usr/bin/${exec_line%% *}" ] || fail "Exec names no installed program: $exec_line"
icon=$(sed -n 's/^Icon=//p' "$entry")

# PNG width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for size in 16 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
done
grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon"

grep -q 'ID_INPUT_JOYSTICK' "$usr/share/doc/kelvaro/70-kelvaro-pads.rules" || fail "no udev rule"
echo "check-deb: program, menu entry, icons and udev rule in place"
