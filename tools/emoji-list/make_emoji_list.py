#!/usr/bin/env python3
"""Writes the emoji list of the emoji picker from Unicode's emoji-test.txt.

    make_emoji_list.py /usr/share/unicode/emoji/emoji-test.txt > HearthwiseUI/Sources/Emoji/emoji-list.txt

Keeps the order and the groups and subgroups of the file, fully-qualified
emoji only, without the skin-tone variants (the picker shows each emoji once)
and without the "Component" group (tone and hair swatches are not emoji of
their own). Single emoji at or below U+238C get U+FE0F, so that the
picker's emoji test accepts them. The Debian package unicode-data ships the input file.
"""
import re
import sys

TONES = set(range(0x1F3FB, 0x1F400))
# The emoji picker takes a single scalar at or below U+238C for text (a digit,
# "#"); the few emoji there that are fully qualified alone (watch, hourglass)
# are listed with the emoji presentation selector, which shows them the same.
LAST_TEXT_LIKE = 0x238C


def main(path):
    version = "?"
    lines = []
    subgroup_emoji = []

    def flush():
        if subgroup_emoji:
            lines.append(" ".join(subgroup_emoji))
            subgroup_emoji.clear()

    group = None
    with open(path, encoding="utf-8") as source:
        for line in source:
            line = line.rstrip("\n")
            match = re.match(r"# Version: (\S+)", line)
            if match:
                version = match.group(1)
            match = re.match(r"# (group|subgroup): (.+)", line)
            if match:
                flush()
                kind, name = match.groups()
                if kind == "group":
                    group = name
                if group != "Component":
                    lines.append(f"{kind}\t{name}")
                continue
            if not line or line.startswith("#") or group == "Component":
                continue
            points, status = [part.strip() for part in line.split("#")[0].split(";")]
            if status != "fully-qualified":
                continue
            scalars = [int(p, 16) for p in points.split()]
            if TONES.intersection(scalars):
                continue
            if len(scalars) == 1 and scalars[0] <= LAST_TEXT_LIKE:
                scalars.append(0xFE0F)
            subgroup_emoji.append("".join(chr(s) for s in scalars))
    flush()
    print(f"# Emoji of the emoji picker, grouped as the Unicode emoji list groups them (Unicode {version}).")
    print("# Made by tools/emoji-list/make_emoji_list.py; a line 'group\\tNAME' or 'subgroup\\tNAME',")
    print("# then the subgroup's emoji separated by spaces.")
    print("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1])
