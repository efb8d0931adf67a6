#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Regenerates every wave recording of the program into resources/waves/<cue>.wav,
and the English words into resources/waves/en/<cue>.wav.

The spoken words (cues 220-250) come from espeak-ng's Romanian voice, and the same
words in English from its English voice, made the same way; every other cue comes
from sox's synthesis. Each sound is brought to its cue's length (sped up when it is too
long, padded with silence when it is short) and then encoded by our own IMA ADPCM
encoder (ima_adpcm.cpp, built here with the system's C++ compiler).

Needs: espeak-ng, sox, a C++20 compiler. Usage: tools/sounds/make_sounds.py [OUTDIR]
The output is the same on every run (sox runs with -R, its repeatable noise).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RATE = 22050
BLOCK = 1017  # samples in one 512-byte IMA ADPCM block

# Cue lengths in seconds. The column and row words have a range instead: their spoken
# length is kept when it falls inside it.
LENGTHS = {
    100: 1.15, 101: 0.05, 102: 0.46, 105: 0.05, 106: 0.05, 107: 0.05, 108: 0.14,
    109: 0.65, 110: 0.32, 111: 0.18, 115: 1.01, 116: 1.01, 121: 1.06, 122: 1.34,
    123: 0.92, 125: 0.18, 126: 0.69, 127: 0.18, 128: 0.18, 129: 1.34, 130: 0.18,
    131: 1.15, 135: 0.46, 136: 0.46, 137: 1.89, 138: 1.57, 139: 1.61, 140: 1.98,
    220: 1.66, 221: 1.34, 222: 1.66, 223: 1.43, 224: 0.97,
}
for n in range(201, 211):
    LENGTHS[n] = 0.05
COLUMN_RANGE = (0.37, 0.60)
ROW_RANGE = (0.69, 1.15)

COLUMNS = "ABCDEFGHIJ"
ROWS = ["unu", "doi", "trei", "patru", "cinci", "șase", "șapte", "opt", "nouă", "zece"]
WORDS = {
    220: "Adversarul bombardează",
    221: "avion lovit",
    222: "ratat",
    223: "avion doborât",
    224: "Bombardăm",
}
for i, letter in enumerate(COLUMNS):
    WORDS[231 + i] = "coloana " + letter
for i, word in enumerate(ROWS):
    WORDS[241 + i] = "rândul " + word

# The same words in English, for the commentary of the English program.
ROWS_EN = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"]
WORDS_EN = {
    220: "The opponent bombs",
    221: "aircraft hit",
    222: "missed",
    223: "aircraft shot down",
    224: "We bomb",
}
for i, letter in enumerate(COLUMNS):
    WORDS_EN[231 + i] = "column " + letter
for i, word in enumerate(ROWS_EN):
    WORDS_EN[241 + i] = "row " + word


class Maker:
    def __init__(self, work):
        self.work = work
        self.count = 0

    def tmp(self):
        self.count += 1
        return os.path.join(self.work, "p%04d.wav" % self.count)

    @staticmethod
    def run(args):
        subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def synth(self, length, spec, effects=()):
        """One synthesised part: `synth length <spec...>` followed by effects."""
        out = self.tmp()
        self.run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", "-b", "16", out,
                  "synth", "%.4f" % length, *spec.split(), *" ".join(effects).split()])
        return out

    def silence(self, length):
        return self.synth(length, "sine 0", ["vol 0"])

    def seq(self, *parts):
        out = self.tmp()
        self.run(["sox", "-R", *parts, out])
        return out

    def mix(self, *parts):
        out = self.tmp()
        self.run(["sox", "-R", "-m", *parts, out])
        return out

    def later(self, delay, part):
        out = self.tmp()
        self.run(["sox", "-R", part, out, "pad", "%.4f" % delay])
        return out

    def effect(self, part, *effects):
        out = self.tmp()
        self.run(["sox", "-R", part, out, *" ".join(effects).split()])
        return out

    def speak(self, text, speed, voice="ro"):
        raw = self.tmp()
        self.run(["espeak-ng", "-v", voice, "-s", str(speed), "-w", raw, text])
        # Drop the voice's own leading and trailing silence.
        return self.effect(raw, "rate", str(RATE), "silence 1 0.005 0.5%",
                           "reverse", "silence 1 0.005 0.5%", "reverse", "gain -n -3")


def duration(path):
    with wave.open(path) as w:
        return w.getnframes() / w.getframerate()


def note(m, length, name, kind="pluck", fade_out=None):
    fade_out = length * 0.6 if fade_out is None else fade_out
    return m.synth(length, "%s %s" % (kind, name), ["fade q 0.004 %.4f %.4f" % (length, fade_out)])


def tone(m, length, freq, kind="sine", fade=0.01):
    return m.synth(length, "%s %s" % (kind, freq),
                   ["fade q %.4f %.4f %.4f" % (min(fade, length / 3), length, min(fade * 2, length / 2))])


