#!/usr/bin/env bash
# Installs what a fresh Debian machine is missing, builds VYK, then starts it ("run"), runs
# every test offscreen ("test"), also in a second build with the sanitizers and in the browser
# build, or runs clang-tidy over the whole program ("lint"). "web" builds the browser version
# into build-web/ and serves it at http://127.0.0.1:8000/ ("web --no-serve" builds only).
set -euo pipefail
cd "$(dirname "$0")/.."

# fonts-liberation holds the look-alike of the forms' font that the program prefers on Debian.
packages=(cmake g++ make qt6-base-dev qt6-svg-dev libqcustomplot-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-liberation fonts-urw-base35 poppler-utils desktop-file-utils qt6-translations-l10n appstream man-db)
# The test command also checks that every source keeps the repository's format; it and the lint
# command run clang-tidy 14, the version whose findings the code is kept free of.
# The browser build: emscripten, and node with npm (from Debian unless a node is there already)
# for the page's bundle and tests, which drive Debian's chromium.
web_packages=(emscripten chromium)
command -v node >/dev/null || web_packages+=(nodejs)
command -v npm >/dev/null || web_packages+=(npm)
case "${1:-run}" in
    test) packages+=(clang-format clang-tidy-14 "${web_packages[@]}") ;;
    lint) packages+=(clang-tidy-14) ;;
    web) packages=("${web_packages[@]}" cmake make) ;;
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

# The browser build into build-web/: the GUI-free folders compiled to WebAssembly, the page's
# modules bundled with the packages pinned in web/package-lock.json. emscripten's optimizer finds
# Debian's acorn through NODE_PATH; a user who cannot write its shared cache gets one of their own.
build_web() {
    export NODE_PATH=/usr/share/nodejs
    [ -w /usr/share/emscripten/cache ] || export EM_CACHE="$PWD/build-web-cpp/emscripten-cache"
    (cd web && npm ci --no-audit --no-fund --loglevel=error)
    emcmake cmake -S web -B build-web-cpp -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build-web-cpp -j"$(nproc)"
    node web/build.mjs build-web-cpp build-web
}
if [ "${1:-run}" = web ]; then
    build_web
    [ "${2:-}" = --no-serve ] && exit 0
    exec node web/serve.mjs build-web 8000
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
        # The browser build and its tests: the page's own code under node, then the page in
        # headless chromium against the native program just built.
        build_web
        (cd web && node --test test/unit/ && VYK_NATIVE="$PWD/../build/bin/vyk" node --test --test-concurrency=1 test/e2e/)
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
    *) echo "usage: $0 run|test|lint|web [--no-serve]" >&2; exit 2 ;;
esac
