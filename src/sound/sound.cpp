// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sound.h"

#include <cstdint>

namespace korvalis {

namespace {

// Cue numbers are bytes: every sum wraps modulo 256.
int CueByte(int value) { return static_cast<std::uint8_t>(value); }

// The number goes through CueByte first, so cue 256 gives "#0" and -1 gives "#255".
QString CueName(int cue) { return QStringLiteral("#") + QString::number(CueByte(cue)); }

}  // namespace

void Sound::PlayWave(const QString& name, bool async, bool noStop) {
    player_.play(name, async, noStop);
}

void Sound::PlayCue(int cue) {
    if (Audible()) PlayWave(CueName(cue), true, false);
}

void Sound::PlayCueNoStop(int cue) {
    if (Audible()) PlayWave(CueName(cue), true, true);
}

void Sound::PlayCueSync(int cue) {
    if (Audible()) PlayWave(CueName(cue), false, false);
}

// Values 4 to 6 announce the opponent's bomb with 220, then drop by 3 to share the words of 1 to
// 3, which follow 224. TheirWater (5) on column 3, row 7 says 220, 233, 247, 222.
void Sound::SayShot(CellPos cell, Shot shot) {
    if (!CommentaryOn) return;
    int result = CueByte(static_cast<int>(shot));
    if (result >= 4) {
        Say(220);
        result = CueByte(result - 3);
    } else {
        Say(224);
    }
    Say(CueByte(cell.col) + 230);
    Say(CueByte(cell.row) + 240);
    Say(result + 220);
}

// Calls PlayWave without asking Audible(), and with async false so the words follow one another
// instead of cutting each other off.
void Sound::Say(int cue) {
    PlayWave(EnglishWords ? QStringLiteral("en") + CueName(cue) : CueName(cue), false, false);
}

}  // namespace korvalis