def arpeggio(m, notes, step, length, kind="pluck"):
    parts = [m.later(i * step, note(m, length - i * step, n, kind)) for i, n in enumerate(notes)]
    return m.mix(*parts)


def explosion(m, length, cutoff, thump_from, rumble):
    burst = m.synth(length, "brownnoise", ["lowpass %d" % cutoff, "overdrive 12",
                                           "fade h 0.004 %.4f %.4f" % (length, length * rumble)])
    thump = m.synth(min(0.5, length), "sine %d-30" % thump_from,
                    ["fade h 0.002 %.4f %.4f" % (min(0.5, length), min(0.45, length))])
    return m.mix(burst, thump)


def whoosh(m, length, rising):
    if rising:
        shape = "fade q %.4f %.4f %.4f" % (length * 0.75, length, length * 0.2)
        sweep = "sine 220-900"
    else:
        shape = "fade q %.4f %.4f %.4f" % (length * 0.15, length, length * 0.8)
        sweep = "sine 900-220"
    air = m.synth(length, "pinknoise", ["sinc 250-3500", shape])
    glide = m.synth(length, sweep, [shape, "vol 0.25"])
    return m.mix(air, glide)


# Blip pitches for 201..210, a rising pentatonic run so that the level and the columns
# are heard going up.
BLIPS = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6"]


def synthesised(m, cue):
    L = whole_blocks(LENGTHS[cue]) / RATE
    if cue == 100:  # start-up: a rising chime
        return arpeggio(m, ["C5", "E5", "G5", "C6"], 0.14, L)
    if cue == 131:  # closing: the same chime falling
        return arpeggio(m, ["C6", "G5", "E5", "C5"], 0.14, L)
    if cue == 101:  # key click
        return m.seq(m.synth(0.012, "whitenoise", ["highpass 1500", "fade q 0 0.012 0.010"]),
                     m.silence(L - 0.012))
    if cue == 105:  # pointer on a possible cell: a light high blip
        return tone(m, L, 1320, fade=0.005)
    if cue == 106:  # pointer on an impossible cell: a low buzz
        return m.effect(tone(m, L, 150, "square", fade=0.004), "vol 0.5")
    if cue == 107:  # aircraft placed: a thud
        return m.mix(m.synth(L, "sine 180-70", ["fade q 0.002 %.4f 0.04" % L]),
                     m.synth(L, "brownnoise", ["fade q 0.001 %.4f 0.045" % L, "vol 0.5"]))
    if cue == 108:  # orientation turned: a short upward swish
        return m.synth(L, "sine 450-1500", ["fade q 0.01 %.4f 0.05" % L])
    if cue == 109:  # bomb disarmed: a falling slide
        return m.synth(L, "triangle 900-200", ["fade q 0.01 %.4f 0.3" % L])
    if cue == 102:  # bomb armed: a latch click and a rising two-tone
        click = m.synth(0.02, "whitenoise", ["highpass 800", "fade q 0 0.02 0.015"])
        return m.seq(click, m.silence(0.04), tone(m, 0.14, 440, "square"), m.silence(0.02),
                     m.effect(tone(m, L - 0.22, 880, "square", fade=0.02), "fade q 0 %.4f 0.15" % (L - 0.22)))
    if cue == 110:  # confirm: two rising notes
        return m.seq(note(m, 0.12, "E5"), note(m, L - 0.12, "B5"))
    if cue == 111:  # cancel or remove: two falling notes
        return m.seq(note(m, 0.08, "G4"), note(m, L - 0.08, "D4"))
    if cue == 115:  # something opens: a rising whoosh
        return whoosh(m, L, True)
    if cue == 116:  # something closes: a falling whoosh
        return whoosh(m, L, False)
    if cue == 121:  # cockpit hit: the big explosion
        return explosion(m, L, 900, 110, 0.95)
    if cue == 122:  # aircraft hit: an explosion with crackling debris
        boom = explosion(m, 0.7, 1400, 90, 0.9)
        debris = m.synth(L, "whitenoise", ["highpass 2500", "tremolo 23 90",
                                           "fade q 0.2 %.4f 0.9" % L, "vol 0.35"])
        return m.mix(m.seq(boom, m.silence(L - 0.7)), debris)
    if cue == 123:  # miss: a plop and a splash
        plop = m.synth(0.1, "sine 500-120", ["fade q 0.002 0.1 0.06"])
        splash = m.synth(L - 0.05, "whitenoise", ["highpass 1200", "lowpass 7000",
                                                  "fade h 0.03 %.4f %.4f" % (L - 0.05, L - 0.15)])
        return m.mix(plop, m.later(0.05, splash))
    if cue == 125:  # menu highlight: a tiny tick
        return m.seq(tone(m, 0.03, 2000, fade=0.003), m.silence(L - 0.03))
    if cue == 126:  # never played; a soft gliding tone
        return m.synth(L, "triangle 392-523", ["fade q 0.05 %.4f 0.3" % L, "vol 0.6"])
    if cue == 127:  # note put on: a pen dot
        return m.seq(tone(m, 0.06, 1500, fade=0.004), m.silence(L - 0.06))
    if cue == 128:  # note taken off: a rub
        return m.synth(L, "pinknoise", ["sinc 1500-5000", "tremolo 30 60", "fade q 0.02 %.4f 0.08" % L])
    if cue == 129:  # help opened: a slow bell run
        return arpeggio(m, ["A4", "C#5", "E5", "A5"], 0.22, L)
    if cue == 130:  # chat line arrived: ding-dong
        return m.seq(note(m, 0.08, "C6"), note(m, L - 0.08, "G6"))
    if cue == 135:  # sound switched off: high then low
        return m.seq(tone(m, 0.2, 880), tone(m, L - 0.2, 440))
    if cue == 136:  # sound switched on: low then high
        return m.seq(tone(m, 0.2, 440), tone(m, L - 0.2, 880))
    if cue == 137:  # rising aircraft: an engine drone climbing
        return m.synth(L, "sawtooth 70-260", ["tremolo 28 60", "lowpass 1800",
                                              "fade q 0.2 %.4f 0.4" % L, "vol 0.7"])
    if cue == 138:  # cross sweep: a swept rush of air
        air = m.synth(L, "pinknoise", ["sinc 300-4000", "tremolo 3 70", "fade q 0.2 %.4f 0.4" % L])
        glide = m.synth(L, "sine 300-1400", ["fade q 0.2 %.4f 0.4" % L, "vol 0.3"])
        return m.mix(air, glide)
    if cue == 139:  # diagonal wipe: a falling swept rush
        air = m.synth(L, "pinknoise", ["sinc 400-5000", "fade q 0.3 %.4f 0.5" % L])
        glide = m.synth(L, "triangle 1600-300", ["fade q 0.3 %.4f 0.5" % L, "vol 0.3"])
        return m.mix(air, glide)
    if cue == 140:  # the opponent's bomb falling: a long descending whistle
        return m.synth(L, "sine 2400-650", ["fade q 0.15 %.4f 0.05" % L, "vol 0.8"])
    if 201 <= cue <= 210:  # level and column blips
        return note(m, L, BLIPS[cue - 201], "sine", fade_out=0.02)
    raise KeyError(cue)


