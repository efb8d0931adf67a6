// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two sound switches, the three ways of playing a numbered cue and the spoken
// commentary of a bomb, over the platform's WavePlayer. Cue n is the WAVE "#n".
#pragma once

#include <QString>

#include "board/board.h"
#include "platform/wave_player.h"

namespace korvalis {

// The class of a bomb, as the commentary announces it: what the player's own bomb hit,
// or what the opponent's hit on the own board.
enum class Shot : uint8_t {
    Body = 1,
    Water = 2,
    Cockpit = 3,  // the aircraft is destroyed
    TheirBody = 4,
    TheirWater = 5,
    TheirCockpit = 6,
};
// The class of a bomb that hit what hit says; own: the player's own bomb.
constexpr Shot ShotClass(ShotHit hit, bool own) {
    const int base = own ? 0 : 3;
    return static_cast<Shot>(base + (hit == ShotHit::Body ? 1 : hit == ShotHit::Water ? 2 : 3));
}

class Sound {
public:
    explicit Sound(WavePlayer& player) : player_(player) {}

    // The player's switches. Nothing but the player (the menu, the options file)
    // changes them; an operation that wants silence for a while takes a Mute.
    bool SoundOn = true;
    bool CommentaryOn = false;
    // The commentary's words in English (the recordings en#<cue>), not Romanian.
    bool EnglishWords = false;

    // Silences every cue while it lives, beside the player's switch: a switch the
    // player makes meanwhile is the player's and stands once the mute is gone.
    class Mute {
    public:
        explicit Mute(Sound& sound) : sound_(sound) { ++sound_.mutes_; }
        ~Mute() { --sound_.mutes_; }
        Mute(const Mute&) = delete;
        Mute& operator=(const Mute&) = delete;

    private:
        Sound& sound_;
    };
    // Cues are heard: the switch is on and nothing mutes them.
    bool Audible() const { return SoundOn && mutes_ == 0; }

    void PlayWave(const QString& name, bool async, bool noStop);
    // Cuts off a playing sound; returns at once.
    void PlayCue(int cue);
    // Gives way to a sound still playing; returns at once.
    void PlayCueNoStop(int cue);
    // Plays to the end before returning.
    void PlayCueSync(int cue);
    // Heard even while SoundOn is false or a Mute lives.
    void SayShot(CellPos cell, Shot shot);

private:
    // One word of the commentary, played to its end whatever the switches say.
    void Say(int cue);
    WavePlayer& player_;
    int mutes_ = 0;
};

}  // namespace korvalis
