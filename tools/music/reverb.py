"""A hall for a loop: what rings on past the end is heard at the beginning."""

from instruments import RATE

DECAY_SECONDS = 2.8  # to fall by 60 dB
ECHO_DELAYS = (1433, 1601, 1867, 2053, 2251, 2399, 2617, 2897)  # in samples; primes, so that echoes rarely coincide
DIFFUSER_DELAYS = (241, 379, 557, 811)
DIFFUSION = 0.6


def _echo(samples, delay):
    """A feedback delay. Averaging neighbours on each round dulls the treble, as walls do."""
    gain = 10 ** (-3 * delay / RATE / DECAY_SECONDS) / 2
    out = [0.0] * (delay + 2)
    for start in range(0, len(samples), delay):
        out += [x + gain * (a + b) for x, a, b in zip(samples[start : start + delay], out[-delay:], out[-delay - 2 :])]
    return out[2 : len(samples) + 2]


def _diffuse(samples, delay):
    """An all-pass filter, which smears each echo in time without colouring it."""
    out, held = [], [0.0] * delay
    for start in range(0, len(samples), delay):
        fed = [x + DIFFUSION * h for x, h in zip(samples[start : start + delay], held)]
        out += [h - DIFFUSION * f for f, h in zip(fed, held)]
        held = fed
    return out


def reverberation(loop, spread):
    """The hall's sound alone. Ears given a different `spread`, in samples, hear a wide hall."""
    run_up = int(2 * DECAY_SECONDS * RATE)
    dry = loop[-run_up:] + loop
    wet = [0.0] * len(dry)
    for delay in ECHO_DELAYS:
        wet = [w + e / len(ECHO_DELAYS) for w, e in zip(wet, _echo(dry, delay + spread))]
    for delay in DIFFUSER_DELAYS:
        wet = _diffuse(wet, delay + spread)
    return wet[run_up:]
