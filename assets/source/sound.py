"""Synthesises snd.wav: a hammer rattling between two bells, in two bursts."""

import math
import struct
import wave
from pathlib import Path

RATE = 44100
SECONDS = 3.0
BURSTS = (0.0, 1.45)  # when each starts
STRIKES = 22  # in one burst
STRIKES_PER_SECOND = 21
BELLS = (1318.5, 1661.2)  # Hz, a major third apart
# A bell's overtones are not harmonic: (multiple of its pitch, strength, seconds to decay).
PARTIALS = ((0.5, 0.3, 0.12), (1, 1, 0.14), (2.03, 0.6, 0.07), (2.76, 0.5, 0.05), (4.1, 0.3, 0.02))
ATTACK = 0.0006  # seconds
FADE_OUT = 0.15  # seconds; the sound ends at rest, so the loop has no click
PEAK = 0.95


def strike(pitch):
    def level(t):
        ring = sum(
            strength * math.exp(-t / decay) * math.sin(math.tau * pitch * multiple * t)
            for multiple, strength, decay in PARTIALS
        )
        return ring * min(1, t / ATTACK)

    return [level(n / RATE) for n in range(RATE)]


def ring():
    strikes = [strike(pitch) for pitch in BELLS]
    mix = [0.0] * round(SECONDS * RATE)
    for burst in BURSTS:
        for count in range(STRIKES):
            start = round((burst + count / STRIKES_PER_SECOND) * RATE)
            for n, level in enumerate(strikes[count % 2][: len(mix) - start], start):
                mix[n] += level
    # Soft clipping makes it louder without making it peak higher.
    loudest = max(map(abs, mix))
    return [
        PEAK * math.tanh(2 * level / loudest) / math.tanh(2) * min(1, (len(mix) - 1 - n) / (FADE_OUT * RATE))
        for n, level in enumerate(mix)
    ]


def main():
    with wave.open(str(Path(__file__).resolve().parent.parent / "snd.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(b"".join(struct.pack("<h", round(32767 * level)) for level in ring()))


if __name__ == "__main__":
    main()
