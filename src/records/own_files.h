// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a save may do to the file it replaces, and what a save cut short leaves behind.
// The data folder may hold a symbolic link planted to make the player's save overwrite
// another file, or a file of another user; neither is ever written.
#pragma once

#include <QString>

namespace korvalis {

// Empty when a save may replace or extend the file at path (or create it); otherwise
// the reason, for the player: a symbolic link is never written through, and a file of
// another user is never replaced.
QString ReplaceRefusal(const QString& path);

// The reason ReplaceRefusal gives for a link, and for a file of another user.
QString LinkRefusal();
QString OwnerRefusal();

// Removes what saves of path killed half way left beside it: QSaveFile's temporary
// files, named as path with "." and six letters after it. Only plain files of this
// user no longer than maxSize (the longest the save writes) go, so a file of that
// name kept for some other reason stays.
void RemoveSaveLeftovers(const QString& path, qint64 maxSize);

}  // namespace korvalis
