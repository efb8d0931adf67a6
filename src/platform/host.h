// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seam to everything the single UI thread waits on or asks the player: the clock,
// its timer ticks and message boxes, whose answers arrive as events.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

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
    virtual QDateTime now() = 0;
    // One timer tick on the UI thread, ms milliseconds from now. Ticks due at the same
    // time run in the order they were asked for.
    virtual void after(int ms, std::function<void()> tick) = 0;
    // Shows the box and returns at once; the player's answer arrives later as an event.
    // The box is modal for the player: its owner takes no input while it is up.
    virtual void ask(const MessageBox& box, std::function<void(Answer)> answered) = 0;
};

}  // namespace korvalis
