// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts the player sees are written in Romanian, and that text is also their key
// in the translation (Qt's id-based translation, qtTrId): with no translation loaded,
// or none for a text, it is shown byte for byte as written. The English translation is
// resources/translations/korvalis_en.ts; lupdate finds the texts as qtTrId calls
// (-tr-function-alias qtTrId+=Tr), QT_TRID_NOOP marks those kept in tables.
#pragma once

#include <QString>
#include <QtGlobal>

namespace korvalis {

inline QString Tr(const char* romanian) { return qtTrId(romanian); }

}  // namespace korvalis
