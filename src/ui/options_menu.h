// The options commands of the main menu: loading the options file at start-up,
// saving it, and the sound and commentary switches.
#pragma once

namespace korvalis {

class TMainf;

void LoadOptions(TMainf& main);
void MSalOClick(TMainf& main);
void MSndClick(TMainf& main);
void MComClick(TMainf& main);

}  // namespace korvalis
