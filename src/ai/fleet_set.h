// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every fleet of three aircraft the board admits, and the set of them that still
// agrees with what the bombs have revealed.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "board/board.h"

namespace korvalis {

// What a bomb reveals at a cell.
enum class Reveal : uint8_t { Miss = 0, Body = 1, Cockpit = 2 };

// The 168 placements of one aircraft that lie wholly on the board, and the 66,816
// sets of three that do not overlap. Built once, shared by every FleetSet.
class FleetTable {
public:
    static const FleetTable& Get();

    static constexpr int kPlacements = 168;
    static constexpr int kFleets = 66816;

    // Placements ordered by cockpit column, cockpit row, orientation.
    std::array<PlaneSpot, kPlacements> spots{};
    // What a bomb at cell i reveals about placement p: reveal[p][i].
    std::array<std::array<Reveal, 100>, kPlacements> reveal{};
    // The cells of each placement, cockpit first.
    std::array<std::array<uint8_t, 10>, kPlacements> cells{};
    // Each fleet as three placement numbers in ascending order.
    std::vector<std::array<uint8_t, 3>> fleets;

    Reveal RevealOf(uint32_t fleet, int cell) const {
        const auto& f = fleets[fleet];
        return std::max({reveal[f[0]][cell], reveal[f[1]][cell], reveal[f[2]][cell]});
    }

    // The same for every fleet with the same three cockpit cells.
    uint32_t CockpitKey(const std::array<uint8_t, 3>& fleet) const;
    // CockpitKey of each fleet.
    std::vector<uint32_t> keys;
    // Bytes held by the table.
    size_t bytes() const {
        return sizeof(*this) + fleets.capacity() * sizeof(fleets[0]) +
               keys.capacity() * sizeof(keys[0]);
    }

private:
    FleetTable();
};

// The fleets (by number in the table) that agree with every reveal so far.
class FleetSet {
public:
    // Empty until Reset.
    void Reset();
    // Keeps the fleets that show this reveal at the cell (index CellIndex).
    void Keep(int cell, Reveal what);
    const std::vector<uint32_t>& fleets() const { return alive_; }
    size_t size() const { return alive_.size(); }
    // Bytes held by this set (the shared table aside).
    size_t bytes() const { return alive_.capacity() * sizeof(uint32_t); }

private:
    std::vector<uint32_t> alive_;
};

// Per cell, how many of a list of fleets have their body (cockpit included) and
// their cockpit there. Fleets never overlap themselves, so a cell is covered by at
// most one aircraft of a fleet and the counts add up per placement.
struct CellCounts {
    std::array<uint32_t, 100> body{};
    std::array<uint32_t, 100> cockpit{};
    uint32_t total = 0;
};
CellCounts CountCells(const FleetTable& table, const uint32_t* fleets, size_t n);

}  // namespace korvalis
