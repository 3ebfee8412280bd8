#!/bin/sh
# Soak test: zeda-batch fed random mouse and key events, with macros that
# reach every view and menu, on a small sky and on no data at all.
#
#   tools/soak.sh SEEDS EVENTS
#
# SEEDS is a number of seeds (1..SEEDS) or a list "3,17,40"; EVENTS the
# events of each run. Every seed runs twice: in a directory holding a small
# sky (bright stars, Sky Catalogue, NGC 2000, minor planets and comets, cut
# from the fuzz seeds) with its zeda.ini, and in an empty one. Environment:
#   ZEDA_BATCH        the zeda-batch to drive (default build-asan/zeda-batch,
#                     else build/zeda-batch; an ASan + UBSan build finds most)
#   ZEDA_SOAK_DIR     where runs, scripts and logs go (default /tmp/zeda-soak-PID)
#   ZEDA_SOAK_TIMEOUT seconds a run may take before it counts as a hang (600)
# A run is good when zeda-batch exits with 0 (the script played out, or the
# program's own Quit, which the summary counts) and the error stream holds no
# sanitizer report. For
# each bad run the script that shows it stays in ZEDA_SOAK_DIR as
# seed-N-SKY.zs; replay it with
#   cd DIR && zeda-batch --script seed-N-SKY.zs
# Reports crashes, sanitizer reports, hangs and the peak memory of all runs.
# Exit status: 0 when every run was good, 1 otherwise, 2 on bad use.
set -u

here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 SEEDS EVENTS" >&2; exit 2; }
case $2 in *[!0-9]*|'') echo "soak: EVENTS must be a whole number" >&2; exit 2 ;; esac
events=$2
case $1 in
    *[!0-9,]*|'') echo "soak: SEEDS must be a number or a list like 3,17,40" >&2; exit 2 ;;
    *,*) seeds=$(echo "$1" | tr ',' ' ') ;;
    *) seeds=$(seq 1 "$1") ;;
esac
batch=${ZEDA_BATCH:-}
if [ -z "$batch" ]; then
    for b in "$here/build-asan/zeda-batch" "$here/build/zeda-batch"; do
        [ -x "$b" ] && { batch=$b; break; }
    done
