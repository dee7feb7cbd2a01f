#!/usr/bin/env bash
# Remakes the screenshots of the manual (docs/manual/img) from the real
# program: starts it under a private X server (Xvfb), works it with xdotool as
# a user would, and grabs its windows with ImageMagick. It draws its own test
# pictures, a chart of a known function and a micrograph with a 10 µm scale
# bar, so every value on the screenshots can be checked by hand.
#
#   tools/screenshots.sh [--exe build/bin/Mensurix] [--out docs/manual/img]
#
# Run it again whenever the windows change. Needs xvfb, xdotool and
# imagemagick; installs what is missing through tools/deps.sh.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exe=$root/build/bin/Mensurix
out=$root/docs/manual/img
while (($#)); do
  case "$1" in
    --exe) exe=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    -h | --help) sed -n '2,11p' "$0"; exit 0 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done

"$root/tools/deps.sh" xvfb xdotool imagemagick
if [ ! -x "$exe" ]; then
  cmake -S "$root" -B "$root/build" >/dev/null
  cmake --build "$root/build" --target Mensurix -j2
fi

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$out"

# --- the test pictures -------------------------------------------------------
# Both carry a frame in this colour, by which the script finds the picture on
# the screen; the pictures' own coordinates then give every click.
frame='#e07b00'
border=4

# A chart of y = 2 sin x + x: plot area from (80, 40) to (600, 420), x from 0
# to 10, y from 0 to 12.
make_chart() {
  local L=80 R=600 T=40 B=420 grid="" labels="" curve
  for i in $(seq 0 10); do
    local x=$((L + i * (R - L) / 10))
    grid+=" line $x,$T $x,$B"
    labels+=" text $((x - 4)),$((B + 22)) '$i'"
  done
  for j in 0 2 4 6 8 10 12; do
    local y=$((B - j * (B - T) / 12))
    grid+=" line $L,$y $R,$y"
    labels+=" text $((L - 30)),$((y + 5)) '$j'"
  done
  curve=$(awk -v L=$L -v R=$R -v T=$T -v B=$B 'BEGIN {
    for (i = 0; i <= 100; i++) {
      x = i / 10; px = L + x * (R - L) / 10; py = B - (2 * sin(x) + x) * (B - T) / 12
      if (i) printf "line %.1f,%.1f %.1f,%.1f ", ox, oy, px, py
      ox = px; oy = py
    }
  }')
  convert -size 640x480 xc:white -stroke '#dddddd' -draw "$grid" \
    -stroke black -strokewidth 2 -draw "line $L,$T $L,$B line $L,$B $R,$B" \
    -stroke none -fill black -pointsize 15 -draw "$labels" \
    -stroke '#1f5fbf' -strokewidth 3 -fill none -draw "$curve" \
    -stroke none -fill black -pointsize 16 -draw "text 250,25 'y = 2 sin x + x'" \
    -bordercolor "$frame" -border $border -depth 8 "$1"
}

# A grey micrograph with round particles of known diameters (80 and 50
# pixels) and a scale bar of 100 pixels = 10 µm from (480, 440) to (580, 440).
make_micrograph() {
  convert -size 640x480 xc:gray40 -seed 7 +noise Gaussian -blur 0x2 \
    -fill gray75 -stroke gray90 -strokewidth 3 \
    -draw "circle 200,200 240,200" -draw "circle 400,300 425,300" \
    -draw "circle 520,150 540,150" -draw "circle 120,380 150,380" \
    -stroke none -fill black -draw "rectangle 460,410 600,470" \
    -fill white -draw "rectangle 480,437 580,443" \
    -pointsize 16 -draw "text 508,464 '10 µm'" \
    -bordercolor "$frame" -border $border -depth 8 "$1"
}

# --- driving the program -----------------------------------------------------
n=$((120 + RANDOM % 100))
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x900x24 -dpi 96 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$n"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

cp -r "$(dirname "$exe")" "$tmp/prog"
program=
window=

