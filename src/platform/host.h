// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seam to everything the single UI thread waits on or asks the player:
// pumping pending events, fixed frame sleeps, message boxes and the clock.
#pragma once

#include <QDateTime>
#include <QString>

namespace korvalis {

enum class Buttons { Ok, YesNo };
enum class Icon { Information, Warning, Question };
enum class Answer { Ok, Yes, No };

struct MessageBox {
    QString text;
    QString caption;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::Information;
    QString owner;  // objectName of the owning window ("Mainf", "TGListF", ...)
};

class Host {
public:
    virtual ~Host() = default;
    // Let pending window, socket and timer events run.
    virtual void pumpMessages() = 0;
    // A fixed frame delay; the program's host really sleeps, a test's adds it up.
    virtual void sleepMs(int ms) = 0;
    virtual Answer ask(const MessageBox& box) = 0;
    virtual QDateTime now() = 0;
};

}  // namespace korvalis
