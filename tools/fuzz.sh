#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan) and
# runs them.
#
#   tools/fuzz.sh TARGET|all [SECONDS] [libFuzzer options...]
#
# TARGET: settings (a whole settings file, also through an upload),
# settingsgroup (one settings group's keys through its loader, its device
# push and the option lists its values feed), defaults (the factory-defaults
# file), quickopt (the quick options), log (the system log reader), scenario
# (the simulation's scenario file), records (search queries and the setup
# menu's file names), remote (the remote client's packet handler), iniform
# (the settings text writer against the INI layer); "all"
# runs each in turn for SECONDS.  SECONDS: how long (default 30; 0 runs
# until a crash or Ctrl-C, or for the count an option such as
# -runs=10000000 gives).  FUZZ_JOBS=N runs N worker processes (libFuzzer
# -fork) for long runs.  Inputs are at most 16 KB, whole settings files
# 64 KB (a unit's file is about 36 KB).
#
# The build goes to $FUZZ_BUILD (default ./build-fuzz).  The seed corpus in
# tests/fuzz/corpus/TARGET is read, never written; new inputs go to
# $FUZZ_DIR/corpus-TARGET and crashes to $FUZZ_DIR (default ./build-fuzz).
# A crash ends the run with a non-zero status; its input is named in the
# output, reruns with: tools/fuzz.sh TARGET 0 <crash file>, and belongs in
# tests/fuzz/regress/TARGET/ (the ordinary test build replays that folder).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
all_targets=(settings settingsgroup defaults quickopt log scenario records remote iniform)
target=${1:?usage: tools/fuzz.sh TARGET|all [SECONDS] [options...]}
seconds=${2:-30}
shift $(( $# >= 2 ? 2 : 1 ))
build=${FUZZ_BUILD:-$here/build-fuzz}
out=${FUZZ_DIR:-$build}

if [ "$target" = all ]; then
    targets=("${all_targets[@]}")
else
    case " ${all_targets[*]} " in
        *" $target "*) targets=("$target") ;;
        *) echo "unknown fuzz target: $target" >&2; exit 2 ;;
    esac
fi

for tool in clang clang++ cmake; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "fuzz: $tool not found" >&2
        exit 2
    fi
done

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here" -B "$build" -DDVR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
names=()
for t in "${targets[@]}"; do names+=("${t}_fuzz"); done
cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-$(nproc)}" --target "${names[@]}" >"$build/fuzz-build.log" 2>&1 || {
    tail -n 40 "$build/fuzz-build.log"
    echo "fuzz: build failed" >&2
    exit 2
}

# The targets write their files in a private unit root under TMPDIR; a
# memory file system is much faster.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
# A run leaves out the allocation stacks and the fill of new blocks, which
# cost the allocation-heavy targets half their rate; the rerun of a crash
# input (below) keeps them for its report.
run_asan=${FUZZ_ASAN_OPTIONS:-$ASAN_OPTIONS:malloc_context_size=0:max_malloc_fill_size=0}
export QT_QPA_PLATFORM=offscreen

status=0
for t in "${targets[@]}"; do
    bin=$build/tests/fuzz/${t}_fuzz
    max_len=16384
    [ "$t" = settings ] && max_len=65536
    args=(-print_final_stats=1 -artifact_prefix="$out/$t-" -max_len="$max_len" -rss_limit_mb=4096)
    if [ $# -gt 0 ] && [ -f "$1" ]; then
        # Reproduce one input.
        exec "$bin" "$@"
    fi
    [ "$seconds" -gt 0 ] && args+=(-max_total_time="$seconds")
    [ -n "${FUZZ_JOBS:-}" ] && args+=(-fork="$FUZZ_JOBS" -ignore_crashes=0)
    mkdir -p "$out/corpus-$t"
    echo "fuzz: $t for ${seconds}s"
    if ! ASAN_OPTIONS=$run_asan "$bin" "${args[@]}" "$@" "$out/corpus-$t" "$here/tests/fuzz/corpus/$t" >"$out/fuzz-$t.log" 2>&1; then
        tail -n 60 "$out/fuzz-$t.log"
        echo "fuzz: $t FAILED" >&2
        status=1
    fi
    grep -a -E 'stat::number_of_executed_units|stat::average_exec_per_sec' "$out/fuzz-$t.log" | sed "s/^/$t /" || true
    # Worker processes report their progress as "#RUNS: ... exec/s N ...".
    grep -a -E '^#[0-9]+: ' "$out/fuzz-$t.log" | tail -n 1 | sed "s/^/$t /" || true
done
exit "$status"
