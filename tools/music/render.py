"""Renders a score to an Ogg Vorbis file that loops without a seam."""

import argparse
import random
import subprocess
import sys
from array import array
from math import cos, pi, sin
from pathlib import Path

import instruments
import score
from instruments import RATE
from reverb import reverberation

# For each voice: its instrument, its level, and its place from left (0) to right (1).
BAND = {
    "box": (instruments.box, 0.8, 0.6),
    "celesta": (instruments.celesta, 0.7, 0.36),
    "harp": (instruments.harp, 0.36, 0.3),
    "bass": (instruments.bass, 0.5, 0.5),
    "pad": (instruments.pad, 0.15, 0.58),
}
HALL_LEVEL = 0.55
HALL_SPREADS = (0, 46)
PEAK = 0.4  # of full scale: the music stays in the background
LATEST_TOUCH = 0.014  # seconds; a player is never exactly on the beat


def add_round(loop, start, samples, gain):
    """Mixes samples into the loop; those that pass its end go on at its beginning."""
    fits = min(len(samples), len(loop) - start)
    loop[start : start + fits] = [a + gain * b for a, b in zip(loop[start : start + fits], samples)]
    if fits < len(samples):
        add_round(loop, 0, samples[fits:], gain)


def perform(piece):
    hand = random.Random(1)
    left, right = ([0.0] * round(piece.seconds * RATE) for _ in range(2))
    for note in piece.notes:
        instrument, level, place = BAND[note.voice]
        samples = instrument(note.hertz, note.seconds)
        start = round((note.start + hand.uniform(0, LATEST_TOUCH)) * RATE)
        gain = level * note.level * hand.uniform(0.9, 1)
        add_round(left, start, samples, gain * cos(place * pi / 2))
        add_round(right, start, samples, gain * sin(place * pi / 2))
    return left, right


def in_hall(dry, spread):
    return [d + HALL_LEVEL * w for d, w in zip(dry, reverberation(dry, spread))]


def encode(channels, path):
    scale = PEAK * 32767 / max(max(map(abs, channel)) for channel in channels)
    pcm = array("h", (round(sample * scale) for frame in zip(*channels) for sample in frame))
    raw = ["--raw", f"--raw-rate={RATE}", f"--raw-endianness={int(sys.byteorder == 'big')}"]
    subprocess.run(["oggenc", "--quiet", *raw, "--quality=6", "--serial=1", "-o", path, "-"], input=pcm.tobytes(), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("score", type=Path)
    parser.add_argument("ogg", type=Path)
    arguments = parser.parse_args()
    channels = perform(score.read(arguments.score))
    encode([in_hall(dry, spread) for dry, spread in zip(channels, HALL_SPREADS)], arguments.ogg)


if __name__ == "__main__":
    main()
