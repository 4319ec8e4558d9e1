#!/bin/sh
# The saved games the scenarios load, made into the folder OUT: the literal
# game files of FROM, and one from each diff there, a fresh game changed by
# a few lines.
# usage: scenario-saves.sh QV-SCENARIO FROM OUT
runner=$1
from=$2
out=$3
rm -rf "$out" && mkdir -p "$out" && cp "$from"/*.sav "$out/" || exit 1
for diff in "$from"/*.diff; do
  "$runner" --make-save "$diff" "$out/$(basename "$diff" .diff).sav" || exit 1
done
