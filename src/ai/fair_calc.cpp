#include "ai/fair_calc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvalis {

namespace {

double NLogN(double n) { return n > 1 ? n * std::log2(n) : 0.0; }

// The share of the fleets that show reveal o at cell c.
double Share(const CellCounts& n, int c, int o) {
    const double k = o == 0 ? n.total - n.body[c] : o == 1 ? n.body[c] - n.cockpit[c] : n.cockpit[c];
    return k / n.total;
}

struct Scored {
    int cell;
    double worth;
};

// The entropy, in bits, of where the cockpits are (the orientations aside: only the
// cockpits end the game), now and after a bomb at each cell for each reveal. Fleets
// come grouped by their cockpits; within a group the reveal at a cockpit cell is the
// same for all, so only the group's body cells split it.
struct CockpitEntropy {
    double now = 0;
    std::array<std::array<double, 3>, 100> after{};  // [cell][reveal]
};
CockpitEntropy CockpitBits(const FleetTable& table, const std::vector<uint32_t>& alive,
                           const CellCounts& n) {
    // s[o][c]: sum over groups of k log k, k the group's fleets showing reveal o at c.
    std::array<std::array<double, 100>, 3> s{};
    double allMiss = 0;  // what every cell gets for a group that leaves it empty
    std::array<uint16_t, 100> body{};
    std::array<uint8_t, 100> touched{};
    size_t i = 0;
    while (i < alive.size()) {
        const uint32_t key = table.keys[alive[i]];
        size_t j = i;
        int nTouched = 0;
        for (; j < alive.size() && table.keys[alive[j]] == key; ++j)
            for (uint8_t p : table.fleets[alive[j]])
                for (int k = 1; k < 10; ++k) {
                    const uint8_t c = table.cells[p][k];
                    if (body[c]++ == 0) touched[nTouched++] = c;
                }
        const double g = double(j - i);
        const double whole = NLogN(g);
        allMiss += whole;
        for (int k = 0; k < 3; ++k) {
            const int c = int((key >> (8 * k)) & 0xFF);
            s[2][c] += whole;
            s[0][c] -= whole;
        }
        for (int t = 0; t < nTouched; ++t) {
            const uint8_t c = touched[t];
            s[0][c] += NLogN(g - body[c]) - whole;
            s[1][c] += NLogN(body[c]);
            body[c] = 0;
        }
        i = j;
    }
    CockpitEntropy e;
    const double total = n.total;
    e.now = std::log2(total) - allMiss / total;
    for (int c = 0; c < 100; ++c) {
        const double k[3] = {double(total - n.body[c]), double(n.body[c] - n.cockpit[c]),
                             double(n.cockpit[c])};
        for (int o = 0; o < 3; ++o) {
            const double so = o == 0 ? s[0][c] + allMiss : s[o][c];
            e.after[c][o] = k[o] > 0 ? std::max(0.0, std::log2(k[o]) - so / k[o]) : 0.0;
        }
    }
    return e;
}

// The worth of bombing each open cell: its chance of a cockpit, plus the bits its
// reveal brings about the fleet and about where the cockpits are, weighed. Both bits
// count: those about the fleet tell where aircraft cannot lie, which the cockpits'
// own entropy sees only later.
std::vector<Scored> Worths(const FleetTable& table, const std::vector<uint32_t>& alive,
                           const CellCounts& counts, const std::array<bool, 100>& bombed,
                           const FairCalc::Weights& w) {
    const CockpitEntropy e = CockpitBits(table, alive, counts);
    std::vector<Scored> out;
    out.reserve(100);
    for (int c = 0; c < 100; ++c) {
        if (bombed[c]) continue;
        double fleetBits = 0, cockpitBitsLeft = 0;
        for (int o = 0; o < 3; ++o) {
            const double p = Share(counts, c, o);
            if (p > 0) fleetBits -= p * std::log2(p);
            cockpitBitsLeft += p * e.after[c][o];
        }
        out.push_back({c, Share(counts, c, 2) + w.information * fleetBits +
                              w.cockpitInformation * (e.now - cockpitBitsLeft)});
    }
    return out;
}

using Bombed = std::array<bool, 100>;

// The cell the worths choose, the first of equals; a certain cockpit first.
int GreedyCell(const FleetTable& table, const std::vector<uint32_t>& alive,
               const CellCounts& counts, const Bombed& bombed, const FairCalc::Weights& w) {
    for (int c = 0; c < 100; ++c)
        if (!bombed[c] && counts.cockpit[c] == counts.total) return c;
    int cell = -1;
    double best = -1;
    for (const Scored& s : Worths(table, alive, counts, bombed, w))
        if (s.worth > best + 1e-12) {
            best = s.worth;
            cell = s.cell;
        }
    return cell;
}

// The fleets split by what a bomb at the cell reveals.
std::array<std::vector<uint32_t>, 3> Split(const FleetTable& table,
                                           const std::vector<uint32_t>& alive, int cell) {
    std::array<std::vector<uint32_t>, 3> part;
    for (uint32_t f : alive) part[int(table.RevealOf(f, cell))].push_back(f);
    return part;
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
    const int cell = GreedyCell(table, alive, counts, bombed, w);
    Bombed after = bombed;
    after[cell] = true;
    const auto part = Split(table, alive, cell);
    double cost = 1;
    for (int o = 0; o < 3; ++o)
        if (!part[o].empty())
            cost += double(part[o].size()) / double(alive.size()) *
                    PlayOutCost(table, part[o], after, down + (o == 2), w);
    return cost;
}

}  // namespace

