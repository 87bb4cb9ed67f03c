#!/bin/sh
# SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as `make package` builds it: what it holds, what it
# depends on, and the package, its desktop entry and metainfo checked by
# Debian's checkers when they are installed (lintian, desktop-file-validate,
# appstreamcli).
#   package_test.sh BUILD_DIR
set -u
build=$1
command -v dpkg-deb >/dev/null || { echo "dpkg-deb is not installed: skipped"; exit 77; }
command -v cpack >/dev/null || { echo "cpack is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() { # description, command...
  what=$1
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $what"; fi
}

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/klv3500ed_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "no package was made"; cat "$work/cpack.log"; exit 1; }
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's#^\./#/#' >"$work/files"

for f in /usr/bin/klv3500ed /usr/bin/klv3500-emulator \
         /usr/share/applications/klv3500ed.desktop \
         /usr/share/icons/hicolor/scalable/apps/klv3500ed.svg \
         /usr/share/mime/packages/klv3500ed.xml \
         /usr/share/metainfo/example.orvo.klv3500ed.metainfo.xml \
         /usr/share/klv3500ed/screenshots/main.png \
         /usr/share/klv3500ed/OnLineHelp/index.html \
         /usr/share/man/man1/klv3500ed.1.gz /usr/share/man/man1/klv3500-emulator.1.gz \
         /usr/share/doc/klv3500ed/copyright /usr/share/doc/klv3500ed/changelog.gz; do
  check "the package holds $f" grep -qx "$f" "$work/files"
done
# In a folder of its own under the architecture's library folder (the program
# loads it by path; it is no library of the linker's path).
module=$(grep -E '^/usr/lib/[^/]+/klv3500ed/klv3500ed-midi\.so$' "$work/files")
check "the package holds the MIDI module in a private folder: ${module:-none}" test -n "$module"
check "the package runs no maintainer script (no ldconfig for a private module)" \
  sh -c "! dpkg-deb -I '$deb' | grep -Eq 'postinst|postrm|preinst|prerm|triggers'"
check "no test program or review tool is packaged" sh -c "! grep -E '_test|klv_shots|fuzz_' '$work/files'"

depends=$(dpkg-deb -f "$deb" Depends)
check "it depends on Qt's platform plugins: $depends" sh -c "echo '$depends' | grep -q qt6-qpa-plugins"
check "it depends on Qt's translations, for its dialogs in Japanese: $depends" \
  sh -c "echo '$depends' | grep -q qt6-translations-l10n"
check "it depends on the libraries it links: $depends" sh -c "echo '$depends' | grep -q libqt6widgets6 && echo '$depends' | grep -q librtmidi"

dpkg-deb -x "$deb" "$work/root"
desktop=$work/root/usr/share/applications/klv3500ed.desktop
mime=$work/root/usr/share/mime/packages/klv3500ed.xml
check "the desktop entry opens the project type the MIME file defines" \
  sh -c "grep -q 'MimeType=application/x-klv3500-project;' '$desktop' && grep -q 'type=\"application/x-klv3500-project\"' '$mime' && grep -q 'pattern=\"\\*.vlp\"' '$mime' && grep -q '^Exec=klv3500ed %F$' '$desktop'"
version=$(dpkg-deb -f "$deb" Version)
check "the changelog's first entry is this version ($version)" \
  sh -c "gzip -dc '$work/root/usr/share/doc/klv3500ed/changelog.gz' | head -n 1 | grep -q '^klv3500ed ($version) '"
copyright=$work/root/usr/share/doc/klv3500ed/copyright
check "the copyright file is machine-readable and names the GPL, version 3 or later" \
  sh -c "head -n 1 '$copyright' | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' && grep -qx 'License: GPL-3+' '$copyright'"
check "the metainfo states the same licence" grep -q '<project_license>GPL-3.0-or-later</project_license>' \
  "$work/root/usr/share/metainfo/example.orvo.klv3500ed.metainfo.xml"
check "the man pages read" sh -c "gzip -dc '$work/root/usr/share/man/man1/klv3500ed.1.gz' | grep -q 'EXIT STATUS'"
"$work/root/usr/bin/klv3500ed" --help >"$work/help" 2>&1
check "the packaged program runs its command line" grep -q -- '--export-syx' "$work/help"
if command -v readelf >/dev/null; then
  check "the program itself does not link RtMidi: its module does" \
    sh -c "! readelf -d '$work/root/usr/bin/klv3500ed' | grep -q rtmidi && readelf -d '$work/root$module' | grep -q rtmidi"
fi
"$work/root/usr/bin/klv3500ed" --list-ports >"$work/ports" 2>&1
check "the packaged program loads its MIDI module" sh -c "grep -q 'KLV-3500 (built-in)' '$work/ports' && ! grep -q 'not available' '$work/ports'"

if command -v desktop-file-validate >/dev/null; then
  check "desktop-file-validate" desktop-file-validate "$desktop"
else
  echo "desktop-file-validate is not installed: the desktop entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
  check "appstreamcli validate" appstreamcli validate --no-net "$work/root/usr/share/metainfo/example.orvo.klv3500ed.metainfo.xml"
else
  echo "appstreamcli is not installed: the metainfo is not validated"
fi

# Debian's own checker with its default profile: no error and no warning.
if command -v lintian >/dev/null; then
  lintian "$deb" >"$work/lintian" 2>&1
  # The check prints what it found.
  check "lintian reports no error and no warning" sh -c "! grep -E '^[EW]: ' '$work/lintian'"
else
  echo "lintian is not installed: the package is not checked by Debian's rules"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
