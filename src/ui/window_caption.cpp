// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_caption.h"

#include "platform/tr.h"

namespace korvalis {

QString BombCount(int n) {
    if (n == 1) return Tr("1 bomba");
    // 101 leaves 1 and gives "101 bombe"; 100 leaves 0 and gives "100 de bombe", while n > 0 keeps
    // zero as "0 bombe".
    const int lastTwo = n % 100;
    // From twenty on (and at every whole hundred) Romanian puts "de" before the noun.
    const bool de = lastTwo >= 20 || (n > 0 && lastTwo == 0);
    return QString::number(n) + (de ? Tr(" de bombe") : Tr(" bombe"));
}

QString StateCaption(const MatchState& s, bool ownTurn) {
    const QString name = QStringLiteral("Korvalis");
    switch (s.phase) {
        case Phase::Idle:
        case Phase::Connecting:
        case Phase::Accepting:
            return name;
        case Phase::Placing:
            return name + (s.OwnCommitted ? Tr(" - Asteptati flota adversarului")
                                          : Tr(" - Asezati avioanele"));
        case Phase::Battle:
            // An armed bomb keeps the player's caption even when ownTurn is false.
            return name +
                   (ownTurn || s.BombArmed ? Tr(" - Randul tau") : Tr(" - Randul adversarului"));
        case Phase::Ending:
        case Phase::Finished:
        case Phase::Choosing:
        case Phase::Continued:
            // Without PlayerWon the game reads as lost; a win with 21 shots ends in "Ai castigat
            // (21 de bombe)".
            return name + (s.PlayerWon ? Tr(" - Ai castigat") : Tr(" - Ai pierdut")) +
                   QStringLiteral(" (") + BombCount(s.ShotsFired) + QStringLiteral(")");
    }
    // Reached only when phase matches no case; having no default label lets compilers warn about
    // an unhandled Phase.
    return name;
}

}  // namespace korvalis
