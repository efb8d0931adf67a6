#include "support/scripted_host.h"

#include <gtest/gtest.h>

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

Answer ScriptedHost::Scripted(const MessageBox& box) {
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return box.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

Answer ScriptedHost::ask(const MessageBox& box) {
    asked.push_back(box);
    return Scripted(box);
}

void ScriptedHost::after(int ms, std::function<void()> tick) {
    waitLog.push_back(ms);
    totalWaitMs += ms;
    queue_.emplace(std::pair{elapsedMs + std::max(0, ms), asks_++}, Event{std::move(tick), true});
}

void ScriptedHost::ask(const MessageBox& box, std::function<void(Answer)> answered) {
    asked.push_back(box);
    if (holdBoxes) {
        held_.push_back(std::move(answered));
        return;
    }
    const Answer a = Scripted(box);
    queue_.emplace(std::pair{elapsedMs, asks_++}, Event{[answered = std::move(answered), a] {
                                                            if (answered) answered(a);
                                                        },
                                                        false});
}

void ScriptedHost::answerBox(Answer a) {
    ASSERT_FALSE(held_.empty()) << "no box is up";
    auto answered = std::move(held_.front());
    held_.pop_front();
    if (answered) answered(a);
}

bool ScriptedHost::runNext() {
    if (processRealEvents) QCoreApplication::processEvents();
    if (queue_.empty()) return false;
    auto it = queue_.begin();
    elapsedMs = std::max(elapsedMs, it->first.first);
    Event event = std::move(it->second);
    queue_.erase(it);
    event.run();
    if (!event.tick) return true;
    ++ticks;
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
    return true;
}

void ScriptedHost::advance(long long ms) {
    const long long until = elapsedMs + ms;
    while (!queue_.empty() && queue_.begin()->first.first <= until) runNext();
    elapsedMs = std::max(elapsedMs, until);
}

int ScriptedHost::settle(int maxEvents) {
    int n = 0;
    while (runNext()) {
        if (++n > maxEvents) {
            ADD_FAILURE() << "the events did not settle within " << maxEvents;
            break;
        }
    }
    return n;
}

void ScriptedHost::atTick(int n, std::function<void()> action) {
    afterTick_.emplace(ticks + n, std::move(action));
}

void ScriptedHost::whileTicking(std::function<bool()> action) {
    everyTick_.push_back(std::move(action));
}

void ScriptedHost::atPump(int n, std::function<void()> action) {
    scheduled_.emplace(pumps + n, std::move(action));
}

void ScriptedHost::whilePumping(std::function<bool()> action) {
    repeating_.push_back(std::move(action));
}

}  // namespace korvalis::testing
