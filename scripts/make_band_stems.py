#!/usr/bin/env python3
"""Writes the music-mix screen's placeholder stems into assets/audio/.

Ten short loops of equal length (two bars at 120 beats a minute, 4 s),
mono 8-bit WAV at 22050 Hz, one per band member, all in one key so that
any mix of them sounds together. Every loop is made of whole beats whose
notes fade out within their beat, so each joins itself without a click.
Run it again after changing a loop; the output is the same every time.
"""
import math
import os
import struct
import wave

RATE = 22050
BEAT = 0.5  # seconds
BEATS = 8
LENGTH = BEAT * BEATS
N = int(round(LENGTH * RATE))
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "audio")

# A-minor chord roots per bar (Hz), for the pitched parts.
ROOTS = [220.0, 174.61]


def note(buf, start, dur, freq, amp, shape="sine", decay=6.0):
    s0 = int(start * RATE)
    n = int(dur * RATE)
    for i in range(n):
        if s0 + i >= N:
            break
        t = i / RATE
        env = math.exp(-decay * t) * min(1.0, t * 400) * (1 - i / n)
        ph = 2 * math.pi * freq * t
        if shape == "sine":
            v = math.sin(ph)
        elif shape == "saw":
            v = 2 * ((freq * t) % 1.0) - 1
        elif shape == "square":
            v = 1.0 if math.sin(ph) >= 0 else -1.0
        else:  # reedy: a few odd harmonics
            v = math.sin(ph) + 0.4 * math.sin(3 * ph) + 0.2 * math.sin(5 * ph)
        buf[s0 + i] += amp * env * v


def noise(buf, start, dur, amp, decay, seed):
    s0 = int(start * RATE)
    n = int(dur * RATE)
    x = seed
    for i in range(n):
        if s0 + i >= N:
            break
        x = (1103515245 * x + 12345) & 0x7FFFFFFF
        v = x / 0x3FFFFFFF - 1
        t = i / RATE
        buf[s0 + i] += amp * math.exp(-decay * t) * (1 - i / n) * v


def bar_root(beat):
    return ROOTS[(beat // 4) % len(ROOTS)]


def voice(buf, steps, amp, shape):
    # steps: (beat, semitones above the bar's root, beats long)
    for beat, semis, length in steps:
        note(buf, beat * BEAT, length * BEAT, bar_root(int(beat)) * 2 ** (semis / 12), amp, shape, decay=2.5)


def stems():
    out = {}
    b = [0.0] * N
    for k in range(BEATS):
        note(b, k * BEAT, BEAT, 60, 0.9, "sine", decay=14)  # kick
        if k % 2 == 1:
            noise(b, k * BEAT, BEAT * 0.5, 0.5, 18, 7 + k)  # snare
    out["stem_music_drum"] = b
    b = [0.0] * N
    for k in range(BEATS * 2):
        noise(b, k * BEAT / 2, BEAT / 2, 0.25 if k % 2 else 0.4, 30, 99 + k)
    out["stem_music_cymbals"] = b
    b = [0.0] * N
    for k in range(BEATS):
        note(b, k * BEAT, BEAT, bar_root(k) / 2, 0.7, "saw", decay=4)
    out["stem_music_bass"] = b
    b = [0.0] * N
    for k in range(BEATS):
        for semis in (0, 3, 7):
            note(b, k * BEAT + 0.25, BEAT * 0.5, bar_root(k) * 2 ** (semis / 12), 0.25, "square", decay=8)
    out["stem_music_guitar"] = b
    b = [0.0] * N
    voice(b, [(0, 12, 4), (4, 15, 4)], 0.4, "saw")
    out["stem_music_violin"] = b
    b = [0.0] * N
    voice(b, [(0, 7, 1), (1, 10, 1), (2, 12, 2), (4, 10, 1), (5, 7, 1), (6, 3, 2)], 0.45, "reed")
    out["stem_music_saxophone"] = b
    melodies = {
        "stem_music_mic_1": [(0, 12, 1), (1, 15, 1), (2, 19, 2), (4, 17, 2), (6, 15, 2)],
        "stem_music_mic_2": [(0, 7, 2), (2, 10, 2), (4, 12, 2), (6, 7, 2)],
        "stem_music_mic_3": [(0, 24, 1), (2, 22, 1), (4, 19, 1), (6, 22, 1)],
        "stem_music_mic_4": [(0, 3, 4), (4, 5, 4)],
    }
    for name, steps in melodies.items():
        b = [0.0] * N
        voice(b, steps, 0.45, "sine")
        out[name] = b
    return out


def write(name, buf):
    peak = max(1e-9, max(abs(v) for v in buf))
    gain = 0.8 / peak
    data = bytes(int(max(0, min(255, 128 + 127 * v * gain))) for v in buf)
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(data)


if __name__ == "__main__":
    for name, buf in sorted(stems().items()):
        write(name, buf)
        print(name, LENGTH)
