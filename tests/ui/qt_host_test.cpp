// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's message boxes answer in Romanian and show their text as plain text.
#include "ui/qt_host.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace korvalis {
namespace {

TEST(QtHost, AQuestionOffersDaAndNu) {
    QtHost host;
    QStringList buttons;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        format = box->textFormat();
        box->button(QMessageBox::No)->click();
    });
    const Answer a =
        host.ask({QStringLiteral("<b>Incercati un joc nou ?</b>"), QStringLiteral("Computer ?"),
                  Buttons::YesNo, Icon::Question, QStringLiteral("Mainf")});
    EXPECT_EQ(a, Answer::No);
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&Da", "&Nu"}));
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace korvalis
