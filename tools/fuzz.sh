#!/usr/bin/env bash
# Runs one fuzz target for real: tools/fuzz.sh NAME SECONDS (names: the folders of fuzz/).
# Builds with clang and libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/,
# grows a working corpus from the seeds, and writes any crash input to fuzz/NAME/crashes/, where
# every test run replays it: fix the fault, then commit the input.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ] || [ ! -d "fuzz/$1/corpus" ]; then
    echo "usage: $0 NAME SECONDS   (NAME one of: $(cd fuzz && ls -d */ | tr -d / | tr '\n' ' '))" >&2
    exit 2
fi
name=$1
seconds=$2
command -v clang++ >/dev/null || { echo "$0 needs clang with libFuzzer (Debian: apt-get install clang)" >&2; exit 1; }

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DVYK_FUZZ=ON -DVYK_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "fuzz_$name"

work=build-fuzz/corpus/$name
mkdir -p "$work" "fuzz/$name/crashes"
exec build-fuzz/bin/"fuzz_$name" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
     -artifact_prefix="fuzz/$name/crashes/" "$work" "fuzz/$name/corpus"
