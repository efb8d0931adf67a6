// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Embedded resources, found by type and name without regard to case.
// Bitmaps live under ":/korvalis/bitmap/<NAME>", recordings under ":/korvalis/wave/#<n>".
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace korvalis {

// Qt resource path of the resource, or an empty string when there is none.
QString ResourcePath(const QString& type, const QString& name);
std::optional<QByteArray> LoadResource(const QString& type, const QString& name);

}  // namespace korvalis