def whole_blocks(seconds):
    """The nearest length made of whole ADPCM blocks (1017 samples, about 46 ms), so
    that no player has to deal with a short last block."""
    return max(1, round(seconds * RATE / BLOCK)) * BLOCK


def fit(m, path, low, high):
    """Brings a sound into [low, high] seconds, faster when longer, padded when shorter,
    and then to whole blocks."""
    d = duration(path)
    if d > high:
        path = m.effect(path, "tempo -s %.5f" % (d / high))
        d = duration(path)
    frames = whole_blocks(min(max(d, low), high))
    return m.effect(path, "pad 0 %.4f" % (frames / RATE), "trim 0 %ds" % frames)


def recording(m, cue, words=WORDS, voice="ro"):
    if cue in words:
        if 231 <= cue <= 240:
            low, high = COLUMN_RANGE
            speed = 185
        elif 241 <= cue <= 250:
            low, high = ROW_RANGE
            speed = 170
        else:
            low = high = LENGTHS[cue]
            speed = 170
        return fit(m, m.speak(words[cue], speed, voice), low, high)
    L = LENGTHS[cue]
    # Loud enough and never clipping, then exactly its length.
    return fit(m, m.effect(synthesised(m, cue), "gain -n -4"), L, L)


def cues():
    return sorted(set(LENGTHS) | set(WORDS))


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "resources", "waves")
    os.makedirs(outdir, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        encoder = os.path.join(work, "ima_encode")
        cxx = os.environ.get("CXX", shutil.which("c++") or "g++")
        subprocess.run([cxx, "-std=c++20", "-O2", "-o", encoder,
                        os.path.join(HERE, "ima_encode.cpp"), os.path.join(HERE, "ima_adpcm.cpp")],
                       check=True)
        m = Maker(work)
        made = [(cue, WORDS, "ro", outdir) for cue in cues()]
        os.makedirs(os.path.join(outdir, "en"), exist_ok=True)
        made += [(cue, WORDS_EN, "en", os.path.join(outdir, "en")) for cue in sorted(WORDS_EN)]
        for cue, words, voice, folder in made:
            pcm = recording(m, cue, words, voice)
            raw = os.path.join(work, "%s%d.raw" % (voice, cue))
            m.run(["sox", pcm, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1",
                   "-r", str(RATE), "-L", raw])
            dest = os.path.join(folder, "%d.wav" % cue)
            subprocess.run([encoder, raw, dest], check=True)
            print("%s %d %.3f s" % (voice, cue, duration(pcm)))
    print("%d recordings in %s, %d English words in %s/en" % (len(cues()), outdir, len(WORDS_EN), outdir))


if __name__ == "__main__":
    main()
