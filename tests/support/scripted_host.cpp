// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/scripted_host.h"

#include <QCoreApplication>

namespace korvalis::testing {

void ScriptedHost::pumpMessages() {
    ++pumps;
    if (processRealEvents) QCoreApplication::processEvents();
    auto range = scheduled_.equal_range(pumps);
    std::vector<std::function<void()>> due;
    for (auto it = range.first; it != range.second; ++it) due.push_back(it->second);
    scheduled_.erase(range.first, range.second);
    for (auto& action : due) action();
    for (size_t i = 0; i < repeating_.size();) {
        if (repeating_[i]()) {
            repeating_.erase(repeating_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void ScriptedHost::sleepMs(int ms) {
    ++sleeps;
    totalSleepMs += ms;
    sleepLog.push_back(ms);
}

Answer ScriptedHost::ask(const MessageBox& box) {
    asked.push_back(box);
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return box.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

void ScriptedHost::atPump(int n, std::function<void()> action) {
    scheduled_.emplace(pumps + n, std::move(action));
}

void ScriptedHost::whilePumping(std::function<bool()> action) {
    repeating_.push_back(std::move(action));
}

}  // namespace korvalis::testing
