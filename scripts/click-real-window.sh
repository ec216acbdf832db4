#!/usr/bin/env bash
# Usage: click-real-window.sh [PRESET]. Opens the engine's showcase in a real window on a virtual X display and
# clicks its button with the system's mouse, which must end the test that waits for it. PRESET (sanitize by
# default) must have built engine_tests.
set -euo pipefail
cd "$(dirname "$0")/.."

# Inside the display, run by the script itself: the test waits in its window for a click, or a minute.
if [[ ${1:-} == --inside ]]; then
  timeout 60 "$2" --gtest_also_run_disabled_tests --gtest_filter='*TheButtonOfARealWindowIsPressed' &
  test=$!
  # The click comes again until the test has seen one: a window can be mapped before the game takes its input,
  # and one that found only a software driver is closed and opened anew.
  for _ in {1..60}; do
    sleep 0.5
    kill -0 $test 2>/dev/null || break
    window=$(xdotool search --name Showcase 2>/dev/null | tail -n 1) || continue
    geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || continue
    eval "$geometry"
    # The button lies across the middle, 820 of the canvas's 1920 units below the centre.
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * (960 + 820) / 1920)) click 1 2>/dev/null || true
  done
  wait $test
  exit
fi

tests=build/${1:-sanitize}/bin/engine_tests
scripts/install-packages.sh xvfb xauth xdotool
[[ -x $tests ]] || { echo "Build engine_tests of that preset first." >&2; exit 1; }
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' scripts/click-real-window.sh --inside "$tests"
