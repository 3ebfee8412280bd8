#!/bin/sh
# Smoke test of the window host: runs zeda under a private Xvfb server, lets
# it write a screenshot of its window, and checks that the picture is there,
# has the window's size and is not blank.
#   tools/smoke_window.sh [ZEDA-BINARY]     (default: build/zeda)
# SMOKE_WORKDIR: directory to run zeda in (default: a new empty one).
# Exit status 0 when the window came up and drew, non-zero otherwise.
set -u

here=$(cd "$(dirname "$0")/.." && pwd)
zeda=${1:-$here/build/zeda}
case $zeda in /*) ;; *) zeda=$(pwd)/$zeda ;; esac
if [ ! -x "$zeda" ]; then
    echo "smoke_window: no program at $zeda" >&2
    exit 2
fi
command -v Xvfb >/dev/null 2>&1 || { echo "smoke_window: Xvfb is not installed" >&2; exit 2; }

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 3' INT TERM

# A display number nobody uses.
display=
n=99
while [ $n -lt 160 ]; do
    if [ ! -e /tmp/.X$n-lock ] && [ ! -e /tmp/.X11-unix/X$n ]; then
        display=$n
        break
    fi
    n=$((n + 1))
done
[ -n "$display" ] || { echo "smoke_window: no free X display" >&2; exit 2; }

Xvfb :$display -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
i=0
while [ ! -e /tmp/.X11-unix/X$display ]; do
    i=$((i + 1))
    if [ $i -gt 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "smoke_window: Xvfb did not start:" >&2
        cat "$tmp/xvfb.log" >&2
        exit 2
    fi
    sleep 0.1
done

pycode=$(cat <<'PY'
# Decodes the PNG (8-bit RGB, RGBA or palette) with zlib only and checks its
# size and that it holds more than one colour.
import struct, sys, zlib

path, want_w, want_h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
extra = sys.argv[4:]  # more checks: X,Y,R,G,B,what
data = open(path, "rb").read()
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("smoke_window: not a PNG")
pos, idat, width, height, depth, ctype = 8, b"", 0, 0, 0, 0
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
if (width, height) != (want_w, want_h):
    sys.exit("smoke_window: picture is %dx%d, not %dx%d" % (width, height, want_w, want_h))
channels = {2: 3, 6: 4, 3: 1}.get(ctype)
if depth != 8 or channels is None:
    sys.exit("smoke_window: unexpected PNG format (depth %d, type %d)" % (depth, ctype))
raw = zlib.decompress(idat)
stride = width * channels
prev = bytearray(stride)
colours = set()
rows = []
for y in range(height):
    f = raw[y * (stride + 1)]
    line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - channels] if i >= channels else 0
        b = prev[i]
        c = prev[i - channels] if i >= channels else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    for x in range(0, stride, channels * 7):
        colours.add(bytes(line[x:x + channels]))
    prev = line
    rows.append(bytes(line))
if len(colours) < 2:
    sys.exit("smoke_window: the picture is blank (one colour)")
if ctype == 3:
    sys.exit("smoke_window: expected an RGB read-back of the window")
scale = width // 640
def rgb(x, y):
    i = x * scale * channels
    return tuple(rows[y * scale][i:i + 3])
# The title screen: grey ground, light-cyan button faces, the white clock field.
checks = [(5, 300, (170, 170, 170), "grey title background"),
          (5 + 58 * 2 + 47, 17, (85, 255, 255), "light-cyan button face"),
          (355, 10, (255, 255, 255), "white clock field")]
for e in extra:
    x, y, r, g, b, what = e.split(",", 5)
    checks.append((int(x), int(y), (int(r), int(g), int(b)), what))
for (x, y, want, what) in checks:
    if rgb(x, y) != want:
        sys.exit("smoke_window: %s expected at (%d, %d), found %s" % (what, x, y, rgb(x, y)))
print("smoke_window: window picture %dx%d, %d colours sampled" % (width, height, len(colours)))
PY
)
workdir=${SMOKE_WORKDIR:-$tmp/run}
mkdir -p "$workdir"
shot=$tmp/window.png
printf '%s' "$pycode" >"$tmp/check.py"

# run NAME SCREENSHOT_MS ACTION [CHECKS...]: starts zeda with the screenshot
# due after SCREENSHOT_MS, runs ACTION (a shell command, may be empty) while it
# is up, and checks the picture.
run() {
    name=$1 at=$2 action=$3
    shift 3
    rm -f "$shot"
    (
        cd "$workdir" &&
        DISPLAY=:$display SDL_AUDIODRIVER=dummy ZEDA_SCALE=${SMOKE_SCALE:-2} \
        ZEDA_SCREENSHOT=$shot ZEDA_SCREENSHOT_MS=$at ZEDA_QUIT_AFTER_SCREENSHOT=1 \
        timeout 60 "$zeda"
    ) >"$tmp/zeda.log" 2>&1 &
    zeda_pid=$!
    if [ -n "$action" ]; then
        DISPLAY=:$display sh -c "$action" >"$tmp/action.log" 2>&1 || {
            echo "smoke_window ($name): the action failed:" >&2
            cat "$tmp/action.log" >&2
        }
    fi
    wait "$zeda_pid"
    rc=$?
    if [ $rc -ne 0 ]; then
        echo "smoke_window ($name): zeda ended with code $rc:" >&2
        cat "$tmp/zeda.log" >&2
        exit 1
    fi
    if [ ! -s "$shot" ]; then
        echo "smoke_window ($name): no screenshot was written" >&2
        exit 1
    fi
    /usr/bin/python3 "$tmp/check.py" "$shot" 1280 800 "$@" || { echo "smoke_window ($name): failed" >&2; exit 1; }
}

# 1. The title screen comes up and draws.
run title 2000 ""

# 2. A short click by hand (xdotool's press and release come within a few ms)
#    on the menu bar's Atlas button opens its pull-down: the click is kept until
#    the program reads the mouse. A scale too large for the screen is reduced.
if command -v xdotool >/dev/null 2>&1; then
    SMOKE_SCALE=8 run click 3500 "sleep 2.2; w=\$(xdotool search --name ZEDA | head -1); \
        xdotool mousemove --window \$w 61 35 click 1" \
        "100,58,255,255,255,white inside the Atlas pull-down"
    grep -q "ZEDA_SCALE=8 does not fit the screen; using 2" "$tmp/zeda.log" ||
        { echo "smoke_window (click): no warning for ZEDA_SCALE=8:" >&2; cat "$tmp/zeda.log" >&2; exit 1; }
    echo "smoke_window: a short click opened the pull-down; ZEDA_SCALE=8 was reduced to 2"
else
    echo "smoke_window: xdotool is not installed; the click test is skipped"
fi
