#!/usr/bin/env bash
# Installs VYK into a temporary prefix and checks that its files lie where its desktop entry
# says; then starts the installed program once: it keeps its files in the user's own folder,
# nothing beside itself.
# Usage: InstallTest.sh CMAKE BUILD_DIR ENGLISH_FILE
set -euo pipefail
cmake=$1
build=$2
english=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" > /dev/null
entry=$prefix/share/applications/vyk.desktop
[ -f "$entry" ] || fail "no desktop entry at $entry"
desktop-file-validate "$entry"
value() { sed -n "s/^$1=//p" "$entry" | head -n 1; }

program=$(value Exec)
[ "$(PATH="$prefix/bin" command -v "$program")" = "$prefix/bin/vyk" ] || fail "Exec=$program is not the installed program"
[ "$(value TryExec)" = "$program" ] || fail "TryExec differs from Exec"
icon=$(value Icon)
for file in "scalable/apps/$icon.svg" "256x256/apps/$icon.png"; do
    [ -s "$prefix/share/icons/hicolor/$file" ] || fail "no icon hicolor/$file"
done
[[ ";$(value Categories)" == *";Education;"* && ";$(value Categories)" == *";Science;"* ]] ||
    fail "categories: $(value Categories)"
cmp "$english" "$prefix/share/vyk/1_En-gb.lng" || fail "English file not installed"
for language in de en; do
    for page in index window10 window11 window12 window13 window21 window22 batch; do
        [ -s "$prefix/share/vyk/help/$language/$page.html" ] || fail "no help page $language/$page.html"
    done
done

# What software centres read: valid, and naming the installed desktop entry and program.
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" > "$work/validation" || { cat "$work/validation"; fail "metainfo not valid"; }
grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$metainfo" || fail "metainfo names another desktop entry"
grep -q "<binary>$program</binary>" "$metainfo" || fail "metainfo names another program"

# The manual page: where man finds it, without a formatting warning, naming every option.
manual=$prefix/share/man/man1/vyk.1
[ -s "$manual" ] || fail "no manual page at $manual"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 > "$work/manual")
[ -z "$warnings" ] || fail "manual page: $warnings"
[ "$(MANPATH="$prefix/share/man" man -w vyk)" = "$manual" ] || fail "man does not find the manual page"
for option in --scale --batch scaling endpoints --seed --threads --output --force --help --version \
              VYK.ini language.lng ~VYKtmp.dat; do
    grep -q -- "$option" "$work/manual" || fail "the manual page does not mention $option"
done

# The first start copies the English file into the user's folder before anything else; the German
# message that follows would wait for a click, so the program is ended there.
export XDG_DATA_HOME=$work/data HOME=$work/home QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
"$prefix/bin/$program" > "$work/output" 2>&1 &
pid=$!
for _ in $(seq 300); do
    [ -f "$XDG_DATA_HOME/VYK/1_En-gb.lng" ] && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
done
kill "$pid" 2> /dev/null || true
wait "$pid" 2> /dev/null || true
cmp "$english" "$XDG_DATA_HOME/VYK/1_En-gb.lng" || { cat "$work/output"; fail "English file not in the user's folder"; }
[ "$(ls -A "$prefix/bin")" = "vyk" ] || fail "files beside the installed program: $(ls -A "$prefix/bin")"
echo "installed files and the user's folder are as the desktop entry says"
