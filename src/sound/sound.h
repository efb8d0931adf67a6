// The two sound switches, the three ways of playing a numbered cue and the spoken
// commentary of a bomb, over the platform's WavePlayer. Cue n is the WAVE "#n".
#pragma once

#include <QString>

#include "board/aeroport.h"
#include "platform/wave_player.h"

namespace korvalis {

class Sound {
public:
    explicit Sound(WavePlayer& player) : player_(player) {}

    bool SoundOn = true;
    bool CommentaryOn = false;

    void PlayWave(const QString& name, bool async, bool noStop);
    // Cuts off a playing sound; returns at once.
    void PlayCue(int cue);
    // Gives way to a sound still playing; returns at once.
    void PlayCueNoStop(int cue);
    // Plays to the end before returning.
    void PlayCueSync(int cue);
    // Shot classes: 1 hit, 2 miss, 3 cockpit (own bomb); 4, 5, 6 the same for the
    // opponent's bomb. Heard even while SoundOn is false.
    void SayShot(CellPos cell, int shotClass);

private:
    WavePlayer& player_;
};

}  // namespace korvalis
