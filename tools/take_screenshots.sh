#!/usr/bin/env bash
# Takes the pictures in docs/screenshots/ again from the built game (build/cerejeira),
# without a display. Each picture is one room at one frame, some after a few key presses.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/cerejeira"
out="$root/docs/screenshots"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

[[ -x "$game" ]] || { echo "build the game first: ./test.sh or ./play.sh" >&2; exit 1; }
mkdir -p "$out"

# shot NAME FRAME MOVES [ARGS...]: MOVES is an input script's lines ('' for none).
shot() {
    local name="$1" frame="$2" moves="$3"
    shift 3
    printf '%s\n' "$moves" > "$work/$name.moves"
    rm -rf "$work/save"
    "$game" --save-dir "$work/save" --input "$work/$name.moves" "$@" \
        --screenshot "$out/$name.png" --at "$frame"
    echo "$out/$name.png"
}

one=(--set 'jogador[0]=1')
two=(--set 'jogador[0]=1' --set 'jogador[1]=1')
four=(--set 'jogador[0]=1' --set 'jogador[1]=1' --set 'jogador[2]=1' --set 'jogador[3]=1')
level1=(--set fase_selecionada=rm_Fase_GreenLands_1 --set numero_fase_selecionada=0
        --set mundo_selecionado=0)

shot main_menu 60 '' --room rm_Menu_Principal
shot main_menu_portuguese 60 '' --room rm_Menu_Principal --set lingua=0
shot credits 60 $'5 key down S\n8 key up S\n10 key down G\n12 key up G' --room rm_Menu_Principal
# Player 1 joins and confirms the first character; player 2 joins and steps to the third.
shot character_selection 60 \
    $'5 key down G\n7 key up G\n10 key down Space\n12 key up Space\n20 key down G\n22 key up G
30 key down Right\n32 key up Right' --room rm_Menu_Personagens
# Each world's map with the walker on its first level's node.
worlds=(greenlands ice mushroom candy kids)
for w in 0 1 2 3 4; do
    room="rm_Menu_Fases_Mundo_$((w + 1))"
    read -r x y < <(python3 - "$root/assets/rooms/$room.tmj" <<'PY'
import json, sys
for o in json.load(open(sys.argv[1]))["layers"][0]["objects"]:
    props = {p["name"]: p["value"] for p in o.get("properties", [])}
    if o["type"] == "Mapa_Fase" and props.get("fase") == 0:
        print(o["x"], o["y"])
        break
PY
)
    shot "world_map_$((w + 1))_${worlds[w]}" 90 '' --room "$room" "${one[@]}" \
        --set "mundo_Atual=$w" --set "jogador_mapa_x=$x" --set "jogador_mapa_y=$y"
done
shot continues_panel 200 '' --room rm_Menu_Fases_Mundo_1 "${one[@]}" \
    --set 'vidas[0][0]=0' --set 'vidas[0][1]=0'
shot erase_dialog 30 $'10 key down T\n12 key up T' --room rm_Menu_Fases_Mundo_1 "${one[@]}"
shot level_entry 60 '' --room rm_Intro_Fase "${one[@]}" "${level1[@]}"
# The boss of the opening scene carrying the fourth character off.
shot opening_cutscene 548 '' --room rm_Cena1 "${one[@]}" "${level1[@]}"
# Player 1 walks ahead so that both players show.
shot level_two_players 90 $'20 key down D\n45 key up D' --room rm_Fase_GreenLands_1 "${two[@]}" "${level1[@]}"
shot pause 60 $'30 key down F1\n32 key up F1' --room rm_Fase_GreenLands_1 "${one[@]}" "${level1[@]}"
shot level_failed 120 $'10 key down Y\n12 key up Y' --room rm_Fase_GreenLands_1 "${one[@]}" \
    "${level1[@]}"
shot level_complete 980 "$(cat "$root/tests/replays/rm_teste_objetos.moves")" \
    --room rm_Teste_Objetos "${one[@]}" "${level1[@]}"
shot test_room 60 '' --room rm_Teste "${two[@]}"
shot power_tints_and_frozen_snail 200 '' --room rm_Teste_Objetos "${four[@]}" \
    --set 'power_up[0]=0' --set 'power_up[1]=1' --set 'power_up[2]=2' --set 'power_up[3]=4'
shot fire_power 430 "$(cat "$root/tests/replays/rm_teste_objetos.moves")" \
    --room rm_Teste_Objetos "${one[@]}" "${level1[@]}"
shot ice_ground 485 "$(cat "$root/tests/replays/ice_1_ground.moves")" --room rm_Intro_Fase \
    "${one[@]}" --set fase_selecionada=rm_Fase_Ice_1 --set numero_fase_selecionada=0 \
    --set mundo_selecionado=1 --set mundo_Atual=1
shot kids_ground 462 "$(cat "$root/tests/replays/kids_1_ground.moves")" --room rm_Intro_Fase \
    "${one[@]}" --set fase_selecionada=rm_Fase_Kids_1 --set numero_fase_selecionada=0 \
    --set mundo_selecionado=4 --set mundo_Atual=4
