#!/usr/bin/env python3
"""Writes every character the game can show: printable ASCII and each other character in the sources.

usage: collect_glyphs.py SOURCE_DIR OUTPUT_FILE

The browser's font is cut down to these characters, so a text added to the code gets its glyphs at the next
build. Sources are read as UTF-8; a file that is not valid UTF-8 stops the build with its name.
"""
import pathlib
import sys


def gather(source_dir):
    """The characters the game can show, as a set; exits naming a source that is not UTF-8."""
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(pathlib.Path(source_dir).rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        try:
            text = path.read_text(encoding="utf-8")
        except UnicodeDecodeError as error:
            sys.exit(f"collect_glyphs: {path} is not UTF-8 ({error})")
        chars.update(c for c in text if ord(c) > 0x7F and c.isprintable())
    return chars


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[2].strip())
    output = pathlib.Path(sys.argv[2])
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("".join(sorted(gather(sys.argv[1]))), encoding="utf-8")


if __name__ == "__main__":
    main()
