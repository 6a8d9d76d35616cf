#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
"""Writes a word-frequency dictionary (lines of word, frequency and class) as the mapped table the program
reads, so that it never parses the text file at run time.

Layout (little-endian): b"TAVLZHD1"; word count and the longest word in UTF-16 units (at most 16) as
uint32; the sum of every frequency read as float64; the frequencies as float64 in word order; each word's
class tag as 4 bytes, padded with zeros; count + 1 uint32 offsets into the UTF-8 word blob that follows.
Words are sorted by their bytes so that the program finds them by binary search. A word listed twice
keeps its last line, and every line counts towards the sum.

    convert-chinese-dictionary.py DICT.txt TARGET.bin
"""
import math
import os
import re
import struct
import sys

LONGEST_LOOKUP = 16
NUMBER = re.compile(rb"^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$")


def utf16_length(word):
    return len(word.encode("utf-16-le")) // 2


def main(source, target):
    words = {}
    total = 0.0
    longest = 1
    with open(source, "rb") as f:
        for line in f.read().split(b"\n"):
            fields = line.strip(b" \t\n\r\x0b\x0c").split(b" ")
            if len(fields) < 2 or not NUMBER.match(fields[1]):
                continue
            frequency = float(fields[1])
            if not (frequency > 0) or not math.isfinite(frequency):
                continue
            word = fields[0].decode("utf-8", errors="replace")
            tag = fields[2][:4] if len(fields) > 2 else b""
            words[word.encode("utf-8")] = (frequency, tag)
            total += frequency
            longest = max(longest, min(utf16_length(word), LONGEST_LOOKUP))
    ordered = sorted(words)
    temporary = target + ".part"
    with open(temporary, "wb") as out:
        out.write(b"TAVLZHD1" + struct.pack("<IId", len(ordered), longest, total))
        out.write(struct.pack("<%dd" % len(ordered), *(words[w][0] for w in ordered)))
        out.write(b"".join(words[w][1].ljust(4, b"\0") for w in ordered))
        offset = 0
        out.write(struct.pack("<I", 0))
        for word in ordered:
            offset += len(word)
            out.write(struct.pack("<I", offset))
        out.write(b"".join(ordered))
    os.replace(temporary, target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
