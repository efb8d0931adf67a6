// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/frame_player.h"

#include <utility>

namespace korvalis {

FramePlayer::FramePlayer(Host& host) : host_(host), self_(std::make_shared<FramePlayer*>(this)) {}

FramePlayer::~FramePlayer() = default;

bool FramePlayer::ExclusivePlaying() const {
    for (const auto& run : runs_)
        if (run->animation.exclusive) return true;
    return false;
}

void FramePlayer::Play(Animation animation, std::function<void()> done) {
    ++tick_;  // the run below (if any) waits until this one is over
    auto run = std::make_unique<Run>();
    run->animation = std::move(animation);
    run->done = std::move(done);
    runs_.push_back(std::move(run));
    Show();
}

void FramePlayer::Show() {
    Run* run = runs_.back().get();
    if (run->next >= run->animation.frames.size()) {
        Finish();
        return;
    }
    const Frame& frame = run->animation.frames[run->next++];
    const uint64_t at = tick_;
    if (frame.show) frame.show();
    // Showing may have stopped everything (nothing does today, but a frame is code).
    if (at != tick_ || runs_.empty() || runs_.back().get() != run) return;
    run->lastHold = frame.holdMs;
    if (run->next >= run->animation.frames.size() && frame.holdMs <= 0) {
        Finish();
        return;
    }
    Wait(frame.holdMs);
}

void FramePlayer::Wait(int ms) {
    const uint64_t at = ++tick_;
    std::weak_ptr<FramePlayer*> alive = self_;
    host_.after(ms, [alive, at] {
        const auto self = alive.lock();
        if (!self || (*self)->tick_ != at) return;  // stopped, or another plays on top
        (*self)->Show();
    });
}

void FramePlayer::Finish() {
    std::unique_ptr<Run> run = std::move(runs_.back());
    runs_.pop_back();
    ++tick_;
    const size_t below = runs_.size();
    Run* under = below ? runs_.back().get() : nullptr;
    if (run->done) run->done();
    // done may have started an animation (it plays on top) or stopped everything.
    if (runs_.size() == below && below > 0 && runs_.back().get() == under) ResumeBelow();
}

void FramePlayer::ResumeBelow() {
    // The interrupted frame had not begun its hold yet when the other animation started.
    Run* run = runs_.back().get();
    if (run->next >= run->animation.frames.size() && run->lastHold <= 0) {
        Finish();
        return;
    }
    Wait(run->lastHold);
}

void FramePlayer::StopAll() {
    ++tick_;
    // The runs go before anything they hold (a mute) could be asked for again.
    auto stopped = std::move(runs_);
    runs_.clear();
}

}  // namespace korvalis
