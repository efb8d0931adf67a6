// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Our IMA ADPCM encoder for the wave recordings: signed 16-bit mono samples in, a whole
// RIFF WAVE file out (format tag 17, 4 bits, blocks of 512 bytes holding 1017 samples,
// with the 'fact' chunk giving the true sample count).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace korvalis::sounds {

inline constexpr int ImaBlockAlign = 512;
inline constexpr int ImaSamplesPerBlock = 1017;

// The standard IMA step sizes, and how a code's magnitude (its low three bits) moves
// the step index; the encoder and every decoder share them.
inline constexpr std::array<int, 89> ImaStepTable = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
inline constexpr std::array<int, 8> ImaIndexTable = {-1, -1, -1, -1, 2, 4, 6, 8};

std::vector<std::uint8_t> EncodeImaWave(const std::vector<std::int16_t>& samples,
                                        int sampleRate = 22050);

}  // namespace korvalis::sounds
