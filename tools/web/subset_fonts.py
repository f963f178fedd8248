#!/usr/bin/python3
"""Cuts the Noto Sans CJK collections down to the characters the game can show, for the browser
build (whose fonts travel in the page's data file: the whole collections are about 40 MB).

    subset_fonts.py OUT_DIR FONT.ttc... --text-from PATH...

Every character of the given files (the word tables, the code's own texts) is kept, with printable
ASCII, the CJK punctuation and the full-width forms; each face of a collection keeps its place in
it (the game picks the face by script: Japanese 0, Korean 1, Simplified 2, Traditional 3); the
faces the game does not use (Korean, Hong Kong, the monospaced ones) keep ASCII only. Names stay whole (the game reads the
family name). Uses fontTools from Debian's python3-fonttools.
"""
import argparse
import io
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

FACES_SHOWN = {0, 2, 3}  # Japanese (and English), Simplified and Traditional Chinese


def characters(paths):
    chars = set(range(0x20, 0x7F)) | set(range(0x3000, 0x3040)) | set(range(0xFF01, 0xFF5F))
    for path in paths:
        for root, _, files in os.walk(path) if os.path.isdir(path) else [("", [], [path])]:
            for name in files:
                file = os.path.join(root, name)
                if not name.endswith((".json", ".cpp", ".h", ".txt")):
                    continue
                with open(file, encoding="utf-8", errors="ignore") as f:
                    chars.update(ord(c) for c in f.read() if ord(c) >= 0x20)
    return chars


def subset_face(path, index, unicodes):
    font = TTFont(path, fontNumber=index, lazy=False)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.layout_features = []  # the game's text is laid out without shaping
    options.hinting = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    buffer = io.BytesIO()
    font.save(buffer)
    buffer.seek(0)
    return TTFont(buffer)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir")
    parser.add_argument("fonts", nargs="+")
    parser.add_argument("--text-from", nargs="+", required=True)
    args = parser.parse_args()
    unicodes = sorted(characters(args.text_from))
    os.makedirs(args.out_dir, exist_ok=True)
    for path in args.fonts:
        faces = len(TTCollection(path).fonts)
        collection = TTCollection()
        for index in range(faces):
            keep = unicodes if index in FACES_SHOWN else [u for u in unicodes if u < 0x7F]
            collection.fonts.append(subset_face(path, index, keep))
        out = os.path.join(args.out_dir, os.path.basename(path))
        collection.save(out + ".part")
        os.replace(out + ".part", out)
        print(f"subset_fonts: {os.path.basename(path)}: {faces} faces, {len(unicodes)} characters, "
              f"{os.path.getsize(path) // 1024} KiB -> {os.path.getsize(out) // 1024} KiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
