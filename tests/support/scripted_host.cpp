// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/scripted_host.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

namespace korvalis::testing {

namespace {
// Non-owning list of the live hosts, built on first use; the constructor adds to it and the
// destructor takes out.
std::vector<ScriptedHost*>& Hosts() {
    static std::vector<ScriptedHost*> hosts;
    return hosts;
}
}  // namespace

ScriptedHost::ScriptedHost() { Hosts().push_back(this); }

ScriptedHost::~ScriptedHost() { std::erase(Hosts(), this); }

void ScriptedHost::SettleAll() {
    for (int round = 0; round < 1000; ++round) {
        bool ran = false;
        // Walks a copy, since an event may construct a host and grow the list meanwhile. Another
        // round follows whenever anything ran, as one host's event may queue work on another.
        for (ScriptedHost* h : std::vector<ScriptedHost*>(Hosts())) ran |= h->settle() > 0;
        if (!ran) return;
    }
    ADD_FAILURE() << "the hosts did not settle";
}

Answer ScriptedHost::Scripted(const MessageBox& box) {
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return box.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

void ScriptedHost::after(int ms, std::function<void()> tick) {
    ++waits;
    waitLog.push_back(ms);
    totalWaitMs += ms;
    // A negative delay is due now, though the log and the sum keep it as given.
    Queue(elapsedMs + std::max(0, ms), Event{std::move(tick), true});
}

void ScriptedHost::Queue(long long at, Event event) {
    // The counter breaks ties: a 20 ms wait asked at 0 runs before a 10 ms wait asked at 10, both
    // due at 20.
    queue_.emplace(std::pair{at, asks_++}, std::move(event));
    if (followsEventLoop && QCoreApplication::instance()) Follow();
}

void ScriptedHost::Follow() {
    // With context_ as receiver, the posted call is dropped if the host is destroyed first.
    QTimer::singleShot(0, &context_, [this] {
        // Inside an event of this host (real events let run in its middle) the next
        // one waits for a later turn of the loop.
        if (running_) {
            Follow();
            return;
        }
        runNext();
    });
}

void ScriptedHost::ask(const MessageBox& box, std::function<void(Answer)> answered) {
    asked.push_back(box);
    if (holdBoxes) {
        held_.push_back(std::move(answered));
        return;
    }
    const Answer a = Scripted(box);
    // Queued as a non-tick, so an answer neither raises ticks nor sets off atTick and whileTicking
    // actions.
    Queue(elapsedMs, Event{[answered = std::move(answered), a] {
                               if (answered) answered(a);
                           },
                           false});
}

void ScriptedHost::answerBox(Answer a) {
    ASSERT_FALSE(held_.empty()) << "no box is up";
    // Taken off the list before the call, because the callback may itself ask and hold another
    // box.
    auto answered = std::move(held_.front());
    held_.pop_front();
    if (answered) answered(a);
}

bool ScriptedHost::runNext() {
    if (running_) return false;  // an event does not run others inside itself
    if (processRealEvents) QCoreApplication::processEvents();
    if (queue_.empty()) return false;
    auto it = queue_.begin();
    // Time never steps back here: an advance(50) made inside an event leaves a tick due at 20 to
    // run at 50.
    elapsedMs = std::max(elapsedMs, it->first.first);
    Event event = std::move(it->second);
    queue_.erase(it);
    running_ = true;
    event.run();
    if (!event.tick) {
        running_ = false;
        return true;
    }
    ++ticks;
    // Due actions are moved out of the map before any runs, so they can call atTick themselves.
    auto range = afterTick_.equal_range(ticks);
    std::vector<std::function<void()>> due;
    for (auto i = range.first; i != range.second; ++i) due.push_back(i->second);
    afterTick_.erase(range.first, range.second);
    for (auto& action : due) action();
    for (size_t i = 0; i < everyTick_.size();) {
        if (everyTick_[i]()) {
            everyTick_.erase(everyTick_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    running_ = false;
    return true;
}

void ScriptedHost::advance(long long ms) {
    // With a tick that asks for 20 ms again each time, advance(50) from 0 runs those at 20 and 40,
    // then stands at 50.
    const long long until = elapsedMs + ms;
    while (!running_ && !queue_.empty() && queue_.begin()->first.first <= until) runNext();
    elapsedMs = std::max(elapsedMs, until);
}

int ScriptedHost::settle(int maxEvents) {
    int n = 0;
    if (running_) return 0;  // called from inside an event: the outer loop goes on
    while (runNext()) {
        if (++n > maxEvents) {
            ADD_FAILURE() << "the events did not settle within " << maxEvents;
            break;
        }
    }
    return n;
}

void ScriptedHost::atTick(int n, std::function<void()> action) {
    // Keyed by absolute count: at ticks 3, n = 1 means tick 4. After resetCounters a pending key
    // counts from zero again.
    afterTick_.emplace(ticks + n, std::move(action));
}

void ScriptedHost::whileTicking(std::function<bool()> action) {
    everyTick_.push_back(std::move(action));
}

}  // namespace korvalis::testing
