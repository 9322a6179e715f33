#!/usr/bin/python3
"""Writes a font cut down to the characters the game shows, a fraction of it to download.

--emoji: the colour emoji font, cut to the emoji the sources name: code points written in them
as hexadecimal numbers (0x1F420) or as characters from U+2000 on, with the joiner and the
variation selectors that make a sequence of emoji one picture.
--text: a text font, cut to every character the sources write and the Latin letters a player's
name may be typed in.
Usage: subset_font.py --emoji|--text FONT OUT SOURCE..."""
import re
import sys

from fontTools import subset

kind, font, out, sources = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
code_points = set()
for source in sources:
    text = open(source, encoding="utf-8").read()
    if kind == "--emoji":
        code_points.update(int(h, 16) for h in re.findall(r"\b0x([0-9A-Fa-f]{4,5})\b", text))
        code_points.update(ord(c) for c in text if ord(c) >= 0x2000)
    else:
        code_points.update(ord(c) for c in text if ord(c) >= 0x20)
if kind == "--emoji":
    code_points.update({0x200D, 0xFE0E, 0xFE0F})
else:
    # Latin letters with every accent (Latin-1, Extended-A and -B, the combining accents,
    # Extended Additional) and General Punctuation.
    for first, last in [(0x20, 0x24F), (0x300, 0x36F), (0x1E00, 0x1EFF), (0x2000, 0x206F)]:
        code_points.update(range(first, last + 1))
options = subset.Options()
options.layout_features = ["*"]
subsetter = subset.Subsetter(options)
loaded = subset.load_font(font, options)
subsetter.populate(unicodes=code_points)
subsetter.subset(loaded)
subset.save_font(loaded, out, options)
