#!/usr/bin/env bash
# The real program under a real window manager (openbox) on a 1280 × 800 screen (Xvfb):
#   - full screen by a double-click on the photo, a double-click again: the window is back at its
#     earlier size, its whole frame on the screen;
#   - a video item: the main window gets its width back when the video ends;
#   - the album and the statistics windows have their title bars on the screen.
# A screenshot of each step is kept in OUT_DIR. Skipped (exit 77) where the X tools are missing.
#   fenetre_openbox_test.sh BIN_DIR OUT_DIR SOURCE_DIR
set -u
bin=${1:?BIN_DIR}
out=${2:?OUT_DIR}
src=${3:?SOURCE_DIR}

for outil in Xvfb openbox xdotool xprop import convert gst-launch-1.0; do
  command -v "$outil" >/dev/null || { echo "skipped: $outil is not installed"; exit 77; }
done
for f in Lumeno Lumeno2.mdb; do
  [ -f "$bin/$f" ] || { echo "skipped: $bin/$f is not built"; exit 77; }
done

rm -rf "$out"
mkdir -p "$out/program" "$out/Photos/2010 Vacances"
cp "$bin/Lumeno" "$bin/LumenoMaj" "$bin/Lumeno2.mdb" "$out/program/"
[ -d "$bin/Compagnons" ] && cp -r "$bin/Compagnons" "$out/program/"

# Two photos and a short clip between them, in the order the slideshow shows them.
photos="$out/Photos/2010 Vacances"
convert -size 1600x1067 gradient:steelblue-black "$photos/2010-07-00001-Plage.jpg"
convert -size 1600x1067 gradient:orange-black "$photos/2010-07-00003-Dune.jpg"
gst-launch-1.0 -q videotestsrc num-buffers=45 ! video/x-raw,width=320,height=240,framerate=15/1 \
  ! jpegenc ! avimux ! filesink location="$photos/2010-07-00002-Clip.avi" >/dev/null 2>&1
"$src/scripts/demo-prepare" "$out/program" "$out/Photos" >/dev/null || { echo "demo-prepare failed"; exit 1; }

ecran=""
for n in $(seq 130 160); do [ -e "/tmp/.X$n-lock" ] || { ecran=$n; break; }; done
[ -n "$ecran" ] || { echo "skipped: no free display number"; exit 77; }
Xvfb ":$ecran" -screen 0 1280x800x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=":$ecran"
# The program draws on this X server, whatever platform the tests around it use.
export QT_QPA_PLATFORM=xcb
for _ in $(seq 150); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { kill $xvfb; echo "skipped: Xvfb did not start"; exit 77; }
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

journal_menu="$out/menu.txt"
( cd "$out/program" && LUMENO_JOURNAL_MENU="$journal_menu" exec ./Lumeno >"$out/program.log" 2>&1 ) &
programme=$!

fautes=0
pas=0
finir() {
  kill "$programme" 2>/dev/null
  kill "$wm" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap finir EXIT
cliche() {
  pas=$((pas + 1))
  import -window root "$out/$(printf %02d $pas)-$1.png" 2>/dev/null
}
echec() {
  echo "FAIL: $*"
  fautes=$((fautes + 1))
}

# The visible window of that exact title: its inner geometry and its frame extents.
fenetre() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1
}
attendre_fenetre() { # title seconds
  local w=""
  for _ in $(seq $(($2 * 10))); do
    w=$(fenetre "$1")
    [ -n "$w" ] && break
    sleep 0.1
  done
  echo "$w"
}
geometrie() { # window → "x y w h left right top bottom"
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [ -n "$extents" ] || extents="0,0,0,0"
  echo "$X $Y $WIDTH $HEIGHT ${extents//,/ }"
}
sur_ecran() { # window label: its whole frame on the 1280 × 800 screen
  local g
  read -r -a g <<<"$(geometrie "$1")"
  local gauche=$((g[0] - g[4])) haut=$((g[1] - g[6])) droite=$((g[0] + g[2] + g[5])) bas=$((g[1] + g[3] + g[7]))
  if [ $gauche -lt 0 ] || [ $haut -lt 0 ] || [ $droite -gt 1280 ] || [ $bas -gt 800 ]; then
    echec "$2: frame at $gauche,$haut to $droite,$bas leaves the 1280x800 screen"
  fi
}

principale=$(attendre_fenetre Lumeno 40)
[ -n "$principale" ] || { echo "FAIL: the main window never showed"; cat "$out/program.log"; exit 1; }
sleep 3
cliche depart
sur_ecran "$principale" "start"
read -r -a avant <<<"$(geometrie "$principale")"

