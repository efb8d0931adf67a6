// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows-1250, one byte per character. The five byte values the code page leaves
// unassigned read as the control characters of the same value, so every byte
// survives a round trip. Romanian s and t with comma below share the bytes of their
// cedilla forms and read back as the comma-below letters a Romanian player expects.
#include "platform/text.h"

#include <QList>
#include <array>
#include <cstdint>

namespace korvalis {
namespace {

// The characters of bytes 0x80..0xFF.
// clang-format off
constexpr std::array<char16_t, 128> kHigh = {
    // 0x80
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    // 0x90
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    // 0xA0
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x0218, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    // 0xB0
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x0219, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    // 0xC0
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    // 0xD0
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x021A, 0x00DF,
    // 0xE0
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    // 0xF0
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x021B, 0x02D9,
};
// clang-format on

// The cedilla forms the code page names for those four bytes.
struct Alias {
    char16_t ch;
    uint8_t byte;
};
constexpr std::array<Alias, 4> kCedilla = {{
    {0x015E, 0xAA},  // Ş
    {0x015F, 0xBA},  // ş
    {0x0162, 0xDE},  // Ţ
    {0x0163, 0xFE},  // ţ
}};

char EncodeOne(char32_t ch) {
    if (ch < 0x80) return static_cast<char>(ch);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == ch) return static_cast<char>(0x80 + i);
    for (const Alias& a : kCedilla)
        if (a.ch == ch) return static_cast<char>(a.byte);
    return '?';
}

}  // namespace

QByteArray ToSingleByte(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    // By code point, so a character outside the basic plane is one "?", not two.
    for (char32_t ch : text.toUcs4()) out.append(EncodeOne(ch));
    return out;
}

QString FromSingleByte(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        *to++ = QChar(b < 0x80 ? char16_t(b) : kHigh[b - 0x80]);
    }
    return out;
}

namespace {

bool BreaksALine(QChar ch) {
    // ASCII needs no table: its controls are 0..31 and 127 (a chat line is mostly ASCII).
    if (ch.unicode() < 0x80) return ch.unicode() < 0x20 || ch.unicode() == 0x7F;
    const QChar::Category cat = ch.category();
    return cat == QChar::Other_Control || cat == QChar::Separator_Line ||
           cat == QChar::Separator_Paragraph;
}

}  // namespace

QString PlainShown(const QString& text) {
    QString out = text;  // shared until a character must change
    for (qsizetype i = 0; i < out.size(); ++i)
        if (BreaksALine(out.at(i))) out[i] = QLatin1Char(' ');
    return out;
}

}  // namespace korvalis
