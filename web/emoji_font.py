#!/usr/bin/python3
"""Writes the colour emoji font cut down to the emoji the game shows, a few hundred kilobytes
instead of eleven megabytes to download. The emoji are the code points written in the sources
given, as hexadecimal numbers (0x1F420) or as characters.
Usage: emoji_font.py FONT OUT SOURCE..."""
import re
import sys

from fontTools import subset

font, out, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
code_points = set()
for source in sources:
    text = open(source, encoding="utf-8").read()
    code_points.update(int(h, 16) for h in re.findall(r"\b0x([0-9A-Fa-f]{4,5})\b", text))
    code_points.update(ord(c) for c in text if ord(c) >= 0x2000)
# The joiner and the variation selectors that make a sequence of emoji one picture.
code_points.update({0x200D, 0xFE0E, 0xFE0F})
options = subset.Options()
options.layout_features = ["*"]
subsetter = subset.Subsetter(options)
loaded = subset.load_font(font, options)
subsetter.populate(unicodes=code_points)
subsetter.subset(loaded)
subset.save_font(loaded, out, options)
