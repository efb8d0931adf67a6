// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The resources library is the embedded files themselves; this unit only gives the
// library a body when a folder is still empty.
namespace korvalis {
int ResourcesLinked = 1;
}
