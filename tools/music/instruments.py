"""The instruments. Each turns a frequency and a written length into samples that start and end in silence."""

from array import array
from functools import cache
from math import exp, pi, sin, tau

RATE = 44100


def _shaped(samples, attack, release):
    for i in range(int(attack * RATE)):
        samples[i] *= sin(pi / 2 * i / (attack * RATE)) ** 2
    for i in range(int(release * RATE)):
        samples[-1 - i] *= sin(pi / 2 * i / (release * RATE)) ** 2
    return array("f", samples)


def _partials(hertz, seconds, partials):
    """Sums sines, each given as (ratio to the pitch, strength, seconds to fall to 1/e)."""
    samples = [0.0] * int(seconds * RATE)
    for ratio, strength, decay in partials:
        step, fall = tau * hertz * ratio / RATE, -1 / (decay * RATE)
        if step < pi:
            samples = [s + strength * exp(fall * i) * sin(step * i) for i, s in enumerate(samples)]
    return samples


@cache
def box(hertz, seconds):
    # A comb's tooth is a bar clamped at one end, whose first overtone lies at 6.27 times its pitch.
    tooth = [(1, 0.8, 0.9), (1.002, 0.2, 1.2), (2, 0.1, 0.5), (3, 0.035, 0.25), (6.27, 0.09, 0.07)]
    return _shaped(_partials(hertz, seconds + 1.4, tooth), 0.002, 1.4)


@cache
def celesta(hertz, seconds):
    plate = [(1, 0.85, 1.0), (0.9985, 0.15, 1.3), (2, 0.2, 0.4), (2.76, 0.04, 0.08), (4, 0.07, 0.18)]
    return _shaped(_partials(hertz, seconds + 1, plate), 0.006, 1)


@cache
def harp(hertz, seconds):
    string = [(n, n**-1.9, 0.9 / n**0.8) for n in range(1, 8)]
    return _shaped(_partials(hertz, seconds + 1, string), 0.006, 1)


@cache
def bass(hertz, seconds):
    # Rich in overtones, so that a phone's speaker still suggests the line.
    string = [(n, n**-1.3, 1.1 / n**0.7) for n in range(1, 9)]
    return _shaped(_partials(hertz, seconds + 0.25, string), 0.012, 0.5)


@cache
def pad(hertz, seconds):
    # Three slightly mistuned ranks beat slowly against one another. Each chord fades through the next.
    ranks = [(n * tuning, share / n**2, 12) for n in range(1, 5) for tuning, share in ((1, 0.6), (0.997, 0.2), (1.0037, 0.2))]
    return _shaped(_partials(hertz, seconds + 0.9, ranks), 0.7, 1.1)