# Candy 5 as the player jumps at the fly, with the pool's fish and frog ahead.
shot flying_enemies 352 "$(cat "$root/tests/replays/candy_5_fly_and_pool.moves")" \
    --room rm_Intro_Fase "${one[@]}" --set 'power_up[0]=1' \
    --set fase_selecionada=rm_Fase_Candy_5 --set numero_fase_selecionada=4 \
    --set mundo_selecionado=3 --set mundo_Atual=3
# Mushroom 5 run past its ceiling goo and over a fountain drop: the goo spawner, a poker risen,
# a barnacle and a caged saw in view.
shot ground_enemies_mushroom_5 436 $'5 key down G\n6 key up G\n20 key down D\n20 key down T
110 key down G\n126 key up G\n150 key down G\n166 key up G\n330 key down G\n346 key up G
412 key down G\n428 key up G' --room rm_Intro_Fase "${one[@]}" \
    --set fase_selecionada=rm_Fase_Mushroom_5 --set numero_fase_selecionada=4 \
    --set mundo_selecionado=2 --set mundo_Atual=2
shot ice_double_throwing 396 "$(cat "$root/tests/replays/kids_4_ice_double_ride.moves")" \
    --room rm_Intro_Fase "${one[@]}" --set fase_selecionada=rm_Fase_Kids_4 \
    --set numero_fase_selecionada=3 --set mundo_selecionado=4 --set mundo_Atual=4
# The lift of rm_Fase_Kids_3 and its retracting spikes, out for their second.
shot platforms_and_spikes 545 "$(cat "$root/tests/replays/kids_3_to_the_lift.moves")" \
    --room rm_Intro_Fase "${one[@]}" --set fase_selecionada=rm_Fase_Kids_3 \
    --set numero_fase_selecionada=2 --set mundo_selecionado=4 --set mundo_Atual=4
# The player inside the cannon of rm_Fase_GreenLands_6, the secret door behind it.
shot cannon 1490 "$(cat "$root/tests/replays/greenlands_6_devices.moves")" --room rm_Intro_Fase \
    "${one[@]}" --set fase_selecionada=rm_Fase_GreenLands_6 --set numero_fase_selecionada=5 \
    --set mundo_selecionado=0 --set mundo_Atual=0
# The runner of rm_Fase_Mushroom_4 a few frames before its lava.
shot lava 274 "$(cat "$root/tests/replays/mushroom_4_lava.moves")" --room rm_Intro_Fase \
    "${one[@]}" --set fase_selecionada=rm_Fase_Mushroom_4 --set numero_fase_selecionada=3 \
    --set mundo_selecionado=2 --set mundo_Atual=2
# The atmosphere: a dark cave lit by four players and its torches, snow and the cold with the
# warmth under each player's lives, the climb ahead of the rising lava, and clouds drifting at
# two depths over an open-air level.
level() { echo --room rm_Intro_Fase --set "fase_selecionada=$1" --set "numero_fase_selecionada=$2" \
    --set "mundo_selecionado=$3" --set "mundo_Atual=$3"; }
# shellcheck disable=SC2046
shot dark_cave 150 $'5 key down G\n6 key up G\n20 key down D\n20 key down Right\n40 key up Right\n70 key up D' \
    "${four[@]}" $(level rm_Fase_GreenLands_5 4 0)
# The same cave drawn by SDL's software renderer, which multiplies the veil in by its own pass.
# shellcheck disable=SC2046
SDL_RENDER_DRIVER=software shot dark_cave_software 150 \
    $'5 key down G\n6 key up G\n20 key down D\n20 key down Right\n40 key up Right\n70 key up D' \
    "${four[@]}" $(level rm_Fase_GreenLands_5 4 0)
# shellcheck disable=SC2046
shot snow_and_warmth 300 "$(cat "$root/tests/replays/ice_4_warm.moves")" "${two[@]}" \
    $(level rm_Fase_Ice_4 3 1)
# shellcheck disable=SC2046
shot rising_lava 545 "$(cat "$root/tests/replays/mushroom_10_lava.moves")" "${one[@]}" \
    $(level rm_Fase_Mushroom_10 9 2)
# shellcheck disable=SC2046
shot clouds 120 $'5 key down G\n6 key up G' "${one[@]}" $(level rm_Fase_Mushroom_11 10 2)
# The far hills and near bushes in front of the sky, left behind by a runner.
# shellcheck disable=SC2046
shot parallax 150 $'5 key down G\n6 key up G\n20 key down D\n20 key down Right' "${one[@]}" \
    $(level rm_Fase_GreenLands_1 0 0)
# A plane over the drop of the flown Ice level, its fuel bar shown, a fuel can ahead.
shot airplane_flight 1214 "$(cat "$root/tests/replays/ice_8_flown.moves")" --room rm_Intro_Fase \
    "${one[@]}" --set fase_selecionada=rm_Fase_Ice_8 --set numero_fase_selecionada=7 \
    --set mundo_selecionado=1 --set mundo_Atual=1
