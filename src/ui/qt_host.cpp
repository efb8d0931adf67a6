// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_host.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/tr.h"

namespace korvalis {

QWidget* QtHost::FindWindow(const QString& name) {
    // Unnamed widgets have an empty objectName, so an empty name would match the first visible
    // one.
    if (name.isEmpty()) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

namespace {

QMessageBox::Icon BoxIcon(Icon i) {
    switch (i) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::Information;
}

// The box as the program shows it: plain text, Romanian answers.
void Prepare(QMessageBox& mb, bool yesNo) {
    mb.setTextFormat(Qt::PlainText);
    // The program's language, whatever the desktop's.
    if (yesNo) {
        mb.button(QMessageBox::Yes)->setText(Tr("&Da"));
        mb.button(QMessageBox::No)->setText(Tr("&Nu"));
    }
}

}  // namespace

void QtHost::after(int ms, std::function<void()> tick) {
    QTimer::singleShot(std::max(0, ms), qApp, std::move(tick));
}

void QtHost::ask(const MessageBox& box, std::function<void(Answer)> answered) {
    const bool yesNo = box.buttons == Buttons::YesNo;
    QWidget* owner = FindWindow(box.owner);
    auto* mb =
        new QMessageBox(BoxIcon(box.icon), box.caption, box.text,
                        yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, owner);
    Prepare(*mb, yesNo);
    mb->setAttribute(Qt::WA_DeleteOnClose);
    // The answer is an event of its own: nothing runs inside this call, and the box
    // keeps its owner (or, without one, every window) from taking input while it is up.
    QObject::connect(
        mb, &QMessageBox::finished, mb, [yesNo, answered = std::move(answered)](int r) {
            if (answered)
                answered(!yesNo ? Answer::Ok : r == QMessageBox::Yes ? Answer::Yes : Answer::No);
        });
    if (owner) {
        mb->open();
    } else {
        mb->setWindowModality(Qt::ApplicationModal);
        mb->show();
    }
}

QDateTime QtHost::now() { return QDateTime::currentDateTime(); }

}  // namespace korvalis
