// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's Host: timer ticks through QTimer::singleShot, questions through a
// window-modal QMessageBox answered by its finished signal, the clock from the system.
#pragma once

#include "platform/host.h"

class QWidget;

namespace korvalis {

class QtHost : public Host {
public:
    QDateTime now() override;
    void after(int ms, std::function<void()> tick) override;
    void ask(const MessageBox& box, std::function<void(Answer)> answered) override;

    // The shown top-level window whose objectName is name, or nullptr.
    static QWidget* FindWindow(const QString& name);
};

}  // namespace korvalis
