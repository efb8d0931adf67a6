// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Animations on the host's clock: an animation is a list of frames, each shown and then
// held for its delay, and the one frame player plays them one tick at a time, telling
// the caller "done" as an event. Nothing waits inside a call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/host.h"

namespace korvalis {

struct Frame {
    std::function<void()> show;
    int holdMs = 0;  // how long the frame stands before the next one (or the end)
};

struct Animation {
    std::vector<Frame> frames;
    // A curtain or a falling bomb: while one plays, no second one starts.
    bool exclusive = false;
};

class FramePlayer {
public:
    explicit FramePlayer(Host& host);
    ~FramePlayer();
    FramePlayer(const FramePlayer&) = delete;
    FramePlayer& operator=(const FramePlayer&) = delete;

    // Shows the first frame at once and the others on the host's ticks; done runs
    // after the last frame's hold (at once when it holds 0 ms). An animation started
    // while another plays (by an event that arrived between two of its frames) plays
    // whole first; the one it interrupted then holds its frame again and goes on, so
    // both keep their timings.
    void Play(Animation animation, std::function<void()> done = {});
    // Every animation stops where it stands; none of them reports done.
    void StopAll();
    bool Playing() const { return !runs_.empty(); }
    bool ExclusivePlaying() const;

private:
    struct Run {
        Animation animation;
        std::function<void()> done;
        size_t next = 0;   // the frame to show next
        int lastHold = 0;  // the hold of the frame shown last
    };
    void Show();         // shows the top run's next frame and waits for its hold
    void Wait(int ms);   // one tick for the top run, after ms
    void Finish();       // the top run has shown its last frame and held it
    void ResumeBelow();  // the run below the one that finished goes on

    Host& host_;
    std::vector<std::unique_ptr<Run>> runs_;  // the playing one on top
    // A tick acts only while it is the one outstanding: a newer animation on top, or a
    // stop, makes older ticks stale.
    uint64_t tick_ = 0;
    std::shared_ptr<FramePlayer*> self_;
};

}  // namespace korvalis
