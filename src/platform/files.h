// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Data files live in the working directory under names compared without regard to
// case: an existing "brevo.opt" and "Brevo.opt" are one file.
#pragma once

#include <QDir>
#include <QString>

namespace korvalis {

// Path of the file in dir whose name equals name without regard to case; when none
// exists, dir's path joined with name spelt as given (the spelling used to create it).
QString ResolveDataFile(const QString& name, const QDir& dir = QDir::current());

// True when some file in dir has that name without regard to case.
bool DataFileExists(const QString& name, const QDir& dir = QDir::current());

// Why a file operation failed, for the player: the common causes (no room, no
// permission, a read-only disk, a missing folder) in the game's language, from the
// system's error number; any other cause as the file layer reported it.
QString FileFailureReason(int systemError, const QString& reported);

}  // namespace korvalis
