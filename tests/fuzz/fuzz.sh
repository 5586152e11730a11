#!/usr/bin/env bash
# Usage: fuzz.sh BUILD_FOLDER [SECONDS] [FUZZER...]
# Runs the fuzzers side by side. Their corpora, their logs and the inputs that broke something stay in the folder.
set -euo pipefail

here=$(dirname "$(readlink -f "$0")")
data=$here/../../assets/data
cd "$1"
seconds=${2:-300}
fuzzers=("${@:3}")
((${#fuzzers[@]})) || fuzzers=(save data text pack)

mkdir -p corpus/{save,data,text,pack}
printf '%s\n' 'a = -1' '"b[]" = 2.5e3' 'c = "2026-01-15 12:00:00"' >corpus/save/first
printf 'One <color=#ff8000>two <size=61.5>thrée</size></color>\nfour' >corpus/text/first
head -c 36 /dev/zero >corpus/pack/first
for file in $(cd "$data" && echo *.toml) levels/01.toml; do
    cat <(echo "$file") "$data/$file" >"corpus/data/${file//\//-}"
done

declare -A jobs
for name in "${fuzzers[@]}"; do
    "./fuzz_$name" "corpus/$name" -max_total_time="$seconds" -timeout=20 -dict="$here/words.dict" \
        -artifact_prefix="$name-" >"$name.log" 2>&1 &
    jobs[$name]=$!
done

status=0
for name in "${fuzzers[@]}"; do
    if wait "${jobs[$name]}"; then
        echo "$name: $(tail -n 1 "$name.log")"
    else
        echo "$name: FAILED, see $PWD/$name.log"
        status=1
    fi
done
exit $status
