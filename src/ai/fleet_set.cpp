// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/fleet_set.h"

#include <algorithm>

#include "board/shapes.h"

namespace korvalis {

// Numbers each placement that fits the board, builds the fleets as triples of those numbers, and
// sorts them by cockpit key. A FleetSet then holds only indices into that shared table, which Keep
// thins out after a bomb. CountCells turns such a list of indices into per-cell totals.
FleetTable::FleetTable() {
    int n = 0;
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 10; ++row)
            for (int o = 1; o <= 4; ++o) {
                const CellPos cockpit = MakeCell(uint8_t(col), uint8_t(row));
                const auto planeCells = PlaneCells(cockpit, o);
                // A rejected placement leaves n alone, so placement numbers stay dense.
                if (!std::all_of(planeCells.begin(), planeCells.end(), IsValidCell)) continue;
                spots[n] = PlaneSpot{cockpit.col, cockpit.row, uint8_t(o)};
                reveal[n].fill(Reveal::Miss);
                int k = 1;
                cells[n][0] = uint8_t(CellIndex(cockpit));
                for (CellPos c : planeCells) {
                    reveal[n][CellIndex(c)] = c == cockpit ? Reveal::Cockpit : Reveal::Body;
                    if (!(c == cockpit)) cells[n][k++] = uint8_t(CellIndex(c));
                }
                ++n;
            }
    // Ten lookups in b's reveal grid replace comparing a hundred pairs of cells.
    auto overlap = [&](int a, int b) {
        for (uint8_t c : cells[a])
            if (reveal[b][c] != Reveal::Miss) return true;
        return false;
    };
    fleets.reserve(kFleets);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            if (overlap(a, b)) continue;
            for (int c = b + 1; c < n; ++c)
                if (!overlap(a, c) && !overlap(b, c))
                    fleets.push_back({uint8_t(a), uint8_t(b), uint8_t(c)});
        }
    // Fleets with the same three cockpits lie next to each other, so any subset kept in
    // table order comes grouped by its cockpits.
    std::stable_sort(fleets.begin(), fleets.end(),
                     [&](const auto& x, const auto& y) { return CockpitKey(x) < CockpitKey(y); });
    // Filled after the sort, so keys[i] belongs to fleets[i].
    keys.reserve(fleets.size());
    for (const auto& f : fleets) keys.push_back(CockpitKey(f));
}

// Sorting makes the key independent of placement order: cockpits at 42, 5 and 17 give 5 << 16 | 17
// << 8 | 42 = 332074. Worths unpacks these bytes again.
uint32_t FleetTable::CockpitKey(const std::array<uint8_t, 3>& fleet) const {
    std::array<uint32_t, 3> c{cells[fleet[0]][0], cells[fleet[1]][0], cells[fleet[2]][0]};
    std::sort(c.begin(), c.end());
    return (c[0] << 16) | (c[1] << 8) | c[2];
}

const FleetTable& FleetTable::Get() {
    static const FleetTable table;
    return table;
}

void FleetSet::Reset() {
    alive_.resize(FleetTable::Get().fleets.size());
    for (uint32_t i = 0; i < alive_.size(); ++i) alive_[i] = i;
}

// Erasing preserves order, so fleets with equal keys stay adjacent, as Worths needs.
void FleetSet::Keep(int cell, Reveal what) {
    const FleetTable& t = FleetTable::Get();
    std::erase_if(alive_, [&](uint32_t f) { return t.RevealOf(f, cell) != what; });
}

// Tallying placements first costs three increments a fleet instead of thirty; the cells are spread
// once per placement used.
CellCounts CountCells(const FleetTable& table, const uint32_t* fleets, size_t n) {
    std::array<uint32_t, FleetTable::kPlacements> uses{};
    for (size_t i = 0; i < n; ++i)
        for (uint8_t p : table.fleets[fleets[i]]) ++uses[p];
    CellCounts counts;
    counts.total = uint32_t(n);
    for (int p = 0; p < FleetTable::kPlacements; ++p) {
        if (uses[p] == 0) continue;
        counts.cockpit[table.cells[p][0]] += uses[p];
        // Includes the cockpit, so body[c] is never below cockpit[c] and Worths can subtract them
        // unsigned.
        for (uint8_t c : table.cells[p]) counts.body[c] += uses[p];
    }
    return counts;
}

}  // namespace korvalis
