// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Host for tests: sleeps not at all but adds up the milliseconds, answers message
// boxes from a script (Yes / Ok when the script is empty), records every box asked,
// and can run a scripted action at a chosen pump.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "platform/host.h"

namespace korvalis::testing {

class ScriptedHost : public Host {
public:
    void pumpMessages() override;
    void sleepMs(int ms) override;
    Answer ask(const MessageBox& box) override;
    QDateTime now() override { return clock; }

    // Runs action at the n-th pump from now (1 = the next pump).
    void atPump(int n, std::function<void()> action);
    // Runs action at every pump until it returns true.
    void whilePumping(std::function<bool()> action);
    void answer(Answer a) { answers.push_back(a); }
    void resetCounters() {
        pumps = 0;
        sleeps = 0;
        totalSleepMs = 0;
        sleepLog.clear();
    }

    int pumps = 0;
    int sleeps = 0;
    long long totalSleepMs = 0;
    std::vector<int> sleepLog;
    std::deque<Answer> answers;
    std::vector<MessageBox> asked;
    QDateTime clock = QDateTime(QDate(2026, 12, 18), QTime(15, 30, 0));
    // When true, pumps also let real Qt events run (for tests over real sockets).
    bool processRealEvents = false;

private:
    std::multimap<int, std::function<void()>> scheduled_;
    std::vector<std::function<bool()>> repeating_;
};

}  // namespace korvalis::testing
