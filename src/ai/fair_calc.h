// The fair computer opponent: it never looks at the player's board. It keeps every
// fleet that agrees with what its bombs revealed and chooses its next bomb from
// those fleets alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/fleet_set.h"
#include "board/aeroport.h"
#include "platform/random.h"

namespace korvalis {

class FairCalc {
public:
    explicit FairCalc(Random& random) : random_(random) {}

    // New game: every fleet possible again, no cell bombed. A FairCalc that has not
    // been reset does it at its first choice or bomb: the table of every fleet is
    // built only for a computer that plays.
    void ResetComputer();
    // An unbombed cell; a cockpit that every remaining fleet has, at once.
    CellPos ChooseTarget();
    // What the bomb at the cell revealed. A cell off the board or bombed before is
    // ignored; a reveal no remaining fleet shows counts the bomb but leaves the set
    // as it was (it would otherwise be emptied).
    void RecordShot(CellPos cell, bool hit, bool cockpit);

    const FleetSet& fleets() const { return set_; }
    bool IsBombed(CellPos cell) const { return IsValidCell(cell) && bombed_[CellIndex(cell)]; }
    int CockpitsDown() const { return cockpitsDown_; }
    // The cells bombed this game, in order.
    const std::vector<CellPos>& Bombs() const { return bombs_; }
    // Bytes of the table of n log n the choice looks up, shared by every FairCalc.
    static size_t LookupBytes();

    // How the choice weighs a bomb, besides its chance of a cockpit: per bit its
    // reveal brings about the fleet, and per bit about where the cockpits are; and
    // how far it looks ahead.
    struct Weights {
        double information = 0.25;
        double cockpitInformation = 0.25;
        // The best playOutCells bombs are played out over at most playOutFleets
        // fleets (0: not at all).
        size_t playOutFleets = 1000;
        int playOutCells = 4;
        // Bombs looked ahead before the play-outs, each from the playOutCells best,
        // when the fleets played out are at most lookAheadFleets.
        int lookAhead = 1;
        size_t lookAheadFleets = 500;
        // The first bombs from the opening table (fair_opening.h): the same choice
        // made ahead of time with its play-outs over every fleet, for which a game
        // has no time while the fleets are many.
        bool opening = true;
    };
    Weights weights;

private:
    // The opening table's bomb for the bombs so far, if they followed it; -1 if none.
    int OpeningBomb() const;

    Random& random_;
    FleetSet set_;
    std::array<bool, 100> bombed_{};
    int cockpitsDown_ = 0;
    std::vector<CellPos> bombs_;
    // What each bomb revealed, as the digits of Reveal: the opening table's key.
    std::string reveals_;
    bool started_ = false;
};

}  // namespace korvalis
