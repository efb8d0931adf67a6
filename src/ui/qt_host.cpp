// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_host.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QWidget>

#include "platform/tr.h"

namespace korvalis {

void QtHost::pumpMessages() { QCoreApplication::processEvents(); }

void QtHost::sleepMs(int ms) {
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

QWidget* QtHost::FindWindow(const QString& name) {
    if (name.isEmpty()) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

Answer QtHost::ask(const MessageBox& box) {
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (box.icon) {
        case Icon::Information:
            icon = QMessageBox::Information;
            break;
        case Icon::Warning:
            icon = QMessageBox::Warning;
            break;
        case Icon::Question:
            icon = QMessageBox::Question;
            break;
    }
    const bool yesNo = box.buttons == Buttons::YesNo;
    QMessageBox mb(icon, box.caption, box.text,
                   yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                   FindWindow(box.owner));
    mb.setTextFormat(Qt::PlainText);
    // The program's language, whatever the desktop's.
    if (yesNo) {
        mb.button(QMessageBox::Yes)->setText(Tr("&Da"));
        mb.button(QMessageBox::No)->setText(Tr("&Nu"));
    }
    const int r = mb.exec();
    if (!yesNo) return Answer::Ok;
    return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QDateTime QtHost::now() { return QDateTime::currentDateTime(); }

}  // namespace korvalis
