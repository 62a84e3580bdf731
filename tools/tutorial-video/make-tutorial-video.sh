#!/usr/bin/env bash
# Remakes the profile's sharing tutorial video from screenshots of this build's own
# programs: a recipe page served on 127.0.0.1 is shared to `gleanly`, saved, and then
# seen on the home screen and cooked from in `hearthwise` (phone layout). Each screen
# gets a caption; ffmpeg joins them into a small VP9 WebM that the app ships as a
# resource. ffmpeg, xvfb-run and python3 are needed here only, never to build or test.
#
#   tools/tutorial-video/make-tutorial-video.sh [BUILD_DIR]    (default: build)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=$root/Hearthwise/Sources/Profile/Resources/sharing-tutorial.webm
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

for tool in ffmpeg xvfb-run python3; do
    command -v "$tool" >/dev/null || { echo "make-tutorial-video: $tool is missing (apt-get install ffmpeg xvfb python3)" >&2; exit 1; }
done
[ -f "$font" ] || { echo "make-tutorial-video: $font is missing (apt-get install fonts-dejavu-core)" >&2; exit 1; }

work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A fresh app group and fresh settings: nothing of the developer's own collection shows.
mkdir -p "$work"/{site,group,home,config,data,runtime,shots}
chmod 700 "$work/runtime"
export SAVORO_GROUP_DIR=$work/group HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
unset LC_ALL
export XDG_RUNTIME_DIR=$work/runtime LANG=en_US.UTF-8 TZ=UTC
log=$work/programs.log

cp "$here/tutorial-recipe.html" "$work/site/roast-pumpkin-soup.html"
ffmpeg -hide_banner -loglevel error -i "$here/tutorial-recipe-photo.svg" -frames:v 1 -q:v 3 "$work/site/soup.jpg"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/site" >"$work/server.log" 2>&1 &
server=$!
page=http://127.0.0.1:$port/roast-pumpkin-soup.html
for _ in $(seq 50); do
    python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=1)' "$page" 2>/dev/null && break
    sleep 0.2
done

on_screen() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@" </dev/null >>"$log" 2>&1; }
fail() { echo "make-tutorial-video: $1 (log: $log)" >&2; cat "$log" >&2; exit 1; }

# 1. The page shared to Savoro: the share window's editor, filled from the page; Done
# saves it into the shared store.
on_screen "$build/Gleanly/gleanly" --screenshot "$work/shots/1.png" "$page" || fail "gleanly did not show the page"
on_screen "$build/Gleanly/gleanly" --done-when-loaded "$page" || fail "gleanly did not save the recipe"

# The app's first start would greet with the welcome sheet: mark it seen.
QT_QPA_PLATFORM=offscreen "$build/Hearthwise/hearthwise" --self-test </dev/null >>"$log" 2>&1 || fail "hearthwise --self-test failed"
python3 - "$XDG_CONFIG_HOME/Savoro/Preferences/Savoro.json" <<'PY'
import json, sys
path = sys.argv[1]
with open(path) as f:
    prefs = json.load(f)
for key in list(prefs):
    if key.endswith(".needShowWelcome") or key.endswith(".needShowWhatsNew"):
        prefs[key] = {"bool": False}
with open(path, "w") as f:
    json.dump(prefs, f, indent=4)
PY

store="$SAVORO_GROUP_DIR/Library/Application Support/dev.tolmerin.Hearthwise/Stores/Private/Hearthwise.sqlite"
recipe=$(python3 - "$store" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT hex(id) FROM RecipeEntity LIMIT 1").fetchone()
h = row[0]
print(f"{h[0:8]}-{h[8:12]}-{h[12:16]}-{h[16:20]}-{h[20:32]}")
PY
)

# 2. The home screen's new recipes hold it; 3. it opens; 4. cooking from its steps.
on_screen "$build/Hearthwise/hearthwise" --idiom phone --screenshot "$work/shots/2.png" || fail "no home screen"
on_screen "$build/Hearthwise/hearthwise" --idiom phone --screenshot "$work/shots/3.png" \
    "savoro://recipe?tab=all&recipeID=$recipe" || fail "no recipe screen"
on_screen "$build/Hearthwise/hearthwise" --idiom phone --screenshot "$work/shots/4.png" \
    "savoro://recipe?tab=all&recipeID=$recipe&recipeStep=3" || fail "no step"

captions=(
    "Share a page, tap Done"
    "Now it is in your recipes"
    "Open it to cook"
    "Tap a time to start a timer"
)
# A caption band over each screen, fitted into one phone-sized frame; 3 seconds each,
# half a second of cross-fade between them.
width=360 height=780 band=64 seconds=3 fade=0.5
inputs=() filters=""
for i in 1 2 3 4; do
    printf '%s' "${captions[$((i - 1))]}" >"$work/caption$i.txt"
    inputs+=(-loop 1 -t "$seconds" -framerate 15 -i "$work/shots/$i.png")
    filters+="[$((i - 1)):v]scale=$width:$((height - band)):force_original_aspect_ratio=decrease,"
    filters+="pad=$width:$((height - band)):(ow-iw)/2:0:color=0xF2F2F7,pad=$width:$height:0:$band:color=0xE26A3B,"
    filters+="drawtext=fontfile=$font:textfile=$work/caption$i.txt:fontsize=19:fontcolor=white:x=(w-tw)/2:y=($band-th)/2,"
    filters+="scale=out_color_matrix=bt601:out_range=tv,format=yuv420p,setsar=1[s$i];"
done
chain="[s1]"
for i in 2 3 4; do
    offset=$(python3 -c "print(($i - 1) * ($seconds - $fade))")
    filters+="${chain}[s$i]xfade=transition=fade:duration=$fade:offset=$offset[x$i];"
    chain="[x$i]"
done
ffmpeg -hide_banner -loglevel error -y "${inputs[@]}" -filter_complex "${filters%;}" -map "$chain" \
    -colorspace smpte170m -color_primaries smpte170m -color_trc smpte170m -color_range tv \
    -c:v libvpx-vp9 -crf 40 -b:v 0 -row-mt 1 -deadline good -cpu-used 2 -g 90 -an "$work/tutorial.webm"
mkdir -p "$(dirname "$out")"
mv "$work/tutorial.webm" "$out"
echo "make-tutorial-video: wrote $out ($(stat -c %s "$out") bytes)"