# Starts the program with a file of the temporary folder, answers start-up
# messages, and waits for its main window. The file is named relative to
# that folder, so the path line on the screenshots stays the same from run
# to run.
start() {
  (cd "$tmp" && exec env HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/cfg" \
    XDG_DATA_HOME="$tmp/data" "$tmp/prog/$(basename "$exe")" "$1") \
    >>"$tmp/log" 2>&1 &
  program=$!
  pids+=("$program")
  window=$(xdotool search --all --sync --onlyvisible --pid "$program" --name '^Mensurix$' | head -n 1)
  sleep 1
  for w in $(xdotool search --onlyvisible --name '^(Installation|Error)$' 2>/dev/null); do
    xdotool windowfocus "$w" key Return 2>/dev/null || true
  done
  xdotool windowfocus "$window" 2>/dev/null || true
  sleep 0.5
}

stop() {
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
}

# The picture's frame on the screen: sets px py (top left) and pw ph (size).
find_picture() {
  import -window root "$tmp/screen.png"
  local box
  box=$(convert "$tmp/screen.png" -fuzz 6% -fill black +opaque "$frame" \
    -format '%@' info:)
  read -r pw ph px py <<<"$(echo "$box" | tr 'x+' '  ')"
}

# The screen place (sx, sy) of the point (x, y) of the test picture, frame
# included in the picture's 648 x 488 pixels.
screen_place() {
  sx=$(awk -v v="$1" -v o="$px" -v s="$pw" 'BEGIN { printf "%d", o + (v + 4.5) * s / 648 }')
  sy=$(awk -v v="$2" -v o="$py" -v s="$ph" 'BEGIN { printf "%d", o + (v + 4.5) * s / 488 }')
}

# Clicks the point (x, y) of the test picture; a button number may follow.
click_picture() {
  local sx sy
  screen_place "$1" "$2"
  xdotool mousemove "$sx" "$sy" sleep 0.2 click "${3:-1}"
  sleep 0.3
}

# Rests the pointer on the point (x, y) of the test picture, coming from a
# pixel beside it so the picture sees a move.
hover_picture() {
  local sx sy
  screen_place "$1" "$2"
  xdotool mousemove $((sx - 1)) "$sy" sleep 0.2 mousemove "$sx" "$sy"
  sleep 0.3
}

# Moves the pointer across the picture, as a hand on the mouse does on its way
# elsewhere: the bars take their lengths on such moves.
cross_picture() {
  xdotool mousemove $((px + pw / 2)) $((py + ph / 2)) sleep 0.2 \
    mousemove_relative 5 5
  sleep 0.3
}

# Clicks the middle of a control of the top panel, given in twips as the
# window design places it (left, top, width, height inside the panel). The
# picture area's corner lies at (120, 2280) twips of the window's client
# area and the panel's at (120, 120); 15 twips make a pixel at 96 DPI.
click_control() {
  local sx sy
  sx=$(((1 + px - 8 + (120 + $1 + $3 / 2) / 15)))
  sy=$(((1 + py - 152 + (120 + $2 + $4 / 2) / 15)))
  xdotool mousemove "$sx" "$sy" sleep 0.2 click 1
  sleep 0.3
}

# Types into a calibration box (a click selects its whole text).
type_into() {
  click_control "$1" "$2" "$3" "$4"
  xdotool type --delay 50 "$5"
}

# Saves the window (by its X id) as a small PNG of the manual.
shoot() {
  sleep 0.6
  import -window "$1" "$tmp/shot.png"
  convert "$tmp/shot.png" -strip +dither -colors 64 "PNG8:$out/$2"
  echo "made $out/$2"
}

# --- a chart ------------------------------------------------------------------
make_chart "$tmp/chart.png"
start chart.png
find_picture
shoot "$window" main-window.png

click_control 4200 1200 375 330   # the two-click button
click_picture 80 40               # the plot area's top-left corner: x 0, y 12
shoot "$window" two-click.png
click_picture 600 420             # its bottom-right corner: x 10, y 0
cross_picture
type_into 2400 480 852 288 10     # Ende X
type_into 2400 840 852 288 12     # Ende Y
for x in 2 4 6 8; do
  y=$(awk -v x=$x 'BEGIN { print 2 * sin(x) + x }')
  click_picture "$(awk -v x=$x 'BEGIN { print 80 + x * 52 }')" \
    "$(awk -v y="$y" 'BEGIN { print 420 - y * 380 / 12 }')"
done
shoot "$window" chart-points.png

# The magnifier over the top of the second hump, where 2 cos x + 1 = 0:
# x 8.38, y 10.11; the mark of the point taken at x 8 lies just beside it.
xdotool key F6                    # the magnifier on
hover_picture "$(awk 'BEGIN { print 80 + 8.3776 * 52 }')" \
  "$(awk 'BEGIN { print 420 - (2 * sin(8.3776) + 8.3776) * 380 / 12 }')"
shoot "$window" magnifier.png
xdotool key F6                    # and off again: the choice is kept

xdotool key F4
settings=$(xdotool search --all --sync --onlyvisible --pid "$program" --name '^Einstellungen$' | head -n 1)
shoot "$settings" settings.png
xdotool key --window "$settings" Escape

xdotool windowfocus "$window" key F1
help=$(xdotool search --all --sync --onlyvisible --pid "$program" --name '^Hilfe$' | head -n 1)
shoot "$help" help-window.png
xdotool key --window "$help" Escape

xdotool windowfocus "$window" key alt+shift+slash sleep 0.5 key a
about=$(xdotool search --all --sync --onlyvisible --pid "$program" --name '^Mensurix Version' | head -n 1)
shoot "$about" about.png
stop

# --- a micrograph -----------------------------------------------------------
make_micrograph "$tmp/micrograph.png"
start micrograph.png
find_picture
click_control 4200 1200 375 330   # the two-click button
click_picture 480 440             # the scale bar's left end
click_picture 580 440             # its right end
cross_picture
type_into 2400 480 852 288 10     # Ende X: the bar is 10 µm
xdotool key F3                    # the y axis takes the x axis' length
type_into 2400 840 852 288 10     # Ende Y: the same 10 µm
click_picture 160 200             # a particle 80 pixels wide: 8 µm
click_picture 240 200
click_picture 400 325             # one 50 pixels high, bottom to top: 5 µm
click_picture 400 275
click_control 5160 1200 375 330   # tilt compensation on
shoot "$window" micrograph.png

# Four more particles, for the results window: 4, 6, 8 and 5 µm.
for pair in "500 150 540 150" "90 380 150 380" "200 160 200 240" "375 300 425 300"; do
  read -r x1 y1 x2 y2 <<<"$pair"
  click_picture "$x1" "$y1"
  click_picture "$x2" "$y2"
done
xdotool key F8
results=$(xdotool search --all --sync --onlyvisible --pid "$program" --name '^Results$' | head -n 1)
sleep 0.5
# The pairs (Alt+A), then the first row picked out on the picture.
xdotool windowfocus --sync "$results" key alt+a sleep 0.3 key Tab Tab Tab Down
shoot "$results" results.png
stop
