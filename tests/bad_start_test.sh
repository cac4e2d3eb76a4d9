#!/usr/bin/env bash
# A start that cannot work must end with one line that names the problem, and a failing exit code.
# usage: bad_start_test.sh GAME
set -u
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
failures=0

expect_refusal() {
    local expected=$1 output code
    shift
    output=$(timeout 120 "$@" 2>&1)
    code=$?
    if ((code != 1 && code != 2)) || [[ $(tail -n 1 <<<"$output") != error:*"$expected"* ]]; then
        echo "expected a last line with '$expected' from: $*"$'\n'"got exit code $code and: $output"
        failures=$((failures + 1))
    fi
}

# with_asset FILE [CONTENTS]: a copy of the assets in which that file is missing or replaced.
with_asset() {
    rm -rf "$scratch/assets"
    cp -rL "$(dirname "$game")/assets" "$scratch/assets"
    if (($# > 1)); then echo "$2" >"$scratch/assets/$1"; else rm "$scratch/assets/$1"; fi
    echo "VORREL_ASSETS=$scratch/assets"
}

expect_refusal "--wings" "$game" --wings
expect_refusal "--size" "$game" --size 12x
expect_refusal "no usable display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"
expect_refusal "tables/attacks.json" env "$(with_asset tables/attacks.json)" "$game"
expect_refusal "tables/constants.json: FORCE_SMALL" env "$(with_asset tables/constants.json '{"FORCE_SMALL": "a lot"}')" "$game"
touch "$scratch/a file"
expect_refusal "cannot keep the save in \"$scratch/a file/saves\": Not a directory" "$game" --data-dir "$scratch/a file/saves"
expect_refusal "cannot keep the save in \"/proc/vorrel\"" "$game" --data-dir /proc/vorrel

"$game" --version | grep -q '^vorrel [0-9]' && "$game" --help | grep -q -- --data-dir || failures=$((failures + 1))
exit $((failures > 0))
