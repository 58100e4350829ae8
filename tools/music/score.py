"""Reads a score into timed notes. README.md describes the notation."""

import re
from dataclasses import dataclass, field

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
WRITTEN_VOICES = ("bass", "box", "celesta")
OFFBEAT_LEVEL = 0.8


@dataclass(frozen=True)
class Note:
    voice: str
    hertz: float
    start: float
    seconds: float
    level: float


def frequency(pitch):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not match:
        raise ValueError(f"'{pitch}' is not a pitch")
    letter, accidental, octave = match.groups()
    above_a4 = SEMITONES[letter] + ACCIDENTALS[accidental] + 12 * int(octave) - 57
    return 440 * 2 ** (above_a4 / 12)


@dataclass
class Score:
    notes: list = field(default_factory=list)
    seconds: float = 0
    tempo: float = 60
    beats: float = 4
    level: float = 1
    harp: str = ""

    def add_line(self, line):
        word, _, value = line.partition(" ")
        if word in ("tempo", "beats", "level"):
            setattr(self, word, float(value))
        elif word == "harp":
            self.harp = value
        else:
            self._add_bar(line)

    def _add_bar(self, line):
        chord, *phrases = line.split("|")
        chord = chord.split()
        for pitch in chord:
            self._add_phrase("pad", f"{pitch}:{self.beats}")
        if self.harp:
            self._add_phrase("harp", re.sub(r"(\d):", lambda tone: chord[int(tone[1]) - 1] + ":", self.harp))
        for voice, phrase in zip(WRITTEN_VOICES, phrases, strict=True):
            self._add_phrase(voice, phrase)
        self.seconds += self.beats * 60 / self.tempo

    def _add_phrase(self, voice, phrase):
        pulse = 60 / self.tempo
        beat = 0
        for token in phrase.split():
            pitch, length = token.split(":")
            if pitch != "-":
                level = self.level * (OFFBEAT_LEVEL if beat else 1)
                self.notes.append(Note(voice, frequency(pitch), self.seconds + beat * pulse, float(length) * pulse, level))
            beat += float(length)
        if beat != self.beats:
            raise ValueError(f"the {voice} has {beat:g} beats in a bar of {self.beats:g}")


def read(path):
    score = Score()
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            try:
                score.add_line(line)
            except (ValueError, IndexError) as error:
                raise SystemExit(f"{path}:{number}: {error}") from error
    return score
