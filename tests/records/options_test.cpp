// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/options.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "file_bytes.h"

namespace korvalis {
namespace {

// Pins down the 16-byte options record, first as bytes through EncodeOptions and DecodeOptions,
// then as a file in a directory through SaveOptionsFile and ReadOptionsFile. The layout tests
// spell their bytes out by hand, so that the same mistake made in both encoder and decoder still
// shows. The file tests then lean on EncodeOptions for their contents. Each file test works in its
// own temporary directory, so no test depends on another.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

TEST(OptionsRecord, DefaultsSavedGiveTheKnownBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(SaveOptionsFile(OptionsRecord{}, QDir(dir.path())));
    // Three colours of four bytes each, low byte first, then four flags. The body colour 0x008000
    // becomes 00 80 00 00, and of the flags just the third, SoundOn, is 1.
    EXPECT_EQ(ReadFile(dir.filePath("Brevo.opt")),
              Bytes({0x00, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00,
                     0x00, 0x01, 0x00}));
}

TEST(OptionsRecord, EachFieldHasItsOffset) {
    OptionsRecord o;
    // Nine different colour bytes make a swapped colour or a reversed byte order visible: 0x112233
    // must come out as 33 22 11 00.
    o.BodyColour = 0x112233;
    o.CockpitColour = 0x445566;
    o.IndexColour = 0x778899;
    o.MainEnlarged = true;
    o.OthersEnlarged = false;
    o.SoundOn = false;
    o.CommentaryOn = true;
    const QByteArray b = EncodeOptions(o);
    EXPECT_EQ(b,
              Bytes({0x33, 0x22, 0x11, 0, 0x66, 0x55, 0x44, 0, 0x99, 0x88, 0x77, 0, 1, 0, 0, 1}));
    EXPECT_EQ(DecodeOptions(b), o);
}

TEST(OptionsRecord, DecodingIsLenientWhereWritersMayDiffer) {
    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<OptionsRecord> expected;
    };
    // Both flag records keep the default colours, which is why their cases below repeat the
    // default colour bytes.
    OptionsRecord flagsSet;
    flagsSet.MainEnlarged = flagsSet.OthersEnlarged = flagsSet.SoundOn = flagsSet.CommentaryOn =
        true;
    OptionsRecord allOff;
    allOff.SoundOn = false;
    OptionsRecord highByte;  // colours keep only red, green and blue
    // The input 78 56 34 12 reads as 0x12345678 with the low byte first; dropping the top byte
    // 0x12 leaves 0x345678.
    highByte.BodyColour = 0x345678;
    const QByteArray defaults = EncodeOptions(OptionsRecord{});
    const Case cases[] = {
        {"empty", {}, std::nullopt},
        {"15 bytes", defaults.left(15), std::nullopt},
        {"any non-zero flag is true",
         Bytes({0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 2, 0x80, 0xFF, 7}), flagsSet},
        {"zero flags", Bytes({0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0}), allOff},
        {"longer file: first 16 bytes", defaults + Bytes({1, 1, 1, 1, 1}), OptionsRecord{}},
        {"colour high byte",
         Bytes({0x78, 0x56, 0x34, 0x12, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 1, 0}), highByte},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeOptions(c.bytes), c.expected) << c.what;
}

TEST(OptionsFile, MissingShortAndGoodFiles) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    LoadedOptions missing = ReadOptionsFile(d);
    EXPECT_EQ(missing.status, OptionsLoad::Missing);
    EXPECT_EQ(missing.options, OptionsRecord{});

    OptionsRecord saved;
    saved.CommentaryOn = true;
    saved.IndexColour = 0x0000FF;
    // Ten bytes hold two whole colours and half of the third. The index colour differs from its
    // default, so a reader that kept the part it could read would fail the comparison with a
    // default record.
    WriteFile(d.filePath("Brevo.opt"), EncodeOptions(saved).left(10));
    LoadedOptions shortFile = ReadOptionsFile(d);
    EXPECT_EQ(shortFile.status, OptionsLoad::Damaged);
    EXPECT_EQ(shortFile.options, OptionsRecord{});

    WriteFile(d.filePath("Brevo.opt"), EncodeOptions(saved));
    LoadedOptions good = ReadOptionsFile(d);
    EXPECT_EQ(good.status, OptionsLoad::Loaded);
    EXPECT_EQ(good.options, saved);
}

TEST(OptionsFile, EitherSpellingNamesTheOneFile) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    OptionsRecord old;
    old.OthersEnlarged = true;
    // The file exists in lower case before the first read, so both the read and the later save
    // have to find it under that spelling.
    WriteFile(d.filePath("brevo.opt"), EncodeOptions(old));
    EXPECT_EQ(ReadOptionsFile(d).options, old);

    OptionsRecord now;
    now.SoundOn = false;
    ASSERT_TRUE(SaveOptionsFile(now, d));
    // Saved over the lower-case file; no second file appears beside it.
    EXPECT_EQ(d.entryList(QDir::Files), QStringList{"brevo.opt"});
    EXPECT_EQ(ReadFile(d.filePath("brevo.opt")), EncodeOptions(now));
}

TEST(OptionsFile, AFailedSaveSaysWhyAndLeavesNoPartialFile) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    ASSERT_TRUE(SaveOptionsFile(OptionsRecord{}, d));
    // The new file cannot take the old one's place: a directory holds the name.
    ASSERT_TRUE(QFile::remove(d.filePath("Brevo.opt")));
    // A directory is not replaced by a rename of a file over it, so the save fails at its last
    // step, after the new contents could be written.
    ASSERT_TRUE(d.mkdir("Brevo.opt"));
    QString error;
    EXPECT_FALSE(SaveOptionsFile(OptionsRecord{}, d, &error));
    EXPECT_FALSE(error.isEmpty());
    // QDir::Files leaves directories out, so the Brevo.opt directory does not count here.
    EXPECT_EQ(d.entryList(QDir::Files), QStringList{});  // no temporary file left behind

    // A directory that does not exist: nothing can be written there.
    QString error2;
    EXPECT_FALSE(SaveOptionsFile(OptionsRecord{}, QDir(d.filePath("gone")), &error2));
    EXPECT_FALSE(error2.isEmpty());
}

}  // namespace
}  // namespace korvalis
