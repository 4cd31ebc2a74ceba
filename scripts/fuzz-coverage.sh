#!/usr/bin/env bash
# Line coverage of the readers under their fuzz targets: builds the targets with clang's
# source-based coverage (in build-cov/, each target a program that runs every input named once),
# runs each over the fuzz build's seed corpus and the corpus fuzz.sh gathered
# (build-fuzz/fuzz/seeds/TARGET, CORPUS/TARGET, CORPUS being FUZZ_CORPUS_DIR as for fuzz.sh or
# build-fuzz/corpus) in the fuzz build's worlds, and prints llvm-cov's line coverage of the files
# that hold the target's reader. Run scripts/fuzz.sh first.
# `FUZZ_TARGETS="a b"` runs only those targets; the profiles stay in build-cov/profiles/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=${FUZZ_JOBS:-$(( ($(nproc) + 1) / 2 ))}
corpora=${FUZZ_CORPUS_DIR:-build-fuzz/corpus}
export corpora
for tool in clang++ llvm-profdata llvm-cov; do
    command -v "$tool" >/dev/null || { echo "fuzz-coverage: $tool is missing (scripts/bootstrap.sh installs it)" >&2; exit 2; }
done

# The files that hold each target's reader.
readers() {
    case $1 in
        stack) echo stack/stackfile.cpp stack/objects.cpp stack/card.cpp stack/button.cpp stack/field.cpp stack/paint.cpp stack/textrsc.cpp ;;
        world) echo stack/stacktab.cpp display/pcx.cpp display/picindex.cpp display/font.cpp script/lexer.cpp sound/sound.cpp base/config.cpp ;;
        stacktab) echo stack/stacktab.cpp ;;
        pictures) echo display/pcx.cpp ;;
        picture_decoder) echo tools/lib/picture_encode.cpp ;;
        fonts) echo display/font.cpp display/text.cpp ;;
        icons) echo display/font.cpp ;;
        voice) echo host/voc.cpp ;;
        sound_index) echo sound/sound.cpp ;;
        vocabulary) echo script/lexer.cpp ;;
        vocabulary_compiler) echo script/vocab_write.cpp ;;
        config) echo base/config.cpp ;;
        events) echo host/headless/events.cpp ;;
        stack_source) echo tools/lib/stack_source.cpp tools/lib/stack_writer.cpp ;;
        stack_reader) echo tools/lib/stack_reader.cpp ;;
        script) echo script/*.cpp ;;
        gamefile) echo game/gamefile.cpp game/gamefile_format.cpp ;;
        sgame) echo game/sgame.cpp ;;
        menus) echo game/txtrsc.cpp ;;
        quiz_data) echo game/quizlist.cpp ;;
        *) echo "" ;;
    esac
}

[ -d build-fuzz/fuzz/seeds ] || { echo "fuzz-coverage: no fuzz build (run scripts/fuzz.sh first)" >&2; exit 2; }
CC=clang CXX=clang++ cmake -S . -B build-cov -DCMAKE_BUILD_TYPE=Release -DROAMWAYS_COVERAGE=ON >/dev/null
targets=${FUZZ_TARGETS:-$(tr ';' ' ' < build-cov/fuzz/targets.txt)}
targets=$(for e in $targets; do echo "${e%%:*}"; done)
nice -n 19 cmake --build build-cov -j"$jobs" --target $(printf 'fuzz_%s ' $targets) >/dev/null
mkdir -p build-cov/profiles
run_one() {
    local t=$1
    rm -f build-cov/profiles/"$t".*
    local inputs=(build-fuzz/fuzz/seeds/"$t")
    [ -d "$corpora/$t" ] && inputs+=("$corpora/$t")
    LLVM_PROFILE_FILE=build-cov/profiles/"$t".profraw \
        ROAMWAYS_FUZZ_WORLD=build-fuzz/world ROAMWAYS_FUZZ_SHOWCASE=build-fuzz/showcase \
        nice -n 19 build-cov/bin/fuzz_"$t" "${inputs[@]}" >build-cov/profiles/"$t".log 2>&1 </dev/null || true
    llvm-profdata merge -sparse build-cov/profiles/"$t".profraw -o build-cov/profiles/"$t".profdata
}
export -f run_one
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c 'run_one {}'
printf "%-22s %-36s %9s %8s\n" target file lines cover
for t in $targets; do
    files=$(readers "$t")
    [ -n "$files" ] || { echo "fuzz-coverage: no reader files named for $t" >&2; continue; }
    # llvm-cov's report: Filename Regions Missed Cover Functions Missed Executed Lines Missed Cover ...
    llvm-cov report build-cov/bin/fuzz_"$t" -instr-profile=build-cov/profiles/"$t".profdata $files 2>/dev/null |
        awk -v t="$t" -v root="$PWD/" '$1 != "Filename" && $1 !~ /^-+$/ && NF >= 10 {
            f = $1; sub(root, "", f); if (f == "TOTAL") next
            printf "%-22s %-36s %9s %8s\n", t, f, $8, $10 }'
done
