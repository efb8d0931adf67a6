// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace korvalis {
namespace {

// Checks that choices written through Settings reach a later reader of the same directory, and
// that a read falls back on the default its caller passes when the file holds no usable value.
// Each test has its own temporary directory, so the file's state is what the test itself put
// there.
TEST(Settings, MissingFileGivesTheDefaults) {
    QTemporaryDir dir;
    const Settings settings{QDir(dir.path())};
    // Asked with both defaults, because an answer fixed at true or false would pass one of the
    // two.
    EXPECT_TRUE(settings.Flag(setting::AnnounceOnLan, true));
    EXPECT_FALSE(settings.Flag(setting::AnnounceOnLan, false));
    EXPECT_EQ(settings.Text(setting::Language, QStringLiteral("ro")), QStringLiteral("ro"));
}

TEST(Settings, AChoiceStandsInANewReader) {
    QTemporaryDir dir;
    {
        // The writer is gone before the reader below is made, so the values must come from the
        // file.
        Settings settings{QDir(dir.path())};
        ASSERT_TRUE(settings.SetFlag(setting::OpenRouterPort, false));
        ASSERT_TRUE(settings.SetText(setting::Language, QStringLiteral("en")));
    }
    const Settings again{QDir(dir.path())};
    // The default is the opposite of the stored value; a lost value would read as true.
    EXPECT_FALSE(again.Flag(setting::OpenRouterPort, true));
    EXPECT_EQ(again.Text(setting::Language), QStringLiteral("en"));
    EXPECT_FALSE(QFile::exists(dir.filePath("Brevo.opt")));
}

TEST(Settings, AValueThatIsNoFlagGivesTheDefault) {
    QTemporaryDir dir;
    QFile f(dir.filePath(SettingsFileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The value is neither true nor false, and the line of stray bytes after it must not upset the
    // reading.
    f.write("[network]\nannounce_on_lan=maybe\n\x01\x02\xff garbage\n");
    f.close();
    const Settings settings{QDir(dir.path())};
    EXPECT_TRUE(settings.Flag(setting::AnnounceOnLan, true));
    EXPECT_FALSE(settings.Flag(setting::AnnounceOnLan, false));
}

TEST(Settings, NeverWritesThroughALink) {
    QTemporaryDir dir, other;
    const QString target = other.filePath("someone_elses.txt");
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("theirs");
    // Closing flushes the bytes, so the comparison at the end starts from a complete file.
    t.close();
    ASSERT_TRUE(QFile::link(target, dir.filePath(SettingsFileName)));
    Settings settings{QDir(dir.path())};
    QString error;
    EXPECT_FALSE(settings.SetFlag(setting::AnnounceOnLan, false, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile check(target);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("theirs"));
}

}  // namespace
}  // namespace korvalis
