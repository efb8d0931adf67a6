// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's message boxes answer in Romanian and show their text as plain text.
#include "ui/qt_host.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <optional>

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
    std::optional<Answer> a;
    host.ask({QStringLiteral("<b>Incercati un joc nou ?</b>"), QStringLiteral("Computer ?"),
              Buttons::YesNo, Icon::Question, QStringLiteral("Mainf")},
             [&](Answer answer) { a = answer; });
    for (int i = 0; i < 100 && !a; ++i) QApplication::processEvents();
    EXPECT_EQ(a, Answer::No);
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&Da", "&Nu"}));
    EXPECT_EQ(format, Qt::PlainText);
}

// The box comes up and the call returns; the answer arrives as an event, and while
// the box is up its owner takes no input.
TEST(QtHost, AnAnswerArrivesAsAnEvent) {
    QtHost host;
    QWidget owner;
    owner.setObjectName(QStringLiteral("Mainf"));
    owner.show();
    std::optional<Answer> answer;
    host.ask({QStringLiteral("Conexiune Intrerupta"), QStringLiteral("Conexiune"), Buttons::YesNo,
              Icon::Information, QStringLiteral("Mainf")},
             [&](Answer a) { answer = a; });
    EXPECT_FALSE(answer.has_value());
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), &owner);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_TRUE(QApplication::activeModalWidget() == box || box->isModal());
    box->button(QMessageBox::Yes)->click();
    EXPECT_EQ(answer, Answer::Yes);
}

TEST(QtHost, ATickComesFromTheEventLoop) {
    QtHost host;
    int ticks = 0;
    host.after(0, [&] { ++ticks; });
    EXPECT_EQ(ticks, 0);
    for (int i = 0; i < 100 && ticks == 0; ++i) QApplication::processEvents();
    EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace korvalis
