// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's Host: pending events through QCoreApplication::processEvents, sleeps
// through QThread::msleep, questions through QMessageBox, the clock from the system.
#pragma once

#include "platform/host.h"

class QWidget;

namespace korvalis {

class QtHost : public Host {
public:
    void pumpMessages() override;
    void sleepMs(int ms) override;
    Answer ask(const MessageBox& box) override;
    QDateTime now() override;

    // The shown top-level window whose objectName is name, or nullptr.
    static QWidget* FindWindow(const QString& name);
};

}  // namespace korvalis
