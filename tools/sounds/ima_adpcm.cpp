// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ima_adpcm.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace korvalis::sounds {

namespace {

// Turns 16-bit samples into 4-bit codes while tracking the decoder's view of the signal.
// EncodeImaWave pads the input, starts each block with a plain sample, passes the rest through
// encode in order, and finally puts the RIFF headers in front. The predictor restarts with every
// block, but the index carries over.
struct State {
    int predictor = 0;
    int index = 0;

    // The nibble for one sample; the state follows exactly what a decoder computes.
    std::uint8_t encode(int sample) {
        const int step = ImaStepTable[std::size_t(index)];
        int diff = sample - predictor;
        std::uint8_t nibble = 0;
        if (diff < 0) {
            nibble = 8;
            diff = -diff;
        }
        int part = step;
        // Compares the difference with the step, its half and its quarter. With step 7, predictor
        // 0 and sample 10: 10 >= 7 sets 4 and leaves 3, 3 >= 3 sets 2 and leaves 0, so the nibble
        // is 6.
        for (std::uint8_t mask = 4; mask != 0; mask >>= 1) {
            if (diff >= part) {
                nibble |= mask;
                diff -= part;
            }
            part >>= 1;
        }
        // Rebuilt from the nibble with the decoder's own truncating shifts, not taken from the
        // true difference, or the two would drift apart. For step 7 and nibble 6 it is 0 + 7 + 3 =
        // 10.
        int delta = step >> 3;
        if (nibble & 4) delta += step;
        if (nibble & 2) delta += step >> 1;
        if (nibble & 1) delta += step >> 2;
        predictor += (nibble & 8) ? -delta : delta;
        predictor = std::clamp(predictor, -32768, 32767);
        // The sign bit is masked off because the table has eight entries; the clamp keeps the next
        // step lookup inside its 89.
        index = std::clamp(index + ImaIndexTable[nibble & 7], 0, 88);
        return nibble;
    }
};

// Low byte first, as RIFF requires: 0x1234 becomes 34 12.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(std::uint8_t(v & 0xff));
    out.push_back(std::uint8_t((v >> 8) & 0xff));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<std::uint8_t> EncodeImaWave(const std::vector<std::int16_t>& input, int sampleRate) {
    std::vector<std::int16_t> samples = input;
    // Empty input becomes one silent sample, giving a single block of just the four header bytes.
    if (samples.empty()) samples.push_back(0);
    // Taken before the padding, so the fact chunk reports the real length.
    const std::uint32_t count = std::uint32_t(samples.size());

    // The last block may be short; it still ends on a whole group of eight nibbles,
    // filled with the last sample.
    const std::size_t last = samples.size() % std::size_t(ImaSamplesPerBlock);
    // The first sample of a block sits in its header, hence the minus one. For 1020 samples, last
    // is 3 and 2 % 8 is 2, so six are added and the final block holds 1 + 8.
    if (last > 0 && (last - 1) % 8 != 0)
        samples.resize(samples.size() + 8 - (last - 1) % 8, samples.back());

    std::vector<std::uint8_t> data;
    State state;
    for (std::size_t pos = 0; pos < samples.size();) {
        state.predictor = samples[pos++];
        Put16(data, std::uint16_t(std::int16_t(state.predictor)));
        data.push_back(std::uint8_t(state.index));
        data.push_back(0);
        const std::size_t end = std::min(samples.size(), pos + ImaSamplesPerBlock - 1);
        for (; pos < end; pos += 2) {
            // The earlier sample goes in the low nibble and must be encoded first, since each call
            // changes the state.
            const std::uint8_t lo = state.encode(samples[pos]);
            const std::uint8_t hi = pos + 1 < end ? state.encode(samples[pos + 1]) : 0;
            data.push_back(std::uint8_t(lo | (hi << 4)));
        }
    }

    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // Counts all that follows this field: "WAVE", then the fmt, fact and data chunks with their
    // 8-byte headers. One full block gives 52 + 512 = 564.
    Put32(out, std::uint32_t(4 + 8 + 20 + 8 + 4 + 8 + data.size()));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 20);
    Put16(out, 17);  // IMA ADPCM
    Put16(out, 1);   // mono
    Put32(out, std::uint32_t(sampleRate));
    // Average bytes per second, rounded down: 22050 * 512 / 1017 gives 11100. The product is
    // 64-bit so that high rates can't overflow int.
    Put32(out, std::uint32_t(std::int64_t(sampleRate) * ImaBlockAlign / ImaSamplesPerBlock));
    Put16(out, ImaBlockAlign);
    Put16(out, 4);  // bits per sample
    Put16(out, 2);  // extra bytes
    Put16(out, ImaSamplesPerBlock);
    PutTag(out, "fact");
    Put32(out, 4);
    Put32(out, count);
    PutTag(out, "data");
    Put32(out, std::uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace korvalis::sounds
