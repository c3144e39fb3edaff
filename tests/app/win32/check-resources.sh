#!/usr/bin/env bash
# kelvaro.exe carries what Windows reads from a program's resources: the
# manifest (common controls 6, the user's rights, the supported systems, dpi
# awareness per monitor), the
# icon, and version information naming the project's version.
# check-resources.sh KELVARO_EXE VERSION
set -euo pipefail
exe=$1
version=$2
resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc)

fail() {
  echo "check-resources: $*" >&2
  exit 1
}

grep -q 'RT_MANIFEST' <<<"$resources" || fail "no manifest"
for needed in 'Microsoft.Windows.Common-Controls' 'version=""6.0.0.0""' \
  'level=""asInvoker""' '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a' 'PerMonitorV2' 'true/pm'; do
  grep -qF "$needed" <<<"$resources" || fail "the manifest lacks $needed"
done
grep -q 'RT_GROUP_ICON' <<<"$resources" || fail "no icon"
[ "$(grep -c 'RT_ICON' <<<"$resources")" -ge 6 ] || fail "fewer than six icon sizes"
grep -q 'VERSIONINFO' <<<"$resources" || fail "no version information"
grep -qF "VALUE \"FileVersion\", \"$version\"" <<<"$resources" || fail "the version is not $version"
grep -qF "FILEVERSION ${version//./,},0" <<<"$resources" ||
  grep -qF "FILEVERSION ${version//./, }, 0" <<<"$resources" || fail "the file version is not $version"
echo "check-resources: manifest, icon and version $version in $(basename "$exe")"