# The same plane just out of the portal beyond the ice column, the portal it flew into behind.
shot airplane_portal 928 "$(cat "$root/tests/replays/ice_8_flown.moves")" --room rm_Intro_Fase \
    "${one[@]}" --set fase_selecionada=rm_Fase_Ice_8 --set numero_fase_selecionada=7 \
    --set mundo_selecionado=1 --set mundo_Atual=1
# A fireball bouncing toward the leaping rock, missiles over the player's head.
shot fireball 660 "$(cat "$root/tests/replays/candy_6_armed.moves")" --room rm_Fase_Candy_6 \
    "${one[@]}" --set 'power_up[0]=1'
# The five on-screen buttons of a phone, a finger on the right one.
shot touch_buttons 90 "$(cat "$root/tests/replays/greenlands_1_touch_buttons.moves")" \
    --platform phone --room rm_Intro_Fase "${one[@]}" "${level1[@]}"
# Mushroom 2's carriers: the player thrown by the bouncy mushroom over its wall, the arrow
# block waiting in its trench ahead.
shot mushroom_carriers 450 "$(cat "$root/tests/replays/mushroom_2_portals_mushroom_arrow.moves")" \
    --room rm_Intro_Fase "${one[@]}" --set fase_selecionada=rm_Fase_Mushroom_2 \
    --set numero_fase_selecionada=1 --set mundo_selecionado=2 --set mundo_Atual=2
# Mushroom 2's last devices: the explosive mushroom's blast behind, the player riding the rising
# box up beside the high wall.
shot mushroom_devices 885 "$(cat "$root/tests/replays/mushroom_2_portals_mushroom_arrow.moves")" \
    --room rm_Intro_Fase "${one[@]}" --set fase_selecionada=rm_Fase_Mushroom_2 \
    --set numero_fase_selecionada=1 --set mundo_selecionado=2 --set mundo_Atual=2
# Candy 8: the player slowed in the sweet while its four biters fly in to eat it.
shot candy_sweet_and_biters 548 "$(cat "$root/tests/replays/candy_8_sweet_weights_spawner.moves")" \
    --room rm_Intro_Fase "${one[@]}" --set fase_selecionada=rm_Fase_Candy_8 \
    --set numero_fase_selecionada=7 --set mundo_selecionado=3 --set mundo_Atual=3
# The third boss at its spot by the left wall with a player's running jump coming down onto it,
# the goo pipes at the arena's ends, the captured character watching from its ledge.
# shellcheck disable=SC2046
shot boss_3_fight 776 "$(cat "$root/tests/replays/mushroom_12_boss.moves")" "${one[@]}" \
    $(level rm_Fase_Mushroom_12 11 2)
# The second boss on the ground by the right wall, shooting toward the arena's middle through
# the snow, as the player's running jump from the wall comes down for the third stomp.
shot boss_2_fight 1352 "$(cat "$root/tests/replays/ice_12_boss.moves")" --room rm_Intro_Fase \
    "${one[@]}" --set fase_selecionada=rm_Fase_Ice_12 --set numero_fase_selecionada=11 \
    --set mundo_selecionado=1 --set mundo_Atual=1
# The first boss rising from its dive, the player jumping beside it to come down on it, the
# first fly's dash gone by.
shot boss_1_fight 933 "$(cat "$root/tests/replays/greenlands_11_boss.moves")" --room rm_Intro_Fase \
    "${one[@]}" --set fase_selecionada=rm_Fase_GreenLands_11 --set numero_fase_selecionada=10 \
    --set mundo_selecionado=0 --set mundo_Atual=0
# The second boss's scene at the end of that level: its beam holds the captured character while
# the camera has come to watch, the end marker and the player left behind.
shot second_boss_scene 2060 "$(cat "$root/tests/replays/greenlands_11_boss.moves")" \
    --room rm_Intro_Fase "${one[@]}" --set fase_selecionada=rm_Fase_GreenLands_11 \
    --set numero_fase_selecionada=10 --set mundo_selecionado=0 --set mundo_Atual=0
# A level of each world in its drawn art, four players setting off: GreenLands 3, Ice 3,
# Mushroom 5, Candy 5 and Kids 3, with their enemies and devices.
walk=$'5 key down G\n6 key up G\n20 key down D\n20 key down Right\n110 key up Right'
# shellcheck disable=SC2046
shot drawn_greenlands_3 170 "$walk" "${four[@]}" $(level rm_Fase_GreenLands_3 2 0)
# shellcheck disable=SC2046
shot drawn_ice_3 170 "$walk" "${four[@]}" $(level rm_Fase_Ice_3 2 1)
# shellcheck disable=SC2046
shot drawn_mushroom_5 170 "$walk" "${four[@]}" $(level rm_Fase_Mushroom_5 4 2)
# shellcheck disable=SC2046
shot drawn_candy_5 170 "$walk" "${four[@]}" $(level rm_Fase_Candy_5 4 3)
# shellcheck disable=SC2046
shot drawn_kids_3 170 "$walk" "${four[@]}" $(level rm_Fase_Kids_3 2 4)
# The toy world's snowy level: snow on the block hills and shrubs, falling snow before them.
# shellcheck disable=SC2046
shot parallax_kids_snow 170 "$walk" "${four[@]}" $(level rm_Fase_Kids_9 8 4)
