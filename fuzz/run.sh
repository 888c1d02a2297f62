#!/usr/bin/env bash
# Builds the resource panels' fuzz targets with clang and runs each for a
# bounded time (FUZZ_SECONDS, 60 by default) from its seed corpus. New
# inputs go to a temporary folder, so the corpus in the repository stays as
# it is. A crash, a hang, a leak or a sanitizer report fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds="${FUZZ_SECONDS:-60}"
jobs="${FUZZ_JOBS:-$(nproc)}"

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANELFORGE_BUILD_FUZZ=ON \
    -DPANELFORGE_WERROR=OFF -DPANELFORGE_BUILD_TESTS=OFF -DPANELFORGE_BUILD_DEMO=OFF -DPANELFORGE_BUILD_BENCH=OFF > /dev/null
targets=(shortcutlist resourcerecords sortkeys)
cmake --build build/fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}" > /dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
for name in "${targets[@]}"; do
    echo "fuzzing $name for ${seconds}s"
    mkdir -p "$work/$name"
    # Its own folders, as the tests have; findings land in the work folder.
    (cd "$work" && ALLUSERSPROFILE="$work/allusers" XDG_RUNTIME_DIR="$work/runtime" \
        LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0" \
        "$root/build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=0 \
        "$work/$name" "$root/fuzz/corpus/$name" > "$work/$name.log" 2>&1) || {
        tail -n 40 "$work/$name.log" >&2
        echo "fuzz target $name failed" >&2
        exit 1
    }
done
echo "fuzzing passed"
