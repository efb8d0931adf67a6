// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small IMA ADPCM wave reader of our own, used to check the encoder and the
// recordings independently of SDL.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvalis::testing {

struct ImaWave {
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int avgBytesPerSec = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    int samplesPerBlock = 0;
    bool hasFact = false;
    std::uint32_t factSamples = 0;
    std::vector<std::int16_t> samples;  // every decoded sample, cut to the fact count
};

// Empty when the bytes are not a mono IMA ADPCM RIFF WAVE file.
std::optional<ImaWave> DecodeImaWave(std::span<const std::uint8_t> file);

}  // namespace korvalis::testing
