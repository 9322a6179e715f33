#!/usr/bin/env bash
# The save tool's three commands, their failures and exit codes: commands_test.sh TOOL SAMPLE DIR
set -uo pipefail
tool="$1" sample="$2" dir="$3"
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect() {  # expect CODE COMMAND...: the exit code, and at most one line on standard error
    local code="$1"; shift
    "$@" >out 2>err
    local got=$?
    [ "$got" -eq "$code" ] || fail "$* exited $got, not $code: $(cat err)"
    [ "$(wc -l <err)" -le 1 ] || fail "$* wrote more than one line of errors"
}

expect 0 "$tool" write save.dat <"$sample"
expect 0 "$tool" dump save.dat && mv out first.json
cmp -s first.json "$sample" || fail "the written sample does not dump as itself"
expect 0 "$tool" write again.dat <first.json
expect 0 "$tool" dump again.dat && mv out second.json
cmp -s first.json second.json || fail "dump, write, dump changed the JSON"
cmp -s save.dat again.dat || fail "the same JSON wrote different files"
expect 0 "$tool" check save.dat
[ -s err ] && fail "a whole save is checked with a warning: $(cat err)"
# A file that loads but lacks records: loadable, with a warning that names what the game mends.
expect 0 "$tool" write slots.dat <<<'{"allUsers": [], "isDataTransferedToUsers": false, "isRewardFixed": false}'
expect 0 "$tool" check slots.dat
grep -q "warning: no record has slot 1: a fresh one is made; no record has slot 2" err ||
    fail "the missing records are not named: $(cat err)"
# Coins edited below zero load as 0, and the warning says so.
sed 's/"playerCoins": 250/"playerCoins": -50/' "$sample" >owing.json
expect 0 "$tool" write owing.dat <owing.json
expect 0 "$tool" check owing.dat
grep -q "warning: allUsers\[0\].playerCoins is -50: set to 0" err ||
    fail "coins below zero are not named: $(cat err)"

head -c 700 save.dat >cut.dat
expect 1 "$tool" check cut.dat
grep -q "ends early" err || fail "a cut file is not reported as cut: $(cat err)"
expect 1 "$tool" dump cut.dat
[ -s out ] && fail "dump of a cut file wrote output"
expect 1 "$tool" check missing.dat

# A failed write leaves the old file as it was and no half-written one beside it.
cp save.dat kept.dat
echo '{"allUsers": [{"slot": 1}], "isDataTransferedToUsers": false, "isRewardFixed": false}' >bad.json
expect 1 "$tool" write kept.dat <bad.json
grep -q 'allUsers\[0\] has no "name"' err || fail "a bad JSON is not reported by place: $(cat err)"
echo '{"allUsers": nul' >broken.json
expect 1 "$tool" write kept.dat <broken.json
cmp -s save.dat kept.dat || fail "a failed write changed the file"
[ -z "$(ls kept.dat.* 2>/dev/null)" ] || fail "a failed write left a file behind"
expect 0 "$tool" write null.dat <<<'{"allUsers": null, "isDataTransferedToUsers": true, "isRewardFixed": false}'

expect 2 "$tool"
expect 2 "$tool" load save.dat
expect 2 "$tool" dump save.dat extra
[ "$failures" -eq 0 ] && echo "all save tool checks passed"
exit "$failures"
