#!/usr/bin/env python3
"""Checks that the page's font has a glyph for every character the game can show (collect_glyphs.py's
gathering from the sources): a text that uses a character the installed font lacks, or a font cut from a
stale list, would show empty boxes in the browser only.

usage: check_page_font.py SOURCE_DIR FONT_FILE

Prints the characters missing, with their code points, and exits 1 when there are any.
"""
import pathlib
import sys

from fontTools.ttLib import TTFont

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from collect_glyphs import gather  # noqa: E402


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[4].strip())
    wanted = gather(sys.argv[1])
    cmap = TTFont(sys.argv[2]).getBestCmap()
    missing = sorted(c for c in wanted if ord(c) not in cmap)
    if missing:
        listed = " ".join(f"{c} (U+{ord(c):04X})" for c in missing)
        print(f"check_page_font: {sys.argv[2]} has no glyph for {len(missing)} character(s): {listed}")
        sys.exit(1)
    print(f"check_page_font: all {len(wanted)} characters of the game's texts are in {sys.argv[2]}")


if __name__ == "__main__":
    main()
