// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options commands of the main menu: loading the options file at start-up,
// saving it, and the sound and commentary switches.
#pragma once

#include <QDir>
#include <functional>

namespace korvalis {

class Controls;
class Host;
class Sound;
struct DisplayState;

// What the options reach: the menu's check marks and captions, the sound switches,
// the drawing colours, and the player for the saving's boxes.
struct OptionsParts {
    Controls& controls;
    Sound& sound;
    DisplayState& colours;
    Host& host;
    // Where the options file lies.
    const QDir& folder;
    // The window's enlargements ("MMd", "MRF"), as it shows them.
    bool mainEnlarged = false;
    bool othersEnlarged = false;
};

// enlargeOthers: the "Restul Ferestrelor" command, run when the file says so.
void LoadOptions(const OptionsParts& parts, const std::function<void()>& enlargeOthers);
void MSalOClick(const OptionsParts& parts);
void MSndClick(Controls& controls, Sound& sound);
void MComClick(Controls& controls, Sound& sound);

}  // namespace korvalis
