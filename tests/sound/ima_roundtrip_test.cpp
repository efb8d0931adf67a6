// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Our encoder against our own decoder: the sample count survives exactly and the
// signal comes back with a small error.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ima_adpcm.h"
#include "ima_test_decoder.h"

namespace korvalis {
namespace {

std::vector<std::int16_t> Tone(std::size_t n, double freq, double amplitude) {
    std::vector<std::int16_t> out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = std::int16_t(
            std::lround(amplitude * std::sin(2 * std::numbers::pi * freq * i / 22050)));
    return out;
}

double RmsError(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += double(a[i] - b[i]) * double(a[i] - b[i]);
    return std::sqrt(sum / double(a.size()));
}

TEST(ImaAdpcm, ToneRoundTripsWithSmallError) {
    const auto tone = Tone(22050, 440, 16000);  // one second
    const auto file = sounds::EncodeImaWave(tone);
    const auto wave = testing::DecodeImaWave(file);
    ASSERT_TRUE(wave.has_value());
    ASSERT_EQ(wave->samples.size(), tone.size());
    EXPECT_LT(RmsError(tone, wave->samples), 16000 * 0.03);
    EXPECT_EQ(wave->avgBytesPerSec, 11100);
}

TEST(ImaAdpcm, SampleCountAndBlocksForEveryKindOfEnd) {
    // One sample, a whole block, one past it, a short last block not ending on a
    // group of eight nibbles.
    for (const std::size_t n : {std::size_t(1), std::size_t(1017), std::size_t(1018),
                                std::size_t(2034), std::size_t(2500)}) {
        SCOPED_TRACE(n);
        const auto tone = Tone(n, 1000, 8000);
        const auto file = sounds::EncodeImaWave(tone);
        const auto wave = testing::DecodeImaWave(file);
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->factSamples, n);
        ASSERT_EQ(wave->samples.size(), n);
        EXPECT_EQ(wave->samples[0], tone[0]);  // every block starts on an exact sample
        // The data chunk: whole blocks of 512 bytes, the last one possibly short.
        const std::size_t dataBytes = file.size() - 60;
        const std::size_t rest = n % 1017;
        EXPECT_EQ(dataBytes, n / 1017 * 512 + (rest ? 4 + (rest - 1 + 7) / 8 * 4 : 0));
        EXPECT_EQ(file.size() - 8,
                  std::uint32_t(file[4] | file[5] << 8 | file[6] << 16 | file[7] << 24));
    }
}

TEST(ImaAdpcm, FullScaleSquareWaveClampsInsteadOfWrapping) {
    std::vector<std::int16_t> square(4000);
    for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 ? 32767 : -32768;
    const auto wave = testing::DecodeImaWave(sounds::EncodeImaWave(square));
    ASSERT_TRUE(wave.has_value());
    ASSERT_EQ(wave->samples.size(), square.size());
    // Away from the edges the decoded signal sits on the rails with the right sign.
    int wrong = 0;
    for (std::size_t i = 0; i < square.size(); ++i)
        if (i % 50 > 25 && (square[i] > 0) != (wave->samples[i] > 0)) ++wrong;
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace korvalis
