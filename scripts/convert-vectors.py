#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
"""Writes word vectors as the mapped file the program reads, with every word's nearest neighbours listed.

    convert-vectors.py SOURCE TARGET [LIMIT]

SOURCE is a wink embeddings JSON file, of which the LIMIT commonest words are taken, or a vector file of the
older layout without neighbour lists (b"TAVLVEC1"), which is rewritten whole.

Layout (little-endian):
  b"TAVLVEC2", then as uint32 the word count, the dimension, the length K of each neighbour list and a zero;
  the vectors as float32 in word order;
  K uint32 word indices per word: the other words of highest cosine similarity, nearest first;
  one float64 per word: the highest similarity of a word outside its list (-3 when the list holds every
  other word), so that the program can tell when a list is enough to answer exactly;
  count + 1 uint32 offsets into the UTF-8 word blob that follows.
Words are sorted by their bytes so that the program finds them by binary search.
"""
import json
import os
import struct
import sys

import numpy

NEIGHBOURS = 16
ROWS_PER_BLOCK = 256
UNRELATED = -2.0  # the similarity of a word whose vector has no length
NO_OTHER_WORD = -3.0


def read_wink(source, limit):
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
    matrix = numpy.array([vectors[w][:dimension] for w in chosen], dtype="<f4").reshape(len(chosen), dimension)
    return [w.encode("utf-8") for w in chosen], matrix


def read_older_layout(data):
    count, dimension = struct.unpack_from("<II", data, 8)
    start = 16
    matrix = numpy.frombuffer(data, dtype="<f4", count=count * dimension, offset=start)
    start += count * dimension * 4
    offsets = numpy.frombuffer(data, dtype="<u4", count=count + 1, offset=start)
    start += (count + 1) * 4
    words = [bytes(data[start + offsets[i] : start + offsets[i + 1]]) for i in range(count)]
    return words, matrix.reshape(count, dimension)


def nearest(matrix):
    """Each word's neighbour list and the similarity bound beyond it, as the program defines similarity."""
    count = matrix.shape[0]
    listed = min(NEIGHBOURS, max(count - 1, 0))
    values = matrix.astype(numpy.float64)
    norms = numpy.sqrt((values * values).sum(axis=1))
    with numpy.errstate(divide="ignore", invalid="ignore"):
        units = values / norms[:, None]
    empty = ~(norms > 0)
    units[empty] = 0
    lists = numpy.zeros((count, listed), dtype="<u4")
    bounds = numpy.full(count, NO_OTHER_WORD, dtype="<f8")
    for first in range(0, count, ROWS_PER_BLOCK):
        rows = numpy.arange(first, min(first + ROWS_PER_BLOCK, count))
        scores = units[rows] @ units.T
        scores[:, empty] = UNRELATED
        scores[~numpy.isfinite(scores)] = UNRELATED
        scores[numpy.arange(len(rows)), rows] = -numpy.inf  # never a word's own neighbour
        taken = min(listed + 1, count - 1)
        if taken <= 0:
            continue
        best = numpy.argpartition(-scores, taken - 1, axis=1)[:, :taken]
        similarities = numpy.take_along_axis(scores, best, axis=1)
        order = numpy.lexsort((best, -similarities), axis=1)  # nearest first, ties to the lower index
        best = numpy.take_along_axis(best, order, axis=1)
        similarities = numpy.take_along_axis(similarities, order, axis=1)
        lists[rows] = best[:, :listed]
        if taken > listed:
            bounds[rows] = similarities[:, listed]
    return lists, bounds


def write(target, words, matrix):
    count, dimension = matrix.shape
    lists, bounds = nearest(matrix)
    temporary = target + ".part"
    with open(temporary, "wb") as out:
        out.write(b"TAVLVEC2" + struct.pack("<IIII", count, dimension, lists.shape[1], 0))
        out.write(numpy.ascontiguousarray(matrix, dtype="<f4").tobytes())
        out.write(lists.tobytes())
        out.write(bounds.tobytes())
        offsets = numpy.zeros(count + 1, dtype="<u4")
        offsets[1:] = numpy.cumsum([len(w) for w in words]) if count else []
        out.write(offsets.tobytes())
        out.write(b"".join(words))
    os.replace(temporary, target)


def main(source, target, limit):
    with open(source, "rb") as f:
        head = f.read(8)
    if head == b"TAVLVEC1":
        with open(source, "rb") as f:
            words, matrix = read_older_layout(f.read())
    else:
        words, matrix = read_wink(source, limit)
    write(target, words, matrix)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 100000)
