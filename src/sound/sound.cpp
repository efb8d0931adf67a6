#include "sound/sound.h"

#include <cstdint>

namespace korvalis {

namespace {

// Cue numbers are bytes: every sum wraps modulo 256.
int CueByte(int value) { return static_cast<std::uint8_t>(value); }

QString CueName(int cue) { return QStringLiteral("#") + QString::number(CueByte(cue)); }

}  // namespace

void Sound::PlayWave(const QString& name, bool async, bool noStop) {
    player_.play(name, async, noStop);
}

void Sound::PlayCue(int cue) {
    if (SoundOn) PlayWave(CueName(cue), true, false);
}

void Sound::PlayCueNoStop(int cue) {
    if (SoundOn) PlayWave(CueName(cue), true, true);
}

void Sound::PlayCueSync(int cue) {
    if (SoundOn) PlayWave(CueName(cue), false, false);
}

void Sound::SayShot(CellPos cell, int shotClass) {
    if (!CommentaryOn) return;
    const bool remembered = SoundOn;
    SoundOn = true;
    int result = CueByte(shotClass);
    if (result >= 4) {
        PlayCueSync(220);
        result = CueByte(result - 3);
    } else {
        PlayCueSync(224);
    }
    PlayCueSync(CueByte(cell.col) + 230);
    PlayCueSync(CueByte(cell.row) + 240);
    PlayCueSync(result + 220);
    SoundOn = remembered;
}

}  // namespace korvalis
