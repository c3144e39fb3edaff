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
for lib in libqt6widgets6 libevdev2 libudev1 libx11-6 libxtst6 libxcb-xinput0 fonts-ipafont-gothic; do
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
# Without a desktop the installed program says what it needs, and names no
# script of the source tree, which an installed user does not have.
status=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/kelvaro" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "without a display the program exits with $status"
[[ $message == *"needs a graphical desktop"* ]] || fail "without a display it says: $message"
[[ $message != *"scripts/"* ]] || fail "the installed program points to the source tree: $message"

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

doc=$usr/share/doc/kelvaro
for file in copyright changelog.gz README.md guide.md main-window.png; do
  [ -f "$doc/$file" ] || fail "no $file in usr/share/doc/kelvaro"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
  fail "the copyright file is not in the machine-readable format"
# Every picture the guide shows is there beside it.
for picture in $(grep -o '([a-z-]*\.png)' "$doc/guide.md" | tr -d '()'); do
  [ -f "$doc/$picture" ] || fail "the guide shows $picture, which is not installed"
done

# The manual page renders without a warning and names the options.
manual=$usr/share/man/man1/kelvaro.1.gz
[ -f "$manual" ] || fail "no manual page usr/share/man/man1/kelvaro.1.gz"
warnings=$(zcat "$manual" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "the manual page warns: $warnings"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" 2>&1)
for word in --games-folder --version config.dat 'EXIT STATUS' guide.md; do
  [[ $page == *"$word"* ]] || fail "the manual page does not mention $word"
done

# Debian's own check of the package: no error may remain.
lintian_log=$scratch/lintian.log
lintian --allow-root --tag-display-limit 0 "$deb" >"$lintian_log" 2>&1 || true
cat "$lintian_log"
if grep -q '^E: ' "$lintian_log"; then fail "lintian found errors"; fi
echo "check-deb: program, menu entry, icons, udev rule, manual page and documents in place; lintian: no error"
