#!/usr/bin/env bash
# Set-up, build, run and test of the recorder on a Debian 12 machine.
#
#   tools/dvr.sh run [--board-test] [SANDBOX]
#                                install what is missing, build the recorder
#                                (not the tests), prepare a unit
#                                root (default ./sandbox) and start the recorder
#                                on the simulated device library; a new unit
#                                root gets the board-test marker unless
#                                --board-test is given, and a root without the
#                                marker starts into the factory board test
#   tools/dvr.sh test            install what is missing, build and run every test
#
# Environment: BUILD_DIR (default ./build), JOBS (default: number of cores).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$here/build}
jobs=${JOBS:-$(nproc)}

packages=(cmake g++ make pkg-config
          qtbase5-dev qttools5-dev qttools5-dev-tools libhangul-dev libpng-dev
          fonts-wine fonts-dejavu-core fonts-tlwg-loma-ttf fonts-nanum
          fonts-wqy-microhei fonts-ipafont-gothic clang)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

configure() {
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

build_all() {
    configure
    cmake --build "$build" -j "$jobs"
}

# What the recorder needs and nothing else (no tests, no benchmarks): the
# program, which carries the language catalogues as resources, and the skin
# image that prepare_sandbox copies into the unit root.
build_recorder() {
    configure
    cmake --build "$build" -j "$jobs" --target dvr skin_image
}

# Lays out a unit root: the unit's folders and the files a unit ships with.
prepare_sandbox() {
    local root=$1 board_test=$2
    # A unit leaves the factory with its board test passed: a new root gets
    # the marker, unless the board test is asked for.
    if [ ! -d "$root/dvr" ] && [ "$board_test" -eq 0 ]; then
        mkdir -p "$root/dvr"
        printf 'ok\0' >"$root/dvr/board_ok.txt"
    fi
    if [ "$board_test" -eq 1 ]; then
        rm -f "$root/dvr/board_ok.txt"
    fi
    mkdir -p "$root"/{dvr,tmp,backup,var/volatile}
    [ -f "$root/dvr/default.conf" ] || cp "$here/res/unit/default.conf" "$root/dvr/default.conf"
    if [ -f "$build/img_res.png" ]; then
        cp "$build/img_res.png" "$root/dvr/img_res.png"
        cp "$build/img_res.png" "$root/dvr/img_res.png.bak"
    fi
    # The unit's font folder: the families the screens ask for, served by
    # free fonts of their widths (Wine's Tahoma look-alike for Tahoma; the
    # others for the letters it lacks and for the Asian languages).
    local f
    for f in /usr/share/wine/fonts/tahoma.ttf \
             /usr/share/wine/fonts/tahomabd.ttf \
             /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
             /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
             /usr/share/fonts/truetype/tlwg/Loma.ttf \
             /usr/share/fonts/truetype/tlwg/Loma-Bold.ttf \
             /usr/share/fonts/truetype/nanum/NanumGothic.ttf \
             /usr/share/fonts/truetype/wqy/wqy-microhei.ttc \
             /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf; do
        [ -f "$f" ] && cp "$f" "$root/dvr/"
    done
    return 0
}

cmd=${1:-}
case "$cmd" in
    test)
        install_missing
        build_all
        cd "$build"
        local_log=$build/ctest-output.txt
        status=0
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" >"$local_log" 2>&1 || status=$?
        # The programs' debug output buries the failures; the full log stays
        # in the build folder and the failing checks are repeated at the end.
        tail -n 40 "$local_log"
        # A short run of every fuzz target (longer: tools/fuzz.sh all SECONDS).
        if command -v clang++ >/dev/null 2>&1; then
            fuzz_log=$build/fuzz.txt
            if FUZZ_BUILD=$build/fuzz bash "$here/tools/fuzz.sh" all "${FUZZ_SECONDS:-10}" >"$fuzz_log" 2>&1; then
                grep -a -E 'number_of_executed_units' "$fuzz_log" || true
            else
                echo "---- fuzzing failed ----"
                tail -n 80 "$fuzz_log"
                status=1
            fi
        fi
        if [ "$status" -ne 0 ]; then
            echo "---- failing checks ----"
            grep -a -E -A3 'FAIL!|Received signal|Segmentation fault|Subprocess aborted|Timeout' "$local_log" | grep -a -v '^QDEBUG' | head -n 120
        fi
        exit "$status"
        ;;
    run)
        shift
        board_test=0
        if [ "${1:-}" = "--board-test" ]; then
            board_test=1
            shift
        fi
        install_missing
        build_recorder
        root=$(realpath -m "${1:-$here/sandbox}")
        prepare_sandbox "$root" "$board_test"
        export DVR_ROOT=$root
        if [ ! -e "$root/dvr/board_ok.txt" ]; then
            # The board test ends with the hardware watchdog's reset: the
            # simulated watchdog then ends the program.
            export DAL_SIM_WDT_RESET=1
            echo "No board-test marker: starting the factory board test"
        fi
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
        fi
        echo "Unit root: $root"
        exec "$build/ui/main/dvr"
        ;;
    *)
        echo "usage: $0 run [--board-test] [SANDBOX] | test" >&2
        exit 2
        ;;
esac
