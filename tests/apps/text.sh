#!/bin/bash
# Runs a demonstration program on a private X server with German and Russian keyboard layouts
# and checks as a user would: typing into an edit, copying out and pasting in through the
# clipboard, read and set with xclip. Screenshots (XWD) are left in the given folder.
# usage: text.sh showcase|runtime-examples PROGRAM OUTDIR
set -euo pipefail
kind=$1 program=$2 out=$3
mkdir -p "$out"
fail() { echo "text $kind: $*" >&2; exit 1; }
for tool in setxkbmap xclip xdotool Xvfb; do
  command -v $tool >/dev/null || { echo "text $kind: $tool is not installed" >&2; exit 77; }
done

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; [ -n "${app:-}" ] && kill $app 2>/dev/null || true; rm -f "$displayfile"' EXIT
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$displayfile")"

shot() { xwd -root -silent >"$out/$1.xwd"; }
window() {
  local id
  id=$(timeout 20 xdotool search --sync --name "$1" | head -1) || fail "no window \"$1\""
  xdotool getwindowgeometry "$id" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'
}
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
keys() { for k in "$@"; do xdotool key "$k"; done; sleep 0.3; }
# AltGr (the right Alt key, evdev key code 108) held over a key code, as a user presses it.
altgr() { xdotool keydown 108 key "$1" keyup 108; sleep 0.2; }
clipboard() { timeout 5 xclip -o -selection clipboard; }
expect() { [ "$1" == "$2" ] || fail "$3: got \"$1\", expected \"$2\""; }

setxkbmap de  # kept, as the server does not reset between clients
"$program" &
app=$!
case $kind in
  showcase)
    read -r x y < <(window "Qel Shimmerkit 1.0 Demo")  # after the splash's countdown
    sleep 1
    # German: umlauts, sharp s, AltGr for the Euro sign and @, a dead key; Ctrl+A, Ctrl+C.
    click $((x + 332)) $((y + 89))  # Edit1
    keys ctrl+a adiaeresis odiaeresis udiaeresis ssharp
    altgr 26  # E: the Euro sign
    altgr 24  # Q: @
    keys dead_circumflex a ctrl+a ctrl+c
    expect "$(clipboard)" "äöüß€@â" "German typing copied from Edit1"
    expect "$(timeout 5 xclip -o -selection primary)" "äöüß€@â" "the primary selection of Edit1"
    # Russian: the shortcuts stay on the keys of A, C and V.
    setxkbmap ru
    click $((x + 332)) $((y + 117))  # Edit2
    keys ctrl+Cyrillic_ef Cyrillic_pe Cyrillic_er Cyrillic_i Cyrillic_ve Cyrillic_ie Cyrillic_te \
      ctrl+Cyrillic_ef ctrl+Cyrillic_es
    expect "$(clipboard)" "привет" "Russian typing copied from Edit2"
    # Pasted from the clipboard that the tool holds, at the end of the memo.
    printf 'вставка 😀' | xclip -i -selection clipboard
    click $((x + 157)) $((y + 133))  # Memo1
    keys ctrl+End Return ctrl+Cyrillic_em
    sleep 0.5
    shot typed
    keys ctrl+Cyrillic_ef ctrl+Cyrillic_es
    expect "$(clipboard)" "$(printf 'Memo\nвставка 😀')" "the memo after pasting"
    # Undo takes the paste back.
    keys ctrl+Cyrillic_ya ctrl+Cyrillic_ef ctrl+Cyrillic_es
    expect "$(clipboard)" "$(printf 'Memo\n')" "the memo after undo"
    setxkbmap de
    click $((x + 450)) $((y + 11))  # the close button
    ;;
  runtime-examples)
    read -r x y < <(window "Runtime Examples")
    sleep 1
    click $((x + 88)) $((y + 216))  # Display registered Effects
    sleep 1
    click $((x + 76)) $((y + 261))  # the third effect in the list
    keys ctrl+c
    expect "$(clipboard)" "[ FADE ] - SmoothDiagonal" "the effect name copied out of the list"
    shot listed
    click $((x + 92)) $((y + 342))  # Close
    ;;
esac
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "did not end"
echo "text $kind: passed; screenshots in $out"
