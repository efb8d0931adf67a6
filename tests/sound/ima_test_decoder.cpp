// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ima_test_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "ima_adpcm.h"

namespace korvalis::testing {

namespace {

// Turns a mono IMA ADPCM wave file back into 16-bit samples. DecodeImaWave walks the chunks,
// noting the format, the sample count and where the data lies, and checks them only after the
// walk, so chunk order is free. It then cuts the data into blocks, which DecodeBlock appends to
// one vector. The small readers check no bounds: callers must have compared sizes first.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return U16(b, at) | (U16(b, at + 2) << 16);
}
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

// Gives one sample from the header and two per byte after it: 512 bytes make 1 + 2 * 508 = 1017.
void DecodeBlock(std::span<const std::uint8_t> block, std::vector<std::int16_t>& out) {
    if (block.size() < 4) return;
    // The cast restores the sign: 0xFFFF is -1, not 65535.
    int predictor = std::int16_t(U16(block, 0));
    int index = std::clamp<int>(block[2], 0, 88);
    out.push_back(std::int16_t(predictor));
    for (std::size_t i = 4; i < block.size(); ++i) {
        for (int half = 0; half < 2; ++half) {
            const int nibble = half == 0 ? (block[i] & 0x0f) : (block[i] >> 4);
            const int step = sounds::ImaStepTable[std::size_t(index)];
            // Each shift drops its own fraction, so one multiplication would differ. Step 16 with
            // nibble 5 gives 2 + 16 + 4 = 22, with nibble 13 -22.
            int delta = step >> 3;
            if (nibble & 4) delta += step;
            if (nibble & 2) delta += step >> 1;
            if (nibble & 1) delta += step >> 2;
            predictor = std::clamp(predictor + ((nibble & 8) ? -delta : delta), -32768, 32767);
            index = std::clamp(index + sounds::ImaIndexTable[std::size_t(nibble & 7)], 0, 88);
            out.push_back(std::int16_t(predictor));
        }
    }
}

}  // namespace

std::optional<ImaWave> DecodeImaWave(std::span<const std::uint8_t> b) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
    ImaWave w;
    bool haveFmt = false;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within b, so this subtraction cannot wrap.
        if (size > b.size() - body) return std::nullopt;
        if (Tag(b, at, "fmt ") && size >= 20) {
            w.formatTag = int(U16(b, body));
            w.channels = int(U16(b, body + 2));
            w.sampleRate = int(U32(b, body + 4));
            w.avgBytesPerSec = int(U32(b, body + 8));
            w.blockAlign = int(U16(b, body + 12));
            w.bitsPerSample = int(U16(b, body + 14));
            w.samplesPerBlock = U16(b, body + 16) >= 2 ? int(U16(b, body + 18)) : 0;
            haveFmt = true;
        } else if (Tag(b, at, "fact") && size >= 4) {
            w.hasFact = true;
            w.factSamples = U32(b, body);
        } else if (Tag(b, at, "data")) {
            data = b.subspan(body, size);
            haveData = true;
        }
        // Chunks are padded to even length: a size of 5 advances 6 past the body's start.
        at = body + size + (size & 1);
    }
    // A blockAlign of 0 would keep the loop below from advancing.
    if (!haveFmt || !haveData || w.formatTag != 17 || w.channels != 1 || w.blockAlign < 5)
        return std::nullopt;
    for (std::size_t at = 0; at < data.size(); at += std::size_t(w.blockAlign))
        DecodeBlock(data.subspan(at, std::min(data.size() - at, std::size_t(w.blockAlign))),
                    w.samples);
    // Drops the last block's padding: 2500 samples decode as 2034 + 473 = 2507, cut by 7.
    if (w.hasFact && w.factSamples < w.samples.size()) w.samples.resize(w.factSamples);
    return w;
}

}  // namespace korvalis::testing
