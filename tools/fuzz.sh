#!/usr/bin/env bash
# Builds and runs a libFuzzer target with clang (address and undefined-
# behaviour sanitizers).
#
#   tools/fuzz.sh TARGET [SECONDS] [libFuzzer options...]
#
# TARGET: remote (the remote client's packet handler).  SECONDS: how long
# to run (default 30; 0 runs until a crash or Ctrl-C).  The seed corpus in
# tests/fuzz/corpus/TARGET is read, never written; new inputs go to
# $FUZZ_DIR/corpus-TARGET and crashes to $FUZZ_DIR (default ./build-fuzz).
# A crash ends the run with a non-zero status; its input is named in the
# output and reruns with: tools/fuzz.sh TARGET 0 <crash file>.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target=${1:?usage: tools/fuzz.sh TARGET [SECONDS] [options...]}
seconds=${2:-30}
shift $(( $# >= 2 ? 2 : 1 ))
out=${FUZZ_DIR:-$here/build-fuzz}
cxx=${CLANGXX:-clang++}

case "$target" in
    remote)
        sources=("$here/tests/fuzz/remote_fuzz.cpp" "$here/common/dvr/tdvrapi-remote-packet.cpp")
        includes=(-I"$here/common/dvr" -I"$here/config" -I"$here/dal" -I"$here/tests/remote_packet")
        ;;
    *)
        echo "unknown fuzz target: $target" >&2
        exit 2
        ;;
esac

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "fuzz: $cxx not found" >&2
    exit 2
fi

mkdir -p "$out/corpus-$target"
bin=$out/${target}_fuzz
# Rebuilt only when a source is newer than the program.
rebuild=0
[ -x "$bin" ] || rebuild=1
for f in "${sources[@]}" "$here/tests/remote_packet/fakeenv.h" "$here/common/dvr/tdvrapi-remote-packet.h"; do
    [ "$f" -nt "$bin" ] && rebuild=1
done
if [ "$rebuild" -eq 1 ]; then
    echo "fuzz: building $bin"
    "$cxx" -std=c++17 -g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
        -fno-sanitize-recover=all "${includes[@]}" "${sources[@]}" -o "$bin"
fi

args=(-print_final_stats=1 -artifact_prefix="$out/" -max_len=8192)
if [ $# -gt 0 ] && [ -f "$1" ]; then
    # Reproduce one input.
    exec "$bin" "$@"
fi
[ "$seconds" -gt 0 ] && args+=(-max_total_time="$seconds")
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
exec "$bin" "${args[@]}" "$@" "$out/corpus-$target" "$here/tests/fuzz/corpus/$target"
