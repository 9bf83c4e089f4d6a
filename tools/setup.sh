#!/usr/bin/env bash
# Installs what a fresh Debian machine is missing, builds VYK, then starts it ("run"), runs
# every test offscreen ("test"), also in a second build with the sanitizers, or runs clang-tidy
# over the whole program ("lint").
set -euo pipefail
cd "$(dirname "$0")/.."

# fonts-liberation holds the look-alike of the forms' font that the program prefers on Debian.
packages=(cmake g++ make qt6-base-dev qt6-svg-dev libqcustomplot-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-liberation fonts-urw-base35 poppler-utils desktop-file-utils qt6-translations-l10n appstream man-db)
# The test command also checks that every source keeps the repository's format; it and the lint
# command run clang-tidy 14, the version whose findings the code is kept free of.
case "${1:-run}" in
    test) packages+=(clang-format clang-tidy-14) ;;
    lint) packages+=(clang-tidy-14) ;;
esac
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

# ccache speeds up repeated builds where it is installed; nothing needs it.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# The test command treats every warning as an error; a plain start builds as it can.
werror=(-DVYK_WERROR=OFF)
[ "${1:-run}" = test ] && werror=(-DVYK_WERROR=ON)

# clang-tidy reads how each file is compiled from compile_commands.json; it needs the build's
# generated sources too, so it runs after the build.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "${werror[@]}" "${launcher[@]}"
cmake --build build -j"$(nproc)"

# clang-tidy with the repository's .clang-tidy over the sources of src/ whose paths match the
# pattern, as many files at once as there are cores; any finding fails. The extra argument
# quiets g++'s own warning flags, which clang does not know; the count of warnings that clang
# generates in Qt's and the system's headers (all left aside) is dropped from the output.
tidy() {
    local source_dir
    source_dir=$(printf '%s' "$PWD/src/" | sed 's/[][\.*^$+?(){}|]/\\&/g')
    grep -o '"file": "[^"]*"' build/compile_commands.json | cut -d'"' -f4 | grep -E "^$source_dir$1" | sort -u |
        xargs -r -P"$(nproc)" -n1 clang-tidy-14 -p build --quiet --warnings-as-errors='*' \
              --extra-arg=-Wno-unknown-warning-option 2>&1 |
        { grep -v '^[0-9]* warnings\? generated\.$' || true; }
}

case "${1:-run}" in
    run) exec build/bin/vyk ;;
    test)
        # Every source in the repository's format, before anything runs.
        git ls-files -z -- '*.h' '*.cpp' | xargs -0 clang-format --dry-run -Werror
        # The GUI-free folders with no finding of clang-tidy; the whole program through "lint".
        tidy '(core|lang|fit|walk1dcore|walk2dcore|scalingcore|batch|scalingsession)/'
        # The benchmarks are built, never run here, so that none of them stops compiling unseen.
        cmake --build build -j"$(nproc)" --target benchmarks
        (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
        # The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, leaks included,
        # lightly optimised to keep the build short. The test programs run at build time too, to
        # list their tests, so the leak suppressions apply from the build on.
        export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizer.supp:print_suppressions=0"
        cmake -S . -B build-sanitize -DVYK_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "${werror[@]}" \
              -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" "${launcher[@]}"
        QT_QPA_PLATFORM=offscreen cmake --build build-sanitize -j"$(nproc)"
        cd build-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
        ;;
    lint) tidy '' ;;
    *) echo "usage: $0 run|test|lint" >&2; exit 2 ;;
esac
