#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks on a real X11 desktop (Xvfb with the openbox window manager) what the headless
# suite cannot: that a secondary window stays above the disabled main window when the
# main window is clicked, and that it stands in the same place every time it is shown.
#   tools/x11_window_check.sh [path/to/korvalis]   (from the source folder)
# Needs xvfb-run, openbox, xdotool, xprop and xwininfo. Exits 1 when a check fails.
set -u
if [ -z "${KORVALIS_X11_CHECK_INNER:-}" ]; then
    exec env KORVALIS_X11_CHECK_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
program=$(realpath "${1:-build/src/app/korvalis}")
work=$(mktemp -d)
trap 'kill "$app" "$wm" 2>/dev/null; rm -rf "$work"' EXIT
openbox >/dev/null 2>&1 & wm=$!
# The window manager first: windows mapped before it runs are placed anew when it starts.
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
sleep 0.5
(cd "$work" && SDL_AUDIODRIVER=dummy exec "$program" >/dev/null 2>&1) & app=$!
for _ in $(seq 50); do
    main=$(xdotool search --onlyvisible --name '^Korvalis$' 2>/dev/null | head -1)
    [ -n "$main" ] && break
    sleep 0.1
done
sleep 1
[ -n "$main" ] || { echo "the main window did not open"; exit 1; }
failed=0
client_origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x","y}'; }
top_of_stack() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/.*, //'; }
for entry in "ctrl+c:Culori" "ctrl+i:Lista de Jocuri" "ctrl+u:Clculator" "ctrl+r:Creare Server" "ctrl+o:Conectare"; do
    keys=${entry%%:*}; title=${entry#*:}
    first=""
    before=$failed; failed=0
    for round in 1 2; do
        xdotool windowactivate --sync "$main" 2>/dev/null; xdotool key "$keys"; sleep 1
        win=$(xdotool search --onlyvisible --name "^$title\$" | head -1)
        [ -n "$win" ] || { echo "$title: not shown"; failed=1; continue 2; }
        at=$(client_origin "$win")
        if [ "$round" = 1 ]; then
            first=$at
            # A click on the disabled main window leaves this window above it.
            eval "$(xdotool getwindowgeometry --shell "$main")"
            xdotool mousemove $((X + 20)) $((Y + 40)) click 1; sleep 1
            top=$(printf '%d' "$(top_of_stack)")
            [ "$top" = "$win" ] || { echo "$title: hidden behind the main window"; failed=1; }
        elif [ "$at" != "$first" ]; then
            echo "$title: shown at $first, then at $at"; failed=1
        fi
        xdotool windowactivate --sync "$win" 2>/dev/null; xdotool key Escape; sleep 1
    done
    [ "$failed" = 0 ] && echo "$title: stays above the main window, shown at $first both times"
    [ "$before" = 1 ] && failed=1
done
exit $failed
