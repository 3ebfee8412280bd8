#!/bin/sh
# Fuzz campaign: every libFuzzer target of a ZEDA_FUZZ build at once, each
# for a time budget, and a table of what each did and found.
#
#   tools/fuzz_campaign.sh SECONDS [NAME...]
#
# SECONDS is each target's budget; NAMEs as in tests/fuzz/corpus (default
# all). Environment:
#   ZEDA_FUZZ_BUILD  the build directory (default build-fuzz)
#   ZEDA_FUZZ_JOBS   targets run at the same time (default 8)
# Each target grows its own corpus in BUILD/fuzz-campaign/NAME (started from
# the committed seeds, kept between campaigns), with -timeout=10, a memory
# limit and the -max_len of its format. What it finds (crash-*, leak-*,
# timeout-*, oom-*, slow-unit-* files: each one the input that shows it) goes
# to BUILD/fuzz-campaign/NAME-findings, its log to NAME.log. The summary goes
# to the standard output and BUILD/fuzz-campaign/summary.txt.
# Exit status: 0 when nothing was found, 1 when something was, 2 on bad use.
set -u

here=$(cd "$(dirname "$0")/.." && pwd)
corpora=$here/tests/fuzz/corpus

# The longest input that makes sense for each format, bytes.
max_len() {
    case $1 in
        import_openngc) echo 65536 ;;                       # an SQLite file: pages of 4 KiB
        bright_stars|skycat|nonstellar|orbit_files) echo 16384 ;;  # a choice byte or two, then whole records
        import_stars|import_jpl|batch_chart|config_chart) echo 16384 ;;
        screen_load) echo 33000 ;;                          # a plane is 32000 bytes
        fields|orbit_lines|config|dos_paths|directories|command_line|calc_args|batch_script|changelog) echo 4096 ;;
        *) echo 4096 ;;
    esac
}

if [ "${1:-}" = "--one" ]; then
    # One target (run by the campaign below, in parallel with the others).
    name=$2 seconds=$3 build=$4
    out=$build/fuzz-campaign
    binary=$build/tests/fuzz/fuzz_$name
    mkdir -p "$out/$name" "$out/$name-findings"
    cp -n "$corpora/$name"/* "$out/$name"/ 2>/dev/null
    # Absolute paths throughout: some targets change their working directory.
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -max_len="$(max_len "$name")" \
        -print_final_stats=1 -artifact_prefix="$out/$name-findings/" "$out/$name" >"$out/$name.log" 2>&1
    echo $? >"$out/$name.rc"
    exit 0
fi

[ $# -ge 1 ] || { echo "usage: $0 SECONDS [NAME...]" >&2; exit 2; }
case $1 in *[!0-9]*|'') echo "fuzz_campaign: SECONDS must be a whole number" >&2; exit 2 ;; esac
seconds=$1
shift
build=$(cd "${ZEDA_FUZZ_BUILD:-$here/build-fuzz}" 2>/dev/null && pwd) || {
    echo "fuzz_campaign: no build directory ${ZEDA_FUZZ_BUILD:-$here/build-fuzz} (configure with -DZEDA_FUZZ=ON)" >&2
    exit 2
}
jobs=${ZEDA_FUZZ_JOBS:-8}
names=${*:-$(ls "$corpora")}
for name in $names; do
    if [ ! -x "$build/tests/fuzz/fuzz_$name" ]; then
        echo "fuzz_campaign: no $build/tests/fuzz/fuzz_$name (build the fuzz_* targets of a ZEDA_FUZZ build)" >&2
        exit 2
    fi
done
out=$build/fuzz-campaign
mkdir -p "$out"
echo "fuzz_campaign: $(echo $names | wc -w) targets, $seconds s each, $jobs at a time, in $out"
for name in $names; do echo "$name"; done | xargs -P "$jobs" -I{} "$0" --one {} "$seconds" "$build"

status=0
summary=$out/summary.txt
printf '%-16s %12s %8s %8s %7s  %s\n' target executions exec/s peak-MB corpus findings >"$summary"
for name in $names; do
    log=$out/$name.log
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -n 1)
    units=$(ls "$out/$name" | wc -l)
    found=$(ls "$out/$name-findings" | wc -l)
    rc=$(cat "$out/$name.rc" 2>/dev/null || echo '?')
    what=none
    if [ "$found" -gt 0 ] || [ "$rc" != 0 ]; then
        status=1
        what="$found file(s), exit $rc: $(ls "$out/$name-findings" | head -n 3 | tr '\n' ' ')"
    fi
    printf '%-16s %12s %8s %8s %7s  %s\n' "$name" "${execs:-?}" "${speed:-?}" "${rss:-?}" "$units" "$what" >>"$summary"
done
cat "$summary"
if [ $status -ne 0 ]; then
    echo "fuzz_campaign: findings in $out/NAME-findings; replay one with"
    echo "  $build/tests/fuzz/fuzz_NAME FILE      (or build/tests/fuzz/fuzz_replay_NAME FILE)"
fi
exit $status
