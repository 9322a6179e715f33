#!/usr/bin/env bash
# run.sh MonoReadsOurFile|WeReadMonoFiles TOOL HARNESS SAMPLE DIR
# sample.json is the state that WordReef.cs builds, as the save tool dumps it.
set -euo pipefail
direction="$1" tool="$2" harness="$3" sample="$4" dir="$5"
if ! command -v mono >/dev/null || [ ! -f "$harness" ]; then
    echo "skipped: mono-devel (mono, mcs) is not installed; scripts/install-deps --test installs it"
    exit 77
fi
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir"
if [ "$direction" = MonoReadsOurFile ]; then
    "$tool" write ours.dat <"$sample"
    mono "$harness" check ours.dat
    echo "the serializer reads our file as its own sample"
else
    for style in always whenneeded; do
        mono "$harness" write "mono-$style.dat" "$style"
        "$tool" dump "mono-$style.dat" >"mono-$style.json"
        diff -u "$sample" "mono-$style.json"
        echo "we read the serializer's file written with types $style"
    done
fi
