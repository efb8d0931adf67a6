// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fair computer opponent: it never looks at the player's board. It keeps every
// fleet that agrees with what its bombs revealed and chooses its next bomb from
// those fleets alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ai/fleet_set.h"
#include "board/board.h"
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
        // The bombs from the opening table (fair_opening.h) while many fleets are
        // left: chosen ahead of time by counting exactly, over every fleet left, the
        // bombs each of the best cells needs to the end, for which a game has no time.
        bool opening = true;
    };
    Weights weights;

    using Bombed = std::array<bool, 100>;
    // The choice without the opening table, for the fleets left (in table order), the
    // cells bombed and the cockpits down: a certain cockpit at once, else the worths
    // and their play-outs. -1 when every cell is bombed. Ties go through the Random.
    static int Choose(const std::vector<uint32_t>& alive, const Bombed& bombed, int down,
                      const Weights& w, Random& random);
    // The open cells of highest worth, best first, at most k of them.
    static std::vector<int> BestCells(const std::vector<uint32_t>& alive, const Bombed& bombed,
                                      const Weights& w, int k);
    // The opening table's key for a string of reveals (digits of Reveal), and the
    // table's cell for it; -1 if it has none.
    static uint32_t OpeningKey(std::string_view reveals);
    static int OpeningCell(std::string_view reveals);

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
