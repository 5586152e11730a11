#!/usr/bin/env bash
# Makes the README's pictures in docs/screenshots. Needs `./run build` first.
set -euo pipefail
cd "$(dirname "$0")/../docs/screenshots"

play() { ../../build/playtest --size 405x720 "$@" >/dev/null; }

play --scene level <<'END'
set curr_lvl_try_count 4
set lvl_1_load_id_1 1
set lvl_1_load_id_2 1
play greedy 8
until "NIGHT 8"
wait 15
shot night.png
play greedy 1
until "DAY 10"
wait 6
tap Chest
wait 3
shot day.png
END

play --scene menu <<'END'
wait 2
shot menu.png
END

play <<'END'
wait 1
shot title.png
END
