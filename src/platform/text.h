// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text outside the program speaks one byte per character (Windows-1250): on the wire
// and in the games-list file. A character it cannot hold becomes "?".
#pragma once

#include <QByteArray>
#include <QString>

namespace korvalis {

QByteArray ToSingleByte(const QString& text);
QString FromSingleByte(const QByteArray& bytes);
// Text from a peer or a file as it is shown: every control character (line breaks
// included) becomes a space.
QString PlainShown(const QString& text);

}  // namespace korvalis
