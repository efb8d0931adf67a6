// A Host for tests on a virtual clock: after() queues its tick at now + ms and the test
// moves time on (advance, runNext, settle); nothing waits really, but every delay asked
// for is logged. Message boxes are answered from a script (Yes / Ok when the script is
// empty), each answer arriving as an event of its own, and every box asked is recorded.
// A scripted action can run after a chosen tick, as an event that arrives meanwhile.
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
    void after(int ms, std::function<void()> tick) override;
    void ask(const MessageBox& box, std::function<void(Answer)> answered) override;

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
        ticks = 0;
        waitLog.clear();
        totalWaitMs = 0;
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

    int pumps = 0;
    int sleeps = 0;
    long long totalSleepMs = 0;
    std::vector<int> sleepLog;
    // Ticks run, the delay every after() asked for, and their sum.
    int ticks = 0;
    std::vector<int> waitLog;
    long long totalWaitMs = 0;
    // Milliseconds of virtual time gone by.
    long long elapsedMs = 0;
    std::deque<Answer> answers;
    std::vector<MessageBox> asked;
    QDateTime clock = QDateTime(QDate(2026, 12, 18), QTime(15, 30, 0));
    // When true, pumps (and the events the test runs) also let real Qt events run (for
    // tests over real sockets).
    bool processRealEvents = false;

private:
    struct Event {
        std::function<void()> run;
        bool tick;
    };
    // Due time, then the order of asking.
    std::multimap<std::pair<long long, long long>, Event> queue_;
    long long asks_ = 0;
    std::multimap<int, std::function<void()>> scheduled_;
    std::vector<std::function<bool()>> repeating_;
    std::multimap<int, std::function<void()>> afterTick_;
    std::vector<std::function<bool()>> everyTick_;
    std::deque<std::function<void(Answer)>> held_;
    Answer Scripted(const MessageBox& box);
};

}  // namespace korvalis::testing
