// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/games_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "file_bytes.h"

namespace korvalis {
namespace {

// The number of bombs is stored in one byte, so only 0 to 255 survive the cast. The default time
// ends in .5, which is noon of its day.
GameRecord Game(const char* player, const char* opponent, bool won, int bombs,
                double when = 46000.5) {
    GameRecord r;
    r.PlayerName = player;
    r.OpponentName = opponent;
    r.Won = won;
    r.Bombs = static_cast<uint8_t>(bombs);
    r.EndTime = when;
    return r;
}

TEST(GameRecord, FieldsLieAtTheirOffsets) {
    const GameRecord r = Game("Ana", "Calculator (5)", true, 42, 46009.75);
    const QByteArray b = EncodeGameRecord(r);
    // Each name is a length byte followed by 50 bytes padded with zeros: the player at 0 to 50,
    // the opponent at 51 to 101. Two zero bytes then bring the time to offset 104, a multiple of
    // 8, and six at the end round the record up to 120.
    ASSERT_EQ(b.size(), 120);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(b.mid(1, 3), "Ana");
    EXPECT_EQ(b.mid(4, 47), QByteArray(47, '\0'));
    EXPECT_EQ(b[51], 14);
    EXPECT_EQ(b.mid(52, 14), "Calculator (5)");
    EXPECT_EQ(b.mid(102, 2), QByteArray(2, '\0'));
    // 46009.75 as a little-endian IEEE double: 0x40E67738_00000000.
    EXPECT_EQ(b.mid(104, 8), QByteArray::fromHex("0000000038"
                                                 "77e640"));
    EXPECT_EQ(b[112], 1);
    EXPECT_EQ(b[113], 42);
    EXPECT_EQ(b.mid(114, 6), QByteArray(6, '\0'));
    EXPECT_EQ(DecodeGameRecord(b), r);
}

TEST(GameRecord, NamesAreCutTo50AndLengthsAbove50ReadAs50) {
    const QByteArray longName(70, 'x');
    const GameRecord written = Game(longName.constData(), "peer.example.org", false, 100);
    const QByteArray b = EncodeGameRecord(written);
    EXPECT_EQ(b[0], 50);
    const GameRecord back = DecodeGameRecord(b);
    EXPECT_EQ(back.PlayerName, QByteArray(50, 'x'));
    EXPECT_EQ(back.OpponentName, "peer.example.org");
    EXPECT_FALSE(back.Won);
    EXPECT_EQ(back.Bombs, 100);

    QByteArray damaged = b;
    // Both lengths are beyond the field, 255 far above it and 51 by just one. Reading must stop at
    // 50 bytes and not run into what follows.
    damaged[0] = char(0xFF);
    damaged[51] = char(51);
    damaged[112] = char(0x80);  // any non-zero result is a win
    const GameRecord read = DecodeGameRecord(damaged);
    EXPECT_EQ(read.PlayerName, QByteArray(50, 'x'));
    // The name now has all 50 bytes, the 16 of the text and 34 zeros, because the length byte
    // alone decides where it ends, not the first zero.
    EXPECT_EQ(read.OpponentName, damaged.mid(52, 50));
    EXPECT_TRUE(read.Won);
}

TEST(GameRecord, DayNumbersOfKnownMoments) {
    struct Case {
        QDateTime when;
        double days;
    };
    // The whole part counts days from day 0 and the fraction is the time of day, which runs
    // forward even before day 0. So -1.25 is 06:00 on the day before, not 18:00 two days before.
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1900, 1, 1), QTime(18, 0)), 2.75},
        {QDateTime(QDate(2026, 12, 18), QTime(15, 30)), 46374 + 15.5 / 24},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const Case& c : cases) {
        // A fraction such as 15.5 / 24 has no exact double, so this direction allows a tiny
        // difference. The way back is compared exactly: rounding must not move the moment by even
        // a millisecond.
        EXPECT_DOUBLE_EQ(DateTimeToDays(c.when), c.days) << c.when.toString().toStdString();
        EXPECT_EQ(DaysToDateTime(c.days), c.when) << c.days;
    }
    // A moment given in another time zone counts as the same local moment.
    const QDateTime local(QDate(2026, 6, 1), QTime(12, 0, 0, 250));
    EXPECT_EQ(DaysToDateTime(DateTimeToDays(local.toUTC())), local);
    // Besides values that are not finite, numbers too far from day 0 are refused: 3e6 days is
    // about 8,200 years, which leads past the year 9999.
    for (double bad : {double(NAN), double(INFINITY), -double(INFINITY), 1e300, -1e7, 3e6})
        EXPECT_FALSE(DaysToDateTime(bad).isValid()) << bad;
}