fi
[ -n "$batch" ] && [ -x "$batch" ] || { echo "soak: no zeda-batch (set ZEDA_BATCH)" >&2; exit 2; }
case $batch in /*) ;; *) batch=$(pwd)/$batch ;; esac
work=${ZEDA_SOAK_DIR:-/tmp/zeda-soak-$$}
mkdir -p "$work" || exit 2
work=$(cd "$work" && pwd)
limit=${ZEDA_SOAK_TIMEOUT:-600}
corpus=$here/tests/fuzz/corpus

# The small sky: catalogue files are the fuzz seeds without their choice bytes.
sky=$work/sky
mkdir -p "$sky" "$work/nodata"
tail -c +2 "$corpus/bright_stars/orion_simple" >"$sky/YCBS.BIN"
tail -c +3 "$corpus/skycat/orion" >"$sky/SKYCAT.DAT"
tail -c +4 "$corpus/nonstellar/orion_ngc" >"$sky/NGC2000.DAT"
tail -c +3 "$corpus/orbit_files/mpla_elements" >"$sky/MPLA.DAT"
tail -c +3 "$corpus/orbit_files/comet_elements" >"$sky/COMET.DAT"
cat >"$sky/zeda.ini" <<'EOF'
YCBSDIR=.
SKYCATDIR=.
NGCICDIR=.
MPDIR=.
COMETDIR=.
YCBS=ON
SKYCAT=ON
NGC/IC=ON
MPLA=ON
COMET=ON
CenterRA=5.5
CenterDecl=0
Range=20
EOF

# The script of one seed: random events, and now and then a macro. A macro
# is one line of the table below, steps separated by "|"; a later view or
# dialog is one more line.
script() {
    awk -v seed="$1" -v events="$events" 'BEGIN {
        m = 0
        macro[m++] = "move 30 10|wait 10|click left 30 10|move 40 58|wait 10|click left 40 58|wait 300"   # Atlas -> Drawing
        macro[m++] = "click left 100 272|wait 1500"                                                        # O K
        drawing = "move 30 10|wait 10|click left 30 10|move 40 58|wait 10|click left 40 58|wait 300"
        floor = "click right 530 80|wait 300|click right 530 80|wait 300|click right 530 80|wait 300"
        macro[m++] = drawing "|click left 100 272|wait 1500"                                             # a chart
        macro[m++] = drawing "|" floor "|click left 100 272|wait 1500"                                   # a chart of the smallest range
        macro[m++] = "click left 272 272|wait 300"                                                         # Cancel
        macro[m++] = "click right 530 80|wait 300|click right 530 80|wait 300|click right 530 80|wait 300" # the range to its floor
        macro[m++] = "move 600 80|press right|wait 15000|release right|wait 50"                            # a field held down
        macro[m++] = "move 560 80|press left|wait 3000|release left|wait 50"                               # the range up
        macro[m++] = "move 140 10|wait 10|click left 140 10|move 140 58|wait 10|click left 140 58|wait 800" # Sky -> Planetarium
        macro[m++] = "move 200 10|wait 10|click left 200 10|move 190 58|wait 10|click left 190 58|wait 800" # All -> All Star
        macro[m++] = "click left 620 10|wait 300"                                                          # the view closes
        macro[m++] = "click right 200 200|wait 300"                                                        # identify on the chart
        macro[m++] = "key ESC|wait 100"
        macro[m++] = "key RETURN|wait 100"
        srand(seed)
        print "# soak seed " seed ", " events " events"
        print "wait 1100"
        for (i = 0; i < events; i++) {
            r = rand()
            x = int(rand() * 640); y = int(rand() * 400)
            if (r < 0.10) {
                n = split(macro[int(rand() * m)], step, "|")
                for (k = 1; k <= n; k++) print step[k]
            } else if (r < 0.35) {
                print "move " x " " y
            } else if (r < 0.60) {
                # Never Quit in the System pull-down (it would end the run early).
                if (x >= 300 && x <= 470 && y >= 80 && y <= 100) y = 200
                print "click " (rand() < 0.7 ? "left" : "right") " " x " " y
            } else if (r < 0.70) {
                b = rand() < 0.5 ? "left" : "right"
                print "move " x " " y; print "press " b; print "wait " int(rand() * 800); print "release " b
            } else if (r < 0.85) {
                k = int(rand() * 100)
                if (k < 8) print "key ESC"; else if (k < 20) print "key RETURN"; else if (k < 26) print "key SPACE"
                else if (k < 30) print "key BS"; else { c = sprintf("%c", 33 + int(rand() * 94)); print "key " (c == "#" ? "x" : c) }
            } else {
                print "wait " int(rand() * 500)
            }
        }
    }'
}

runs=0 bad=0 crashes=0 reports=0 hangs=0 peak=0 early=0
for seed in $seeds; do
    for where in sky nodata; do
        dir=$work/$where
        name=seed-$seed-$where
        script "$seed" >"$work/$name.zs"
        echo "text $work/$name.end" >>"$work/$name.zs"   # the script played out
        runs=$((runs + 1))
        # GNU time reports the peak resident set; without it the peak stays 0.
        if [ -x /usr/bin/time ]; then
            (cd "$dir" && timeout "$limit" /usr/bin/time -f '%M' -o "$work/$name.rss" \
                "$batch" --script "$work/$name.zs" >"$work/$name.out" 2>"$work/$name.err" </dev/null)
        else
            (cd "$dir" && timeout "$limit" "$batch" --script "$work/$name.zs" \
                >"$work/$name.out" 2>"$work/$name.err" </dev/null)
        fi
        rc=$?
        rss=$(tail -n 1 "$work/$name.rss" 2>/dev/null | tr -cd 0-9)
        [ -n "$rss" ] && [ "$rss" -gt "$peak" ] && peak=$rss
        what=
        if [ $rc -eq 124 ]; then
            what="hang (over $limit s)"; hangs=$((hangs + 1))
        elif grep -q -E 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer' "$work/$name.err"; then
            what="sanitizer report: $(grep -m 1 -o -E '[^ ]*(ERROR:|runtime error:).*' "$work/$name.err")"; reports=$((reports + 1))
        elif [ $rc -ne 0 ]; then
            what="exit $rc: $(tail -n 1 "$work/$name.err")"; crashes=$((crashes + 1))
        fi
        [ -n "$what" ] || [ -f "$work/$name.end" ] || early=$((early + 1))
        rm -f "$work/$name.end"
        if [ -n "$what" ]; then
            bad=$((bad + 1))
            echo "soak: $name: $what (script $work/$name.zs, errors $work/$name.err)"
        else
            rm -f "$work/$name.zs" "$work/$name.out" "$work/$name.err"
        fi
        rm -f "$work/$name.rss" "$dir"/*.png "$dir"/*.txt
    done
done
echo "soak: $runs runs of $events events ($batch): $crashes crashes, $reports sanitizer reports, $hangs hangs;" \
    "$early ended early by the program's own Quit; peak memory $((peak / 1024)) MB"
[ $bad -eq 0 ] || exit 1
[ -n "${ZEDA_SOAK_DIR:-}" ] || rm -rf "$work"
exit 0
