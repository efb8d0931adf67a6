// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "platform/files.h"
#include "platform/random.h"

namespace korvalis {
namespace {

TEST(Random, SeededGeneratorsRepeatAndStayInRange) {
    // Equal seeds must give equal sequences, step by step. The bound runs from 1 to 17, and at 1
    // the only allowed result is 0.
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const int n = 1 + i % 17;
        const int x = a(n);
        EXPECT_EQ(x, b(n));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, n);
    }
    // A bound of zero or below leaves no value to choose from, and the answer is then 0.
    EXPECT_EQ(a(0), 0);
    EXPECT_EQ(a(-3), 0);
}

TEST(Random, EveryValueOfASmallRangeComesUp) {
    Random r(7);
    int seen[6] = {};
    for (int i = 0; i < 6000; ++i) ++seen[r(6)];
    // Each value is expected about 1000 times in 6000 draws, so 800 leaves wide room for chance.
    // The fixed seed makes every run alike.
    for (int v : seen) EXPECT_GT(v, 800);
}

void Touch(const QString& path, const QByteArray& bytes = "x") {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(FileFailureReason, TheCommonCausesInRomanianAnyOtherAsReported) {
    const std::pair<int, const char*> cases[] = {
        {ENOSPC, "nu mai este loc pe disc"},
        {EDQUOT, "nu mai este loc pe disc"},
        {EACCES, "acces interzis"},
        {EPERM, "acces interzis"},
        {EROFS, "discul este protejat la scriere"},
        {ENOENT, "dosarul sau fisierul nu exista"},
        {ENOTDIR, "dosarul sau fisierul nu exista"},
    };
    // The same reported text goes in with each error, so a match proves that the number decides
    // and the text is ignored.
    for (const auto& [error, words] : cases)
        EXPECT_EQ(FileFailureReason(error, "Permission denied"), words) << error;
    EXPECT_EQ(FileFailureReason(EBUSY, "Device or resource busy"), "Device or resource busy");
    EXPECT_EQ(FileFailureReason(EBUSY, QString()), "eroare necunoscuta");
}

TEST(DataFile, NamesAreComparedWithoutRegardToCase) {
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    EXPECT_FALSE(DataFileExists("Brevo.opt", dir));
    // With no file there, the name comes back as asked, ready for creating it.
    EXPECT_EQ(ResolveDataFile("Brevo.opt", dir), dir.filePath("Brevo.opt"));

    Touch(dir.filePath("brevo.opt"));
    EXPECT_TRUE(DataFileExists("Brevo.opt", dir));
    EXPECT_TRUE(DataFileExists("BREVO.OPT", dir));
    EXPECT_EQ(ResolveDataFile("Brevo.opt", dir), dir.filePath("brevo.opt"));
    EXPECT_FALSE(DataFileExists("Brevo.gls", dir));
}

TEST(DataFile, AnExactSpellingWinsOverAnother) {
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    // Two separate files result only where the file system tells upper from lower case.
    Touch(dir.filePath("brevo.gls"));
    Touch(dir.filePath("Brevo.gls"));
    EXPECT_EQ(ResolveDataFile("Brevo.gls", dir), dir.filePath("Brevo.gls"));
}

}  // namespace
}  // namespace korvalis
