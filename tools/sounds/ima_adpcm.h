// Our IMA ADPCM encoder for the wave recordings: signed 16-bit mono samples in, a whole
// RIFF WAVE file out (format tag 17, 4 bits, blocks of 512 bytes holding 1017 samples,
// with the 'fact' chunk giving the true sample count).
#pragma once

#include <cstdint>
#include <vector>

namespace korvalis::sounds {

inline constexpr int ImaBlockAlign = 512;
inline constexpr int ImaSamplesPerBlock = 1017;

std::vector<std::uint8_t> EncodeImaWave(const std::vector<std::int16_t>& samples,
                                        int sampleRate = 22050);

}  // namespace korvalis::sounds
