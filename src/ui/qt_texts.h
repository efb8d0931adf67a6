// Qt's own windows and menus that the game shows (the colour chooser, the standard
// buttons, the edit menus of the text fields) speak Romanian like the rest of it.
#pragma once

namespace korvalis {

// Installs the Romanian texts into the application once; later calls do nothing.
// False when they could not be loaded (Qt's English texts then stay).
bool InstallQtTexts();

}  // namespace korvalis
