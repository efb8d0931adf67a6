// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program finds its help file: beside itself, or in the data folder of the
// prefix it was installed into, wherever that prefix is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/help_viewer.h"

namespace korvalis {
namespace {

void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("@topic cuprins\n");
}

TEST(HelpLocation, BesideTheProgramThenInTheInstalledPrefix) {
    QTemporaryDir prefix;
    const QString bin = prefix.filePath("bin");
    QDir().mkpath(bin);
    EXPECT_TRUE(HelpViewer::FindHelpFile(bin).isEmpty() ||
                !HelpViewer::FindHelpFile(bin).startsWith(prefix.path()));

    const QString installed = prefix.filePath("share/korvalis/ajutor.hlp");
    Touch(installed);
    EXPECT_EQ(HelpViewer::FindHelpFile(bin), QFileInfo(installed).absoluteFilePath());

    const QString beside = prefix.filePath("bin/ajutor.hlp");
    Touch(beside);
    EXPECT_EQ(HelpViewer::FindHelpFile(bin), QFileInfo(beside).absoluteFilePath());
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

TEST(HelpViewerKeys, EscapeClosesTheViewer) {
    HelpViewer help;
    help.ShowContents();
    ASSERT_TRUE(help.isVisible());
    help.activateWindow();
    QTest::keyClick(&help, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

}  // namespace
}  // namespace korvalis
