// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ima_encode IN.raw OUT.wav: signed 16-bit little-endian mono samples at 22050 Hz in,
// an IMA ADPCM wave file out.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "ima_adpcm.h"

// Exits with 2 on wrong usage and 1 when a file can't be opened.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ima_encode IN.raw OUT.wav\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "ima_encode: cannot read %s\n", argv[1]);
        return 1;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<unsigned char> raw((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    // Halving rounds down, so an odd trailing byte is dropped: 5 bytes give 2 samples.
    std::vector<std::int16_t> samples(raw.size() / 2);
    // Unsigned bytes keep the low half from sign-extending over the high one; 0x34, 0xFE becomes
    // 0xFE34, or -460.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(raw[2 * i] | (raw[2 * i + 1] << 8));
    const auto wave = korvalis::sounds::EncodeImaWave(samples);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
    if (!out) {
        std::fprintf(stderr, "ima_encode: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
