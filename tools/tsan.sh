#!/usr/bin/env bash
# Builds the test programs that run the device interface's threads (the
# simulated library's event thread calling the callbacks, the job, log-copy,
# PTZ-tour, layout, apply and search query threads) with ThreadSanitizer and
# runs them.
# Run on demand; not part of the ordinary build or CI.
#
#   tools/tsan.sh [TEST...]
#
# TEST: test program names (default: the list below).  The build goes to
# $TSAN_BUILD (default ./build-tsan), each program's output to
# $TSAN_BUILD/tsan-<test>.log.  A race the suppressions file
# (tools/tsan.supp) does not name fails the run; the reports are shown.
#
# Qt is not instrumented: its mutexes are futex-based, and a thread's end
# and a queued signal's hand-over are ordered by its own locks, so the
# sanitizer sees none of them.  tools/tsan_qtlocks.cpp, preloaded into every
# program, shows the sanitizer the orders that our code's calls into Qt
# make; what remains invisible inside Qt is in tools/tsan.supp, one reason
# per line.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TSAN_BUILD:-$here/build-tsan}
default_tests=(tst_alarmsim tst_alarmout tst_eventlog tst_backup tst_boardtest tst_devicestart
               tst_devicepush tst_ptz tst_dvrapi tst_dvrnotify tst_dalevents tst_dvrevents
               tst_dvrjobs tst_iokeys tst_passwordkeys tst_netservices tst_remote tst_service
               tst_storage tst_enccfg tst_recdb tst_threadowners tst_searchwnd tst_searchkeys)
if [ $# -gt 0 ]; then
    tests=("$@")
else
    tests=("${default_tests[@]}")
fi

for tool in clang clang++ cmake pkg-config; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "tsan: $tool not found" >&2
        exit 2
    fi
done

mkdir -p "$build"
# The Qt synchronisation shown to the sanitizer: a library preloaded into
# every test program.
shim=$build/libtsan_qtlocks.so
if [ ! -f "$shim" ] || [ "$here/tools/tsan_qtlocks.cpp" -nt "$shim" ]; then
    # shellcheck disable=SC2046
    clang++ -std=c++17 -O1 -g -shared -fPIC $(pkg-config --cflags Qt5Core) \
        "$here/tools/tsan_qtlocks.cpp" -o "$shim" $(pkg-config --libs Qt5Core) -ldl
fi

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
flags="-fsanitize=thread -fno-omit-frame-pointer"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$build" -j "${TSAN_BUILD_JOBS:-$(nproc)}" --target "${tests[@]}" >"$build/tsan-build.log" 2>&1 || {
    tail -n 40 "$build/tsan-build.log"
    echo "tsan: build failed" >&2
    exit 2
}

export QT_QPA_PLATFORM=offscreen
export DVR_TEST_SOURCE=$here
# history_size: longer histories, so the earlier access of a report keeps
# its stack in long tests.
export TSAN_OPTIONS="suppressions=$here/tools/tsan.supp print_suppressions=1 history_size=4 second_deadlock_stack=1 exitcode=66 ${TSAN_OPTIONS:-}"

status=0
cd "$build"
for t in "${tests[@]}"; do
    bin=$(find "$build/tests" -type f -name "$t" -perm -u+x | head -n 1)
    if [ -z "$bin" ]; then
        echo "tsan: $t not built" >&2
        status=1
        continue
    fi
    log=$build/tsan-$t.log
    rm -f "$build/tsan-$t.report".*
    rc=0
    # The sanitizer writes to a file of its own: a test may capture its
    # standard error.
    TSAN_OPTIONS="$TSAN_OPTIONS log_path=$build/tsan-$t.report" LD_PRELOAD=$shim "$bin" >"$log" 2>&1 || rc=$?
    cat "$build/tsan-$t.report".* >>"$log" 2>/dev/null || true
    reports=$(grep -c '^WARNING: ThreadSanitizer' "$log" || true)
    # The suppressions that matched: "N race:PATTERN" lines.
    matched=$(sed -n '/^ThreadSanitizer: Matched/,/^$/p' "$log" | grep -a -E '^ *[0-9]+ ' | sed 's/^ */ /' | tr -d '\n' || true)
    if [ "$rc" -eq 0 ] && [ "$reports" -eq 0 ]; then
        echo "tsan: $t clean${matched:+ (suppressed:$matched)}"
    else
        status=1
        echo "tsan: $t FAILED (exit $rc, $reports reports)"
        grep -a -E -A40 '^WARNING: ThreadSanitizer' "$log" | head -n 200 || true
        grep -a -E 'FAIL!' "$log" | head -n 20 || true
    fi
done
exit "$status"
