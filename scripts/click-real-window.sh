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
  window=$(timeout 30 xdotool search --sync --name Showcase | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The button lies across the middle, 820 of the canvas's 1920 units below the centre. A window can be
  # mapped before the game takes its input, so the click comes again until the test has seen one.
  for _ in {1..30}; do
    kill -0 $test 2>/dev/null || break
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * (960 + 820) / 1920)) click 1
    sleep 1
  done
  wait $test
  exit
fi

tests=build/${1:-sanitize}/bin/engine_tests
scripts/install-packages.sh xvfb xauth xdotool
[[ -x $tests ]] || { echo "Build engine_tests of that preset first." >&2; exit 1; }
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' scripts/click-real-window.sh --inside "$tests"
