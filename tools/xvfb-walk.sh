#!/usr/bin/env bash
# Walks the project program as a user would, on a virtual X display, and takes screenshots:
#   tools/xvfb-walk.sh <build folder> <screenshot folder>
# The launcher's button starts the project program; a project is made through the new-project
# dialog and its sheet double-clicked (the tree with the paired tabs); then the four calculators
# are opened from the Utilities menu, in English and in Russian. Before that the end-to-end walk
# of the tests runs on the same display (the property panels, the restart). Needs xvfb-run, xdotool and
# ImageMagick's import. A throw-away home keeps the user's settings out of it.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
shots=$(mkdir -p "${2:?screenshot folder}" && cd "$2" && pwd)
width=1280
height=900

if [ "${SELVANE_WALK_INSIDE:-}" != 1 ]; then
  export SELVANE_WALK_INSIDE=1
  exec xvfb-run -a -s "-screen 0 ${width}x${height}x24" "$0" "$build" "$shots"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/selvane-walk.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/Selvane LLC" "$XDG_RUNTIME_DIR" "$work/projects"
chmod 700 "$XDG_RUNTIME_DIR"
export PATH="$build/bin:$PATH" ASAN_OPTIONS=detect_leaks=0
conf="$XDG_CONFIG_HOME/Selvane LLC/Selvane VEVA.conf"

# Without a window manager nothing maximizes a window: the stored state gives it the screen.
settings() {
  cat > "$conf" <<CONF
[Commons]
CheckUpdate=false
Lang=$1

[ProjectFabrin]
Maximized=false
Pos=@Point(0 0)
Size=@Size($width $height)
CONF
}

# Waits until a visible window's title matches, at most 60 s, and prints its id.
window() {
  timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -1
}

shot() {
  sleep 1
  import -window root "$shots/$1.png"
  echo "shot $shots/$1.png"
}

# Clicks at a point of the window given by fractions of its size.
click_in() {
  local id=$1 fx=$2 fy=$3 x y w h
  eval "$(xdotool getwindowgeometry --shell "$id")"
  x=$(awk "BEGIN{print int($X + $WIDTH * $fx)}")
  y=$(awk "BEGIN{print int($Y + $HEIGHT * $fy)}")
  xdotool mousemove "$x" "$y" click 1
}

# The end-to-end walk of the tests, on this display and in a home of its own: a new project
# through the dialog, its sheet opened in the paired editors, a text's size and a trace's width
# typed key by key into the property panels (the shot "typedWidth" shows the typed width), saved,
# closed, opened again, and the tree after a restart; its screenshots land here too.
walk_home=$work/walk-home
mkdir -p "$walk_home/.config"
HOME=$walk_home XDG_CONFIG_HOME=$walk_home/.config XDG_DATA_HOME=$walk_home/.local/share \
  SELVANE_SHOTS=$shots QT_QPA_PLATFORM=xcb "$build/tst/projectFabrin_tst_projectFabrinWalk"

settings EN
launcher &
pids+=($!)
launch=$(window "^Selvane VEVA")
shot launcher
# The project program's button is the right column of the launcher.
click_in "$launch" 0.75 0.45
main=$(window "Project Fabrin 1.7.6")
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
shot project-started

xdotool key ctrl+n
dialog=$(window "^New project$")
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 amp
xdotool key Tab ctrl+a
xdotool type --delay 20 "$work/projects"
shot project-new-dialog
xdotool key Return
for _ in $(seq 100); do
  [ -f "$work/projects/amp/amp.kpr" ] && break
  sleep 0.2
done
shot project-created

# The tree shows the project with its schematic folded: unfold it and double-click the sheet.
xdotool mousemove 33 119 click 1
sleep 1
xdotool mousemove 100 138 click --repeat 2 --delay 80 1
timeout 60 xdotool search --sync --onlyvisible --name "amp - Page 1 - Project Fabrin" >/dev/null
shot project-paired-tabs

# The menu bar is walked by keyboard, so that neither an editor's Edit menu nor the language
# moves the places: Alt reaches "File", Right the menus after it, Down opens one.
menu() {
  local right=$1
  xdotool windowfocus --sync "$main"
  xdotool key alt
  for _ in $(seq "$right"); do xdotool key Right; done
  xdotool key Down
  sleep 0.5
}

# The calculators of the Utilities menu, each shown and closed again; the menu comes after File,
# View and, while an editor is open, Edit: the second argument says how many menus precede it.
calculators() {
  local lang=$1 before=$2 k
  for k in 1 2 3 4; do
    menu "$before"
    for _ in $(seq $((k - 1))); do xdotool key Down; done
    xdotool key Return
    shot "calculator-$k-$lang"
    close_dialogs
  done
}

# Escape in every other shown window of the program (the calculator just opened).
close_dialogs() {
  local id
  for id in $(xdotool search --onlyvisible --class projectFabrin); do
    [ "$id" = "$main" ] && continue
    xdotool windowfocus --sync "$id" key Escape
  done
  sleep 0.5
}
calculators en 3

# Settings > Language > Russian.
menu 4
xdotool key Down Down Down Right Down Return
sleep 1
shot project-russian

# Texts shown already keep their language until the next start, the calculators built with the
# window among them: start the program again in Russian before opening them.
kill "$(xdotool getwindowpid "$main")"
sleep 2
settings RU
projectFabrin &
pids+=($!)
main=$(window "Project Fabrin 1.7.6")
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
# No editor is open after the new start, so the menu bar has no Edit menu.
calculators ru 2