void FairCalc::ResetComputer() {
    set_.Reset();
    bombed_.fill(false);
    cockpitsDown_ = 0;
    bombs_.clear();
}

CellPos FairCalc::ChooseTarget() {
    const FleetTable& table = FleetTable::Get();
    const auto& alive = set_.fleets();
    auto cellPos = [](int c) { return MakeCell(uint8_t(c / 10 + 1), uint8_t(c % 10 + 1)); };
    if (alive.empty()) {
        for (int c = 0; c < 100; ++c)
            if (!bombed_[c]) return cellPos(c);
        return NoCell;
    }
    const CellCounts counts = CountCells(table, alive.data(), alive.size());
    for (int c = 0; c < 100; ++c)
        if (!bombed_[c] && counts.cockpit[c] == counts.total) return cellPos(c);

    // Every game opens on the same position: its worths are worked out once.
    static std::vector<Scored> opening;
    static Weights openingWeights{-1, -1};
    const bool opens = alive.size() == table.fleets.size() &&
                       std::none_of(bombed_.begin(), bombed_.end(), [](bool b) { return b; });
    if (opens && (openingWeights.information != weights.information ||
                  openingWeights.cockpitInformation != weights.cockpitInformation)) {
        opening = Worths(table, alive, counts, bombed_, weights);
        openingWeights = weights;
    }
    std::vector<Scored> scored = opens ? opening : Worths(table, alive, counts, bombed_, weights);
    if (alive.size() <= weights.playOutBelow) {
        // Few fleets left: the best few bombs are each played out to the end, with
        // the worths choosing after them, and the one needing fewest bombs is taken.
        const size_t keep = std::min(scored.size(), size_t(weights.playOutCells));
        std::partial_sort(scored.begin(), scored.begin() + long(keep), scored.end(),
                          [](const Scored& a, const Scored& b) { return a.worth > b.worth; });
        scored.resize(keep);
        for (Scored& s : scored) {
            Bombed after = bombed_;
            after[s.cell] = true;
            const auto part = Split(table, alive, s.cell);
            double cost = 1;
            for (int o = 0; o < 3; ++o)
                if (!part[o].empty())
                    cost += double(part[o].size()) / double(alive.size()) *
                            PlayOutCost(table, part[o], after, cockpitsDown_ + (o == 2), weights);
            s.worth = -cost;
        }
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
    return cellPos(ties[size_t(random_(int(ties.size())))]);
}

void FairCalc::RecordShot(CellPos cell, bool hit, bool cockpit) {
    if (!IsValidCell(cell) || bombed_[CellIndex(cell)]) return;
    const int c = CellIndex(cell);
    bombed_[c] = true;
    bombs_.push_back(cell);
    const Reveal what = cockpit ? Reveal::Cockpit : hit ? Reveal::Body : Reveal::Miss;
    if (what == Reveal::Cockpit) ++cockpitsDown_;
    const FleetTable& table = FleetTable::Get();
    const auto& alive = set_.fleets();
    if (std::any_of(alive.begin(), alive.end(),
                    [&](uint32_t f) { return table.RevealOf(f, c) == what; }))
        set_.Keep(c, what);
}

}  // namespace korvalis