# Full screen by a double-click on the photo, then a window again.
centre_x=$((avant[0] + avant[2] / 2))
centre_y=$((avant[1] + avant[3] / 3))
xdotool mousemove "$centre_x" "$centre_y" click --repeat 2 --delay 100 1
# A loaded machine takes its time to change the window: wait for the size, up to 10 s.
attendre_taille() { # window test-on-"x y w h" seconds
  local g
  for _ in $(seq $(($3 * 10))); do
    read -r -a g <<<"$(geometrie "$1")"
    eval "$2" && break
    sleep 0.1
  done
}
attendre_taille "$principale" '[ "${g[2]}" -ge 1270 ] && [ "${g[3]}" -ge 790 ]' 10
sleep 0.5
cliche plein-ecran
read -r -a plein <<<"$(geometrie "$principale")"
[ "${plein[2]}" -ge 1270 ] && [ "${plein[3]}" -ge 790 ] || echec "full screen: ${plein[2]}x${plein[3]}"
xdotool mousemove 640 300 click --repeat 2 --delay 100 1
sleep 0.5
principale=$(attendre_fenetre Lumeno 5)
attendre_taille "$principale" '[ "${g[2]}" = "${avant[2]}" ] && [ "${g[3]}" = "${avant[3]}" ]' 10
sleep 0.5
cliche fenetre
read -r -a apres <<<"$(geometrie "$principale")"
[ "${apres[2]}" = "${avant[2]}" ] && [ "${apres[3]}" = "${avant[3]}" ] ||
  echec "back from full screen: ${apres[2]}x${apres[3]} instead of ${avant[2]}x${avant[3]}"
sur_ecran "$principale" "back from full screen"

# The clip: steps with the step button's key until the player shows, then its end.
largeur=${apres[2]}
lecteur=""
for _ in 1 2 3 4; do
  xdotool windowactivate --sync "$principale" key Return 2>/dev/null
  lecteur=$(attendre_fenetre "Lumeno Vidéo" 3)
  [ -n "$lecteur" ] && break
done
if [ -z "$lecteur" ]; then
  echec "the clip never played"
else
  cliche video
  sur_ecran "$lecteur" "video player"
  for _ in $(seq 150); do [ -z "$(fenetre "Lumeno Vidéo")" ] && break; sleep 0.1; done
  sleep 1
  principale=$(attendre_fenetre Lumeno 5)
  attendre_taille "$principale" '[ "${g[2]}" = "$largeur" ]' 10
  cliche apres-video
  read -r -a video <<<"$(geometrie "$principale")"
  [ "${video[2]}" = "$largeur" ] || echec "after the video the window is ${video[2]} wide instead of $largeur"
  sur_ecran "$principale" "after the video"
fi

# The album from the pop-up menu, a window of the same title: its title bar on the screen. Its
# "Annuler" (Alt+A) gives the main window back.
visible() { xdotool search --onlyvisible --name '^Lumeno$' 2>/dev/null | grep -qx "$1"; }
# The pop-up menu's entries have no shortcut letter: the arrow keys walk them. The program writes the
# entries they reach to a file each time the menu opens (LUMENO_JOURNAL_MENU); the entry is found
# there by its name, so a new entry elsewhere in the menu changes nothing here.
menu() { # window, name of the entry
  local g rang
  read -r -a g <<<"$(geometrie "$1")"
  rm -f "$journal_menu"
  xdotool mousemove $((g[0] + g[2] / 2)) $((g[1] + g[3] / 3)) click 3
  for _ in $(seq 50); do [ -s "$journal_menu" ] && break; sleep 0.1; done
  sleep 0.3
  rang=$(cut -f1 "$journal_menu" 2>/dev/null | grep -nx "$2" | cut -d: -f1)
  if [ -z "$rang" ]; then
    echec "the pop-up menu has no entry $2 (entries: $(cut -f1 "$journal_menu" 2>/dev/null | tr '\n' ' '))"
    xdotool key Escape
    return 1
  fi
  xdotool key --delay 40 $(for _ in $(seq "$rang"); do printf 'Down '; done) Return
}
menu "$principale" Mini_Album_Passage
album=""
for _ in $(seq 50); do
  album=$(xdotool search --onlyvisible --name '^Lumeno$' 2>/dev/null | grep -vx "$principale" | tail -1)
  [ -n "$album" ] && break
  sleep 0.1
done
sleep 2
cliche album
if [ -z "$album" ]; then
  echec "the album never showed"
else
  sur_ecran "$album" "album"
  xdotool windowactivate --sync "$album" key alt+a 2>/dev/null
  for _ in $(seq 50); do visible "$principale" && break; sleep 0.1; done
  visible "$principale" || echec "the main window did not come back from the album"
fi
sleep 1

# The statistics from the pop-up menu: its title bar on the screen.
menu "$principale" OuvreStatistiques2
statistiques=$(attendre_fenetre "Lumeno - Statistiques." 8)
cliche statistiques
if [ -z "$statistiques" ]; then
  echec "the statistics window never showed"
else
  sur_ecran "$statistiques" "statistics"
fi

if ! kill -0 "$programme" 2>/dev/null; then
  echec "the program ended during the steps"
  cat "$out/program.log"
fi
echo "screenshots: $out"
[ $fautes -eq 0 ]
