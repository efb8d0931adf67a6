// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The match's flow between events: the step that follows an animation or a box
// (dropped once the match has been reset), and the one inbox that decides when a
// message of the peer is handled.
#include "match/match.h"

namespace korvalis {

std::function<void()> Match::Then(std::function<void()> next) {
    const bool received = inReceived_;
    if (received) ++showing_;
    return
        [this, alive = std::weak_ptr<int>(alive_), at = resets_, received, next = std::move(next)] {
            if (alive.expired()) return;
            if (at != resets_) return;  // the match was reset meanwhile (showing_ went with it)
            const bool outer = inReceived_;
            inReceived_ = received;
            if (next) next();
            inReceived_ = outer;
            if (received && at == resets_) --showing_;
            DrainInbox();
        };
}

void Match::AskPlayer(const MessageBox& box, std::function<void(Answer)> answered) {
    auto answer = std::make_shared<Answer>(Answer::Ok);
    auto step = Then([answer, answered = std::move(answered)] {
        if (answered) answered(*answer);
    });
    host_.ask(box, [answer, step = std::move(step)](Answer a) {
        *answer = a;
        step();
    });
}

void Match::Receive(std::function<void()> handle) {
    inbox_.push_back(std::move(handle));
    DrainInbox();
}

void Match::Handle(const std::function<void()>& handle) {
    handling_ = true;
    inReceived_ = true;
    handle();
    inReceived_ = false;
    handling_ = false;
}

void Match::DrainInbox() {
    // A message's handler that ends its showing at once (nothing to animate) does not
    // run the next one inside itself: the loop here goes on when it returns.
    if (handling_) return;
    while (!Holding() && !inbox_.empty()) {
        const std::function<void()> handle = std::move(inbox_.front());
        inbox_.pop_front();
        Handle(handle);
    }
}

}  // namespace korvalis
