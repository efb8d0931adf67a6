// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text.h"

#include <gtest/gtest.h>

namespace korvalis {
namespace {

// Runs text through ToSingleByte and FromSingleByte and compares both directions with fixed bytes
// written in hex, so a wrong table entry shows even where the two functions agree with each other.
// Text the byte form can't hold becomes question marks, while all 256 byte values must come back
// unchanged. PlainShown is checked last, on ordinary text and on text just read from bytes, since
// it turns characters that would disturb a line into spaces.
TEST(SingleByteText, RomanianLettersRoundTrip) {
    const QString romanian = QString::fromUtf8("ăâîșțĂÂÎȘȚ");
    const QByteArray bytes = ToSingleByte(romanian);
    EXPECT_EQ(bytes.toHex(), QByteArray("e3e2eebafec3c2ceaade"));
    EXPECT_EQ(FromSingleByte(bytes), romanian);
}

// Going to bytes and back is not the identity here: both forms of each letter go to one byte, as
// ba for the small s, and reading has to pick one.
TEST(SingleByteText, CedillaFormsShareTheBytesAndReadBackWithCommaBelow) {
    const QByteArray bytes = ToSingleByte(QString::fromUtf8("şţŞŢ"));
    EXPECT_EQ(bytes.toHex(), QByteArray("bafeaade"));
    EXPECT_EQ(FromSingleByte(bytes), QString::fromUtf8("șțȘȚ"));
}

TEST(SingleByteText, KnownCharactersOfTheCodePage) {
    struct Case {
        const char* utf8;
        const char* hex;
    } cases[] = {
        {"Ana", "416e61"},
        {"€", "80"},
        {"„ok”", "846f6b94"},
        {"Łódź", "a3f3649f"},
        {"Žluťoučký", "8e6c759d6f75e86bfd"},
        {"ß÷˙", "dff7ff"},
        {"\xc2\xa0", "a0"},  // no-break space
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.utf8);
        EXPECT_EQ(ToSingleByte(text).toHex(), QByteArray(c.hex)) << c.utf8;
        EXPECT_EQ(FromSingleByte(QByteArray::fromHex(c.hex)), text) << c.utf8;
    }
}

TEST(SingleByteText, CharactersItCannotHoldBecomeQuestionMarks) {
    struct Case {
        const char* utf8;
        const char* out;
    } cases[] = {
        {"日本", "??"},
        {"a😀b", "a?b"},  // one mark for a character outside the basic plane
        {"ñ", "?"},
        {"Ω", "?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToSingleByte(QString::fromUtf8(c.utf8)), QByteArray(c.out)) << c.utf8;
    EXPECT_EQ(ToSingleByte(QString(QChar(0xD800))), QByteArray("?"));  // a lone surrogate
}

// Bytes with no printable character need a character of their own too, or they could not be told
// apart on the way back.
TEST(SingleByteText, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = FromSingleByte(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(ToSingleByte(text), all);
}

TEST(SingleByteText, PlainShownTurnsControlCharactersIntoSpaces) {
    // The literal is split after \x7f because the letter e is a hex digit and would otherwise be
    // taken into the escape.
    EXPECT_EQ(PlainShown(QString::fromUtf8("a\nb\rc\td\x7f"
                                           "e")),
              QString("a b c d e"));
    // The bytes 00, 81 and 90 each become one space, so the length stays at six.
    EXPECT_EQ(PlainShown(FromSingleByte(QByteArray::fromHex("3c78003e8190"))), QString("<x >  "));
    EXPECT_EQ(PlainShown(QString::fromUtf8("x\u2028y\u2029z")), QString("x y z"));
    const QString kept = QString::fromUtf8("<b>ăȘ</b> & „x”");
    EXPECT_EQ(PlainShown(kept), kept);
}

}  // namespace
}  // namespace korvalis
