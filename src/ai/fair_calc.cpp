// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/fair_calc.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "ai/fair_opening.h"

namespace korvalis {

namespace {

using Bombed = FairCalc::Bombed;

// n log2 n for every count of fleets, looked up: a choice takes it some 40,000 times.
const std::vector<double>& NLogNTable() {
    static const std::vector<double> table = [] {
        std::vector<double> t(FleetTable::kFleets + 1, 0.0);
        for (size_t i = 2; i < t.size(); ++i) t[i] = double(i) * std::log2(double(i));
        return t;
    }();
    return table;
}

struct Scored {
    int cell;
    double worth;
};

// The worth of bombing each open cell: its chance of a cockpit, plus the bits its
// reveal brings about the fleet and about where the cockpits are, weighed. Both bits
// count: those about the fleet tell where aircraft cannot lie, which the cockpits'
// own entropy sees only later; the orientations alone end no game.
//
// With n fleets of which k_o show reveal o at a cell, the bits about the fleet are
// log n - sum k_o log k_o / n. For the cockpits the fleets come grouped by their
// three cockpit cells (the table is in that order): a group of g fleets splits at a
// cell into parts of sizes j_o, and the bits still unknown after the bomb are, on
// average, sum_o (k_o log k_o - S_o) / n with S_o the sum of j_o log j_o over the
// groups. Within a group a cockpit cell reveals the same for every fleet, so only the
// group's body cells split it.
std::vector<Scored> Worths(const FleetTable& table, const std::vector<uint32_t>& alive,
                           const CellCounts& counts, const Bombed& bombed,
                           const FairCalc::Weights& w) {
    const double* NLogN = NLogNTable().data();
    std::array<std::array<double, 100>, 3> s{};  // S_o per cell, less what every cell gets
    double everyMiss = 0;  // a group's whole g log g, for each cell it leaves empty
    std::array<uint32_t, 100> body{};
    std::array<uint8_t, 100> touched{};
    for (size_t i = 0; i < alive.size();) {
        const uint32_t key = table.keys[alive[i]];
        size_t j = i + 1;
        while (j < alive.size() && table.keys[alive[j]] == key) ++j;
        const uint32_t g = uint32_t(j - i);
        // A group of one fleet adds 1 log 1 = 0 wherever it goes.
        if (g == 1) {
            i = j;
            continue;
        }
        int nTouched = 0;
        for (size_t f = i; f < j; ++f)
            for (uint8_t p : table.fleets[alive[f]])
                for (int k = 1; k < 10; ++k) {
                    const uint8_t c = table.cells[p][k];
                    if (body[c]++ == 0) touched[nTouched++] = c;
                }
        const double whole = NLogN[g];
        everyMiss += whole;
        for (int k = 0; k < 3; ++k) {
            const int c = int((key >> (8 * k)) & 0xFF);
            s[2][c] += whole;
            s[0][c] -= whole;
        }
        for (int t = 0; t < nTouched; ++t) {
            const uint8_t c = touched[t];
            s[0][c] += NLogN[g - body[c]] - whole;
            s[1][c] += NLogN[body[c]];
            body[c] = 0;
        }
        i = j;
    }
    const uint32_t n = counts.total;
    const double logN = std::log2(double(n));
    const double cockpitBitsNow = logN - everyMiss / n;
    std::vector<Scored> out;
    out.reserve(100);
    for (int c = 0; c < 100; ++c) {
        if (bombed[c]) continue;
        const uint32_t k[3] = {n - counts.body[c], counts.body[c] - counts.cockpit[c],
                               counts.cockpit[c]};
        const double split = NLogN[k[0]] + NLogN[k[1]] + NLogN[k[2]];
        const double fleetBits = logN - split / n;
        const double cockpitBitsLeft = (split - s[0][c] - everyMiss - s[1][c] - s[2][c]) / n;
        out.push_back({c, double(k[2]) / n + w.information * fleetBits +
                              w.cockpitInformation * (cockpitBitsNow - cockpitBitsLeft)});
    }
    return out;
}

// The k cells of highest worth, best first; the others dropped.
void KeepBest(std::vector<Scored>& scored, size_t k) {
    const size_t keep = std::min(scored.size(), k);
    std::partial_sort(scored.begin(), scored.begin() + long(keep), scored.end(),
                      [](const Scored& a, const Scored& b) { return a.worth > b.worth; });
    scored.resize(keep);
}

// A cell where every fleet has a cockpit, not yet bombed; -1 if none.
int CertainCockpit(const CellCounts& counts, const Bombed& bombed) {
    for (int c = 0; c < 100; ++c)
        if (!bombed[c] && counts.cockpit[c] == counts.total) return c;
    return -1;
}

// The fleets split by what a bomb at the cell reveals.
std::array<std::vector<uint32_t>, 3> Split(const FleetTable& table,
                                           const std::vector<uint32_t>& alive, int cell) {
    std::array<std::vector<uint32_t>, 3> part;
    for (uint32_t f : alive) part[int(table.RevealOf(f, cell))].push_back(f);
    return part;
}

double PlayOutCost(const FleetTable& table, const std::vector<uint32_t>& alive,
                   const Bombed& bombed, int down, const FairCalc::Weights& w);
double SearchCost(const FleetTable& table, const std::vector<uint32_t>& alive, const Bombed& bombed,
                  int down, const FairCalc::Weights& w, int plies);

// The bombs needed on average, this one included, when the cell is bombed now and
// the worths choose every bomb after it; or, with plies to look ahead, the best of
// the playOutCells best cells played out after each reveal, that many bombs deep.
double CostOfBomb(const FleetTable& table, const std::vector<uint32_t>& alive, const Bombed& bombed,
                  int down, int cell, const FairCalc::Weights& w, int plies = 0) {
    Bombed after = bombed;
    after[cell] = true;
    const auto part = Split(table, alive, cell);
    double cost = 1;
    for (int o = 0; o < 3; ++o)
        if (!part[o].empty())
            cost += double(part[o].size()) / double(alive.size()) *
                    (plies > 0 ? SearchCost(table, part[o], after, down + (o == 2), w, plies)
                               : PlayOutCost(table, part[o], after, down + (o == 2), w));
    return cost;
}

// The bombs the worths' own choices need, on average over the fleets, to bring down
// the cockpits still flying: the tree of their choices walked whole.
double PlayOutCost(const FleetTable& table, const std::vector<uint32_t>& alive,
                   const Bombed& bombed, int down, const FairCalc::Weights& w) {
    if (down >= 3 || alive.empty()) return 0;
    // One set of cockpits left: each of its unbombed cockpits is one bomb.
    const uint32_t key = table.keys[alive.front()];
    if (std::all_of(alive.begin(), alive.end(), [&](uint32_t f) { return table.keys[f] == key; }))
        return 3 - down;
    const CellCounts counts = CountCells(table, alive.data(), alive.size());
    int cell = CertainCockpit(counts, bombed);
    if (cell < 0) {
        double best = -1;
        for (const Scored& s : Worths(table, alive, counts, bombed, w))
            if (s.worth > best) {
                best = s.worth;
                cell = s.cell;
            }
    }
    return CostOfBomb(table, alive, bombed, down, cell, w);
}

// The fewest bombs on average, over the playOutCells best cells, each played out with
// plies - 1 more bombs looked ahead.
double SearchCost(const FleetTable& table, const std::vector<uint32_t>& alive, const Bombed& bombed,
                  int down, const FairCalc::Weights& w, int plies) {
    if (down >= 3 || alive.empty()) return 0;
    const uint32_t key = table.keys[alive.front()];
    if (std::all_of(alive.begin(), alive.end(), [&](uint32_t f) { return table.keys[f] == key; }))
        return 3 - down;
    const CellCounts counts = CountCells(table, alive.data(), alive.size());
    const int certain = CertainCockpit(counts, bombed);
    if (certain >= 0) return CostOfBomb(table, alive, bombed, down, certain, w, plies - 1);
    std::vector<Scored> scored = Worths(table, alive, counts, bombed, w);
    KeepBest(scored, size_t(w.playOutCells));
    double best = 1e300;
    for (const Scored& s : scored)
        best = std::min(best, CostOfBomb(table, alive, bombed, down, s.cell, w, plies - 1));
    return best;
}

CellPos CellAt(int index) { return MakeCell(uint8_t(index / 10 + 1), uint8_t(index % 10 + 1)); }

}  // namespace

size_t FairCalc::LookupBytes() { return NLogNTable().capacity() * sizeof(double); }

void FairCalc::ResetComputer() {
    set_.Reset();
    bombed_.fill(false);
    cockpitsDown_ = 0;
    bombs_.clear();
    reveals_.clear();
    started_ = true;
}

CellPos FairCalc::ChooseTarget() {
    if (!started_) ResetComputer();
    const auto& alive = set_.fleets();
    const CellCounts counts = CountCells(FleetTable::Get(), alive.data(), alive.size());
    const int certain = CertainCockpit(counts, bombed_);
    if (certain >= 0) return CellAt(certain);
    if (weights.opening) {
        const int book = OpeningBomb();
        if (book >= 0) return CellAt(book);
    }
    const int cell = Choose(alive, bombed_, cockpitsDown_, weights, random_);
    return cell >= 0 ? CellAt(cell) : NoCell;
}

int FairCalc::Choose(const std::vector<uint32_t>& alive, const Bombed& bombed, int down,
                     const Weights& w, Random& random) {
    const FleetTable& table = FleetTable::Get();
    const CellCounts counts = CountCells(table, alive.data(), alive.size());
    const int certain = CertainCockpit(counts, bombed);
    if (certain >= 0) return certain;
    std::vector<Scored> scored = Worths(table, alive, counts, bombed, w);
    if (scored.empty()) return -1;  // every cell bombed
    if (w.playOutFleets > 0) {
        // The best few bombs are each played out to the end, with the worths choosing
        // every bomb after them, and the one needing fewest bombs on average is taken.
        // Over every fleet left when they are few, else over an even spread of them
        // (the fleets are in the order of their cockpits).
        std::vector<uint32_t> spread;
        const std::vector<uint32_t>* fleets = &alive;
        if (alive.size() > w.playOutFleets) {
            const size_t step = alive.size() / w.playOutFleets + 1;
            for (size_t i = 0; i < alive.size(); i += step) spread.push_back(alive[i]);
            fleets = &spread;
        }
        KeepBest(scored, size_t(w.playOutCells));
        const int plies = fleets->size() <= w.lookAheadFleets ? w.lookAhead : 0;
        for (Scored& s : scored)
            s.worth = -CostOfBomb(table, *fleets, bombed, down, s.cell, w, plies);
    }
    double best = -1e300;
    std::vector<int> ties;
    for (const Scored& s : scored) {
        if (s.worth > best + 1e-12) {
            best = s.worth;
            ties.assign(1, s.cell);
        } else if (s.worth > best - 1e-12) {
            ties.push_back(s.cell);
        }
    }
    return ties[size_t(random(int(ties.size())))];
}

std::vector<int> FairCalc::BestCells(const std::vector<uint32_t>& alive, const Bombed& bombed,
                                     const Weights& w, int k) {
    const FleetTable& table = FleetTable::Get();
    const CellCounts counts = CountCells(table, alive.data(), alive.size());
    std::vector<Scored> scored = Worths(table, alive, counts, bombed, w);
    KeepBest(scored, size_t(std::max(k, 0)));
    std::vector<int> out;
    for (const Scored& s : scored) out.push_back(s.cell);
    return out;
}

uint32_t FairCalc::OpeningKey(std::string_view reveals) {
    // A leading 1 and two bits a reveal: keys of different lengths never meet.
    uint32_t key = 1;
    for (char c : reveals) key = (key << 2) | uint32_t(c - '0');
    return key;
}

int FairCalc::OpeningCell(std::string_view reveals) {
    if (reveals.size() >= size_t(kFairOpeningBombs)) return -1;
    for (char c : reveals)
        if (c < '0' || c > '2') return -1;
    const uint32_t key = OpeningKey(reveals);
    const auto* end = std::end(kFairOpening);
    const auto* it =
        std::lower_bound(std::begin(kFairOpening), end, key,
                         [](const FairOpeningMove& m, uint32_t k) { return m.key < k; });
    return it != end && it->key == key ? int(it->cell) : -1;
}

int FairCalc::OpeningBomb() const {
    for (size_t i = 0; i < bombs_.size(); ++i)
        if (OpeningCell(std::string_view(reveals_).substr(0, i)) != CellIndex(bombs_[i])) return -1;
    const int cell = OpeningCell(reveals_);
    return cell >= 0 && !bombed_[cell] ? cell : -1;
}

void FairCalc::RecordShot(CellPos cell, bool hit, bool cockpit) {
    if (!started_) ResetComputer();
    if (!IsValidCell(cell) || bombed_[CellIndex(cell)]) return;
    const int c = CellIndex(cell);
    bombed_[c] = true;
    bombs_.push_back(cell);
    const Reveal what = cockpit ? Reveal::Cockpit : hit ? Reveal::Body : Reveal::Miss;
    reveals_ += char('0' + int(what));
    if (what == Reveal::Cockpit) ++cockpitsDown_;
    const FleetTable& table = FleetTable::Get();
    const auto& alive = set_.fleets();
    if (std::any_of(alive.begin(), alive.end(),
                    [&](uint32_t f) { return table.RevealOf(f, c) == what; }))
        set_.Keep(c, what);
}

}  // namespace korvalis
