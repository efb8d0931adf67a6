// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbered cues by what they mean; cue n is the WAVE "#n" of the resources.
#pragma once

namespace korvalis::cue {

inline constexpr int Start = 100;        // the program has started
inline constexpr int Typing = 101;       // a name, port, address or chat field changed
inline constexpr int BombArmed = 102;    // "Bombardeaza"
inline constexpr int CellFree = 105;     // the pointer rests where its action is possible
inline constexpr int CellBlocked = 106;  // ... where it is not
inline constexpr int PlanePlaced = 107;
inline constexpr int PlaneTurned = 108;
inline constexpr int BombCancelled = 109;
inline constexpr int Confirm = 110;     // a confirming button
inline constexpr int Cancel = 111;      // a cancelling or removing button
inline constexpr int Opens = 115;       // something opens or grows
inline constexpr int Closes = 116;      // something closes or shrinks
inline constexpr int HitCockpit = 121;  // a bomb brings an aircraft down
inline constexpr int HitBody = 122;
inline constexpr int Miss = 123;
inline constexpr int MenuMove = 125;  // the highlighted menu entry changes
inline constexpr int NoteOn = 127;    // a guess or a mark is put on
inline constexpr int NoteOff = 128;   // ... taken off
inline constexpr int HelpOpened = 129;
inline constexpr int ChatArrived = 130;
inline constexpr int Closing = 131;         // the main window goes at the program's end
inline constexpr int SwitchedOff = 135;     // heard before the sound goes off
inline constexpr int SwitchedOn = 136;      // heard after the sound comes on
inline constexpr int FleetCommitted = 136;  // "Incepe" commits the fleet
inline constexpr int RisingPlanes = 137;    // the transitions' openings
inline constexpr int CrossSweep = 138;
inline constexpr int DiagonalWipe = 139;
inline constexpr int BombFalling = 140;  // the opponent's bomb, network games only
inline constexpr int Blip = 200;         // 201..210: Blip + a level or a column

}  // namespace korvalis::cue
