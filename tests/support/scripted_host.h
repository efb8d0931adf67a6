// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Host for tests on a virtual clock: after() queues its tick at now + ms and the test
// moves time on (advance, runNext, settle); nothing waits really, but every delay asked
// for is logged. Message boxes are answered from a script (Yes / Ok when the script is
// empty), each answer arriving as an event of its own, and every box asked is recorded.
// A scripted action can run after a chosen tick, as an event that arrives meanwhile.
#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "platform/host.h"

namespace korvalis::testing {

class ScriptedHost : public Host {
public:
    ScriptedHost();
    ~ScriptedHost() override;
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;
    // Settles every scripted host there is, until none has anything queued: what a
    // test's hands do after a click on a real window, whichever copy it reached.
    static void SettleAll();
    QDateTime now() override { return clock; }
    void after(int ms, std::function<void()> tick) override;
    void ask(const MessageBox& box, std::function<void(Answer)> answered) override;

    void answer(Answer a) { answers.push_back(a); }
    void resetCounters() {
        ticks = 0;
        waits = 0;
        totalWaitMs = 0;
        waitLog.clear();
    }

    // The test's side of the clock. runNext runs the next queued event (a tick or a
    // box's answer), moving the clock on to its time; false when nothing is queued.
    bool runNext();
    // Runs everything due within ms from now, then stands at now + ms.
    void advance(long long ms);
    // Runs events until nothing is queued, and fails the test if that takes more than
    // maxEvents (an animation that never ends). Returns how many ran.
    int settle(int maxEvents = 200000);
    bool idle() const { return queue_.empty(); }
    // Runs action right after the n-th tick from now (1 = the next one) has run, as an
    // event that arrives between two frames.
    void atTick(int n, std::function<void()> action);
    // Runs action after every tick until it returns true.
    void whileTicking(std::function<bool()> action);
    // While true, boxes stay up until answerBox answers the oldest one.
    bool holdBoxes = false;
    void answerBox(Answer a);
    int openBoxes() const { return static_cast<int>(held_.size()); }

    // Ticks run; how many delays were asked for, each one, and their sum (a frame's
    // hold is one delay).
    int ticks = 0;
    int waits = 0;
    std::vector<int> waitLog;
    long long totalWaitMs = 0;
    // Milliseconds of virtual time gone by.
    long long elapsedMs = 0;
    std::deque<Answer> answers;
    std::vector<MessageBox> asked;
    QDateTime clock = QDateTime(QDate(2026, 12, 18), QTime(15, 30, 0));
    // When true, the events the test runs let real Qt events run first (for tests over
    // real sockets).
    bool processRealEvents = false;
    // When true, the Qt event loop moves the virtual clock on by itself: every event
    // queued here also posts a call that runs the next one, so a test that lets the
    // window's events run (QTest clicks, SpinUntil) sees animations play through at
    // once, still in their order and with every delay logged.
    bool followsEventLoop = true;

private:
    struct Event {
        std::function<void()> run;
        bool tick;
    };
    // Due time, then the order of asking.
    std::multimap<std::pair<long long, long long>, Event> queue_;
    long long asks_ = 0;
    std::multimap<int, std::function<void()>> afterTick_;
    std::vector<std::function<bool()>> everyTick_;
    std::deque<std::function<void(Answer)>> held_;
    Answer Scripted(const MessageBox& box);
    void Queue(long long at, Event event);
    void Follow();
    bool running_ = false;
    QObject context_;
};

}  // namespace korvalis::testing
