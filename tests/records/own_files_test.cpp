// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No save writes through a symbolic link or over a file of another user, and a save
// clears what saves killed half way left of its own name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <functional>

#include "file_bytes.h"
#include "records/games_file.h"
#include "records/options.h"
#include "records/settings.h"

namespace korvalis {
namespace {

struct Save {
    const char* what;
    const char* name;
    std::function<bool(const QDir&, QString*)> save;
};

const Save kSaves[] = {
    {"Salvare Optiuni", OptionsFileName,
     [](const QDir& d, QString* e) { return SaveOptionsFile(OptionsRecord{}, d, e); }},
    {"a game in the list", GamesFileName,
     [](const QDir& d, QString* e) { return AppendGameRecord(GameRecord{}, d, e); }},
    {"a setting", SettingsFileName,
     [](const QDir& d, QString* e) {
         return Settings(d).SetFlag(setting::AnnounceOnLan, false, e);
     }},
};

// The name is a link to another file (another user's, or one the player may write
// but never named): every save refuses, says why, and leaves both as they were.
TEST(OwnFiles, NoSaveWritesThroughALink) {
    for (const Save& s : kSaves) {
        SCOPED_TRACE(s.what);
        QTemporaryDir dir, other;
        const QString target = other.filePath("theirs");
        WriteFile(target, "someone else's bytes");
        ASSERT_TRUE(QFile::link(target, dir.filePath(s.name)));
        QString error;
        EXPECT_FALSE(s.save(QDir(dir.path()), &error));
        EXPECT_EQ(error, "fisierul este o legatura simbolica");
        EXPECT_EQ(ReadFile(target), "someone else's bytes");
        EXPECT_TRUE(QFileInfo(dir.filePath(s.name)).isSymLink());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System), QStringList{s.name});

        // A link that points nowhere does not create the file it names either.
        ASSERT_TRUE(QFile::remove(target));
        EXPECT_FALSE(s.save(QDir(dir.path()), &error));
        EXPECT_FALSE(QFile::exists(target));
    }
}

// A file of another user in the player's folder is not replaced. Making one takes
// root (as the CI runs); elsewhere the case is skipped.
TEST(OwnFiles, NoSaveReplacesAFileOfAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "making a file of another user takes root";
    constexpr uid_t kNobody = 65534;
    for (const Save& s : kSaves) {
        SCOPED_TRACE(s.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(s.name);
        WriteFile(path, "[x]\nnot the player's\n");
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
        QString error;
        EXPECT_FALSE(s.save(QDir(dir.path()), &error));
        EXPECT_EQ(error, "fisierul apartine altui utilizator");
        EXPECT_EQ(ReadFile(path), "[x]\nnot the player's\n");
        EXPECT_EQ(QFileInfo(path).ownerId(), kNobody);
    }
}

// A save killed between writing its temporary file and renaming it leaves the
// temporary (QSaveFile's "Brevo.opt.XXXXXX"; made here by Qt's own temporary file of
// that name). The next save removes those of its name; any other file stays.
TEST(OwnFiles, ASaveRemovesTheTemporariesOfKilledSaves) {
    for (const char* name : {"Brevo.opt", "brevo.opt"}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QDir d(dir.path());
        WriteFile(d.filePath(name), EncodeOptions(OptionsRecord{}));
        QStringList leftovers;
        for (int kill = 0; kill < 3; ++kill) {
            QTemporaryFile half(d.filePath(name));
            half.setAutoRemove(false);
            ASSERT_TRUE(half.open());
            half.write(EncodeOptions(OptionsRecord{}).left(5 * kill));
            leftovers << QFileInfo(half.fileName()).fileName();
        }
        const QStringList kept{QString(name) + ".bak", QString(name) + ".abcdefg",
                               QString(name) + ".Large1", "Brevo.gls.AbCdEf"};
        for (const QString& k : kept) WriteFile(d.filePath(k), "x");
        WriteFile(d.filePath(QString(name) + ".Longer"), QByteArray(17, 'x'));  // not ours

        EXPECT_EQ(d.entryList(QDir::Files).size(), 1 + leftovers.size() + kept.size() + 1);
        ASSERT_TRUE(SaveOptionsFile(OptionsRecord{}, d));
        QStringList expected = kept;
        expected << name << QString(name) + ".Longer";
        expected.sort();
        EXPECT_EQ(d.entryList(QDir::Files, QDir::Name), expected);
    }
}

}  // namespace
}  // namespace korvalis
