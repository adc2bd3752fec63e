#!/usr/bin/env bash
# `cmake --install` lays out a program folder that the desktop takes as any other application's: the
# icon in every size, an application entry that names the folder and its icon, and an AppStream
# description, each accepted by the freedesktop validators where they are installed.
set -euo pipefail
build=${1:?build folder}
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
prefixe="$dossier/Mes Programmes/Lumeno"
cmake --install "$build" --prefix "$prefixe" > /dev/null

echec=0
manque() { echo "missing: $1"; echec=1; }
for f in Lumeno LumenoMaj share/icons/hicolor/scalable/apps/lumeno.svg share/applications/lumeno.desktop \
         share/metainfo/fr.lumeno.lumeno.metainfo.xml; do
  [ -s "$prefixe/$f" ] || manque "$f"
done
for t in 16 24 32 48 64 128 256; do
  png="$prefixe/share/icons/hicolor/${t}x$t/apps/lumeno.png"
  [ -s "$png" ] || { manque "$png"; continue; }
  # A PNG of the right size: its IHDR gives width and height.
  taille=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$taille" = "${t}x$t" ] || { echo "$png is $taille"; echec=1; }
done

entree="$prefixe/share/applications/lumeno.desktop"
grep -qxF "Icon=$prefixe/share/icons/hicolor/scalable/apps/lumeno.svg" "$entree" || { echo "Icon= wrong:"; cat "$entree"; echec=1; }
grep -qxF "Path=$prefixe" "$entree" || { echo "Path= wrong"; echec=1; }
grep -qxF 'MimeType=image/jpeg;' "$entree" || { echo "MimeType= missing"; echec=1; }

if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$entree" || echec=1
else
  echo "desktop-file-validate is not installed: entry not validated"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$prefixe/share/metainfo/fr.lumeno.lumeno.metainfo.xml" || echec=1
else
  echo "appstreamcli is not installed: metainfo not validated"
fi
exit $echec
