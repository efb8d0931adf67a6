#include "ui/options_menu.h"

#include "ui/tmainf.h"

namespace korvalis {

void LoadOptions(TMainf&) {}

void MSalOClick(TMainf&) {}

void MSndClick(TMainf&) {}

void MComClick(TMainf&) {}

}  // namespace korvalis
