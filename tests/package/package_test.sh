#!/bin/sh
# The Debian package as `make package` builds it: what it holds, what it
# depends on, and its desktop entry and metainfo checked by Debian's
# validators when they are installed.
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
         /usr/share/man/man1/klv3500ed.1.gz /usr/share/man/man1/klv3500-emulator.1.gz; do
  check "the package holds $f" grep -qx "$f" "$work/files"
done
check "the package holds the MIDI module, where the program looks for it" grep -qx /usr/lib/klv3500ed/klv3500ed-midi.so "$work/files"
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
  sh -c "grep -q 'MimeType=application/x-klv3500-project;' '$desktop' && grep -q 'type=\"application/x-klv3500-project\"' '$mime' && grep -q 'pattern=\"\\*.vlp\"' '$mime' && grep -q '^Exec=klv3500ed %f' '$desktop'"
check "the man pages read" sh -c "gzip -dc '$work/root/usr/share/man/man1/klv3500ed.1.gz' | grep -q 'EXIT STATUS'"
"$work/root/usr/bin/klv3500ed" --help >"$work/help" 2>&1
check "the packaged program runs its command line" grep -q -- '--export-syx' "$work/help"
if command -v readelf >/dev/null; then
  check "the program itself does not link RtMidi: its module does" \
    sh -c "! readelf -d '$work/root/usr/bin/klv3500ed' | grep -q rtmidi && readelf -d '$work/root/usr/lib/klv3500ed/klv3500ed-midi.so' | grep -q rtmidi"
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

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
