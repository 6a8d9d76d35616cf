#!/usr/bin/env python3
"""Writes the commonest words of a wink embeddings JSON file as a mapped word-vector file.

Layout (little-endian): b"TAVLVEC1", word count and dimension as uint32, the vectors as float32 in word
order, count + 1 uint32 offsets into the UTF-8 word blob that follows. Words are sorted by their bytes so
that the program finds them by binary search.
"""
import json
import os
import struct
import sys


def main(source, target, limit):
    with open(source, encoding="utf-8") as f:
        data = json.load(f)
    dimension = int(data["dimensions"])
    vectors = data["vectors"]
    chosen = []
    for word in data["words"]:  # commonest first
        if len(chosen) == limit:
            break
        if any(c.isalpha() for c in word) and word in vectors:
            chosen.append(word)
    chosen.sort(key=lambda w: w.encode("utf-8"))
    temporary = target + ".part"
    with open(temporary, "wb") as out:
        out.write(b"TAVLVEC1" + struct.pack("<II", len(chosen), dimension))
        for word in chosen:
            out.write(struct.pack("<%df" % dimension, *vectors[word][:dimension]))
        offset = 0
        blob = []
        out.write(struct.pack("<I", 0))
        for word in chosen:
            encoded = word.encode("utf-8")
            blob.append(encoded)
            offset += len(encoded)
            out.write(struct.pack("<I", offset))
        out.write(b"".join(blob))
    os.replace(temporary, target)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 100000)