TEST(GamesFile, WholeRecordsLoadAndTheNextGameOverwritesTheTail) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    QByteArray bytes;
    for (int i = 0; i < 5; ++i) bytes += EncodeGameRecord(Game("me", "you", i % 2, i));
    // Five whole records make 600 bytes; the 37 after them are too few for a sixth and must not be
    // read as one.
    WriteFile(d.filePath("Brevo.gls"), bytes + QByteArray(37, 'z'));

    const LoadedGames loaded = ReadGamesFile(d);
    EXPECT_EQ(loaded.status, GamesLoad::Loaded);
    ASSERT_EQ(loaded.records.size(), 5u);
    EXPECT_EQ(loaded.records[3], Game("me", "you", true, 3));

    const GameRecord sixth = Game("me", "Calculator (5)", false, 61);
    ASSERT_TRUE(AppendGameRecord(sixth, d));
    const QByteArray after = ReadFile(d.filePath("Brevo.gls"));
    // The new record starts at 600, over the incomplete tail, giving 6 * 120 = 720 bytes. Written
    // after the tail it would end at 757, and every later read would find it out of step.
    ASSERT_EQ(after.size(), 720);
    EXPECT_EQ(after.left(600), bytes);
    EXPECT_EQ(after.mid(600), EncodeGameRecord(sixth));
}

TEST(GamesFile, MissingEmptyAndLowerCaseFiles) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    EXPECT_EQ(ReadGamesFile(d).status, GamesLoad::Missing);
    EXPECT_TRUE(ReadGamesFile(d).records.empty());

    WriteFile(d.filePath("brevo.gls"), EncodeGameRecord(Game("a", "b", true, 9)));
    LoadedGames lower = ReadGamesFile(d);
    EXPECT_EQ(lower.status, GamesLoad::Loaded);
    ASSERT_EQ(lower.records.size(), 1u);
    ASSERT_TRUE(AppendGameRecord(Game("c", "d", false, 1), d));
    // The append went to the file already there under its own spelling; a second file beside it
    // would split the list in two.
    EXPECT_EQ(d.entryList(QDir::Files), QStringList{"brevo.gls"});
    EXPECT_EQ(ReadGamesFile(d).records.size(), 2u);

    EXPECT_TRUE(DeleteGamesFile(d));
    EXPECT_TRUE(d.entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(DeleteGamesFile(d));  // nothing to delete is no error

    // After a reset the next game creates the file again under its own spelling.
    ASSERT_TRUE(AppendGameRecord(Game("e", "f", true, 2), d));
    EXPECT_EQ(d.entryList(QDir::Files), QStringList{"Brevo.gls"});
}

TEST(GamesFile, DeleteRemovesEverySpelling) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    // Names are matched without regard to case, so a spelling left behind would be found again as
    // the games list after the reset. The options file shows that nothing else is removed.
    WriteFile(d.filePath("Brevo.gls"), EncodeGameRecord(Game("a", "b", true, 1)));
    WriteFile(d.filePath("BREVO.GLS"), EncodeGameRecord(Game("c", "d", true, 1)));
    WriteFile(d.filePath("Brevo.opt"), QByteArray(16, '\0'));
    EXPECT_TRUE(DeleteGamesFile(d));
    EXPECT_EQ(d.entryList(QDir::Files), QStringList{"Brevo.opt"});
    EXPECT_EQ(ReadGamesFile(d).status, GamesLoad::Missing);
}

TEST(GamesFile, AFileThatCannotBeWrittenIsReported) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    ASSERT_TRUE(d.mkdir("Brevo.gls"));  // the name is taken by a directory
    QString error;
    EXPECT_FALSE(AppendGameRecord(Game("a", "b", true, 1), d, &error));
    EXPECT_FALSE(error.isEmpty());
    // A folder that does not exist is a failure too, and the caller may leave out the error text.
    EXPECT_FALSE(AppendGameRecord(Game("a", "b", true, 1), QDir(d.filePath("gone"))));
}

}  // namespace
}  // namespace korvalis
