#!/bin/sh
# Runs the libFuzzer binaries of a ZEDA_FUZZ build, each for a while.
#   tests/fuzz/run_fuzzers.sh BUILD-DIR [SECONDS] [NAME...]
# SECONDS per target (default 60); NAMEs as in tests/fuzz/corpus (default all).
# Each target starts from a copy of its seeds in BUILD-DIR/fuzz-work/NAME
# (the committed seeds stay as they are); what it finds goes to
# BUILD-DIR/fuzz-work/NAME-findings as crash-*, leak-*, timeout-* files.
# Exit status: 0 when no target found anything, 1 otherwise, 2 on bad use.
set -u

here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: $0 BUILD-DIR [SECONDS] [NAME...]" >&2; exit 2; }
build=$(cd "$1" && pwd) || exit 2
seconds=${2:-60}
[ $# -ge 2 ] && shift 2 || shift $#
names=${*:-$(ls "$here/corpus")}

status=0
for name in $names; do
    binary=$build/tests/fuzz/fuzz_$name
    if [ ! -x "$binary" ]; then
        echo "run_fuzzers: no $binary (configure with -DZEDA_FUZZ=ON)" >&2
        exit 2
    fi
    work=$build/fuzz-work/$name
    findings=$build/fuzz-work/$name-findings
    mkdir -p "$work" "$findings"
    cp "$here/corpus/$name"/* "$work"/
    echo "== fuzz_$name, $seconds s"
    # Absolute paths throughout: the configuration target changes its
    # working directory. Inputs up to 4 KiB; one input may take 10 s.
    "$binary" -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$work" >"$build/fuzz-work/$name.log" 2>&1
    rc=$?
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^#[0-9]+.*DONE' "$build/fuzz-work/$name.log"
    if [ $rc -ne 0 ] || [ -n "$(ls "$findings")" ]; then
        echo "fuzz_$name found something (exit $rc): see $build/fuzz-work/$name.log and $findings"
        status=1
    fi
done
exit $status
