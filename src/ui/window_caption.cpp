/*
 * Builds the window title from the phase of the match, adding whose move it is or, once the match
 * is decided, the result with a Romanian count of the shots fired.
 */
#include "ui/window_caption.h"

namespace korvalis {

QString BombCount(int n) {
    if (n == 1) return QStringLiteral("1 bomba");
    // The last two digits choose the form: 101 gives 1, so "101 bombe"; 120 gives 20, so "120 de
    // bombe"; 0 stays "0 bombe" through the n > 0 test.
    const int lastTwo = n % 100;
    // From twenty on (and at every whole hundred) Romanian puts "de" before the noun.
    const bool de = lastTwo >= 20 || (n > 0 && lastTwo == 0);
    return QString::number(n) + (de ? QStringLiteral(" de bombe") : QStringLiteral(" bombe"));
}

QString StateCaption(const MatchState& s, bool ownTurn) {
    const QString name = QStringLiteral("Korvalis");
    switch (s.phase) {
        case Phase::Idle:
        case Phase::Connecting:
        case Phase::Accepting:
            return name;
        case Phase::Placing:
            return name + (s.OwnCommitted ? QStringLiteral(" - Asteptati flota adversarului")
                                          : QStringLiteral(" - Asezati avioanele"));
        case Phase::Battle:
            // An armed bomb shows the player's turn even when ownTurn is false.
            return name + (ownTurn || s.BombArmed ? QStringLiteral(" - Randul tau")
                                                  : QStringLiteral(" - Randul adversarului"));
        case Phase::Ending:
        case Phase::Finished:
        case Phase::Choosing:
        case Phase::Continued:
            return name +
                   (s.PlayerWon ? QStringLiteral(" - Ai castigat")
                                : QStringLiteral(" - Ai pierdut")) +
                   QStringLiteral(" (") + BombCount(s.ShotsFired) + QStringLiteral(")");
    }
    // Reached only if phase holds a value outside the cases above.
    return name;
}

}  // namespace korvalis
