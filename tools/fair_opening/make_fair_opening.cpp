// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes src/ai/fair_opening.h to standard output, or measures the fair computer
// exactly.
//
// The fair computer's bombs while many fleets are left come from a table. For every
// position its own bombs can reach with more than kTableFleets fleets left, the table
// holds the cell, of the kCandidates best by worth, whose bomb needs fewest bombs on
// average to the end, counted exactly over every fleet left when the game's own choice
// (FairCalc::Choose, its play-outs over every fleet however many) makes every later
// bomb: one step of policy improvement over the game's choice. Each entry then weighs
// its kDeepCandidates best cells so found once more, each with the table's own choices
// below it made first. Below the table a game has so few fleets left that its choice
// takes well under a millisecond.
//
// --mean [threads]: the exact mean of the bombs the fair computer (the table compiled
// in, and FairCalc::Choose past it) needs over the 66,816 fleets, each as likely: its
// tree of choices walked over every fleet, each position split by the reveal of its
// bomb; the spread of the counts, and how many positions the table answers.
// --gap fleets [threads]: how many bombs the best choices of all would save once that
// few fleets are left (a search with bounds: a second for 50 fleets, a minute for 200).
//
// Ties in the choice draw from a Random seeded by the position, so it writes the same
// figures every time, whatever the threads. The table takes about 6 minutes on 14
// threads.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ai/fair_calc.h"
#include "ai/fair_opening.h"

using namespace korvalis;

namespace {

using Bombed = FairCalc::Bombed;

// Positions with more fleets than this get a table entry.
constexpr size_t kTableFleets = 10;
// Cells of highest worth tried at each entry.
constexpr int kCandidates = 16;
// Reveal strings the table's keys can hold.
constexpr int kMaxKey = 15;

int g_threads = 10;
// The game's own weights.
const FairCalc::Weights g_weights;

// A position: the fleets that agree with its bombs, and the bombs.
struct Position {
    std::vector<uint32_t> alive;
    Bombed bombed{};
    int down = 0;
    std::string reveals;
    uint64_t hash[2] = {0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full};
};

// The next of a xorshift sequence of 64 bits.
uint64_t XorShift(uint64_t& x) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return x;
}

// Zobrist hashes of (cell, reveal), two of 64 bits: a position is known by the set of
// its bombs and what they revealed, whatever their order.
struct Zobrist {
    uint64_t h[2][100][3];
    Zobrist() {
        uint64_t x = 88172645463325252ull;
        for (auto& a : h)
            for (auto& b : a)
                for (auto& c : b) c = XorShift(x);
    }
};
const Zobrist g_zobrist;

// Whether every fleet has the same three cockpits.
bool OneCockpitSet(const std::vector<uint32_t>& alive) {
    const FleetTable& t = FleetTable::Get();
    return std::all_of(alive.begin(), alive.end(),
                       [&](uint32_t f) { return t.keys[f] == t.keys[alive.front()]; });
}

bool Finished(const Position& p) {
    return p.down >= 3 || p.alive.empty() || OneCockpitSet(p.alive);
}

// An unbombed cell where every fleet has a cockpit; -1 if none.
int CertainCockpit(const CellCounts& counts, const Bombed& bombed) {
    for (int c = 0; c < 100; ++c)
        if (!bombed[c] && counts.cockpit[c] == counts.total) return c;
    return -1;
}

// The bombs still needed at a finished position: one per cockpit left, all certain.
double FinishedCost(const Position& p) { return p.down >= 3 || p.alive.empty() ? 0 : 3 - p.down; }

std::array<Position, 3> Children(const Position& p, int cell) {
    const FleetTable& t = FleetTable::Get();
    std::array<Position, 3> c;
    for (uint32_t f : p.alive) c[int(t.RevealOf(f, cell))].alive.push_back(f);
    for (int o = 0; o < 3; ++o) {
        c[o].bombed = p.bombed;
        c[o].bombed[cell] = true;
        c[o].down = p.down + (o == 2);
        c[o].reveals = p.reveals + char('0' + o);
        c[o].hash[0] = p.hash[0] ^ g_zobrist.h[0][cell][o];
        c[o].hash[1] = p.hash[1] ^ g_zobrist.h[1][cell][o];
    }
    return c;
}

// The game's choice below the table, its play-outs over every fleet however many.
int BaseChoice(const Position& p) {
    FairCalc::Weights w = g_weights;
    w.playOutFleets = FleetTable::kFleets;
    Random random(uint32_t(p.hash[0]));
    return FairCalc::Choose(p.alive, p.bombed, p.down, w, random);
}

// The exact mean of the bombs still needed from a position under the choices made so
// far and the base choice elsewhere, remembered by position (positions of a few fleets
// are cheaper to walk again).
class BaseCosts {
public:
    double Cost(const Position& p) {
        if (Finished(p)) return FinishedCost(p);
        const bool remember = p.alive.size() >= 6;
        Shard& s = shards_[p.hash[0] % kShards];
        if (remember) {
            std::lock_guard lock(s.mutex);
            const auto it = s.map.find(p.hash[0]);
            if (it != s.map.end() && it->second.check == p.hash[1]) return it->second.cost;
        }
        const double cost = CostOfBomb(p, BaseChoice(p));
        if (remember) {
            std::lock_guard lock(s.mutex);
            s.map[p.hash[0]] = {p.hash[1], cost};
        }
        return cost;
    }
    double CostOfBomb(const Position& p, int cell) {
        double cost = 1;
        for (const Position& c : Children(p, cell))
            if (!c.alive.empty()) cost += double(c.alive.size()) / double(p.alive.size()) * Cost(c);
        return cost;
    }
    size_t size() {
        size_t n = 0;
        for (Shard& s : shards_) n += s.map.size();
        return n;
    }

private:
    static constexpr size_t kShards = 256;
    struct Entry {
        uint64_t check;
        double cost;
    };
    struct Shard {
        std::mutex mutex;
        std::unordered_map<uint64_t, Entry> map;
    };
    Shard shards_[kShards];
};

// Runs the jobs on g_threads threads, the biggest first.
void RunAll(std::vector<std::pair<size_t, std::function<void()>>> jobs) {
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < g_threads; ++i)
        threads.emplace_back([&] {
            for (size_t j; (j = next++) < jobs.size();) jobs[j].second();
        });
    for (auto& t : threads) t.join();
}

// ---- The table ------------------------------------------------------------------

// Each entry weighs this many of its best cells (by the base choice after them) again,
// each with the table below it made first. More change nothing: 6 give the same mean
// to a thousandth of a bomb, in twice the time.
constexpr int kDeepCandidates = 3;
// Positions of more fleets than this report their weighing as it goes.
constexpr size_t kReportFleets = 1000;

struct Entry {
    std::string reveals;
    int cell;
};

// The bombs needed on average after a bomb at each cell, the base choice making every
// later bomb; in parallel.
std::vector<double> BaseAfter(const Position& p, const std::vector<int>& cells, BaseCosts& base) {
    std::vector<double> q(cells.size(), 1.0);
    std::vector<std::array<Position, 3>> kids;
    for (int c : cells) kids.push_back(Children(p, c));
    std::vector<std::pair<size_t, std::function<void()>>> jobs;
    std::mutex qm;
    for (size_t i = 0; i < cells.size(); ++i)
        for (int o = 0; o < 3; ++o) {
            if (kids[i][o].alive.empty()) continue;
            jobs.push_back({kids[i][o].alive.size(), [&, i, o] {
                                const Position& k = kids[i][o];
                                const double c =
                                    double(k.alive.size()) / double(p.alive.size()) * base.Cost(k);
                                std::lock_guard lock(qm);
                                q[i] += c;
                            }});
        }
    RunAll(std::move(jobs));
    return q;
}

double Improve(const Position& p, BaseCosts& base, bool deep, std::vector<Entry>& out);

// The bombs needed on average after a bomb at the cell, the table's own choices (made
// here, into out) while many fleets are left and the base choice after them.
double TableAfter(const Position& p, int cell, BaseCosts& base, bool deep,
                  std::vector<Entry>& out) {
    double cost = 1;
    for (const Position& c : Children(p, cell)) {
        if (c.alive.empty()) continue;
        const bool entry = c.alive.size() > kTableFleets && int(c.reveals.size()) < kMaxKey;
        cost += double(c.alive.size()) / double(p.alive.size()) *
                (entry ? Improve(c, base, deep, out) : base.Cost(c));
    }
    return cost;
}

// The table's cell at the position, and below it; the bombs it needs on average.
double Improve(const Position& p, BaseCosts& base, bool deep, std::vector<Entry>& out) {
    if (Finished(p)) return FinishedCost(p);
    const FleetTable& t = FleetTable::Get();
    const CellCounts counts = CountCells(t, p.alive.data(), p.alive.size());
    int cell = CertainCockpit(counts, p.bombed);
    if (cell < 0) {
        std::vector<int> cells = FairCalc::BestCells(p.alive, p.bombed, {}, kCandidates);
        const std::vector<double> q = BaseAfter(p, cells, base);
        std::vector<size_t> order(cells.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return q[a] < q[b] - 1e-12; });
        cell = cells[order[0]];
        if (deep) {
            double best = 1e300;
            for (size_t i = 0; i < order.size() && int(i) < kDeepCandidates; ++i) {
                std::vector<Entry> scratch;
                const double v = TableAfter(p, cells[order[i]], base, false, scratch);
                if (p.alive.size() > kReportFleets)
                    std::fprintf(
                        stderr, "%-14s %6zu fleets: %2d after base %.4f, after table %.4f\n",
                        p.reveals.c_str(), p.alive.size(), cells[order[i]], q[order[i]], v);
                if (v < best - 1e-12) {
                    best = v;
                    cell = cells[order[i]];
                }
            }
        }
    }
    out.push_back({p.reveals, cell});
    return TableAfter(p, cell, base, deep, out);
}

Position Start() {
    Position p;
    FleetSet all;
    all.Reset();
    p.alive = all.fleets();
    return p;
}

void WriteTable() {
    BaseCosts base;
    std::vector<Entry> entries;
    const double cost = Improve(Start(), base, true, entries);
    std::fprintf(stderr, "%zu entries, exact mean %.4f\n", entries.size(), cost);
    std::vector<std::pair<uint32_t, int>> keyed;
    size_t longest = 0;
    for (const Entry& e : entries) {
        keyed.push_back({FairCalc::OpeningKey(e.reveals), e.cell});
        longest = std::max(longest, e.reveals.size());
    }
    std::sort(keyed.begin(), keyed.end());
    std::printf(
        "// The fair computer's bombs while many fleets are left: the cell for each string of\n"
        "// reveals of the bombs before it (digits of Reveal), by FairCalc::OpeningKey, sorted.\n"
        "// Written by tools/fair_opening; do not edit.\n"
        "#pragma once\n\n#include <cstdint>\n\nnamespace korvalis {\n\n"
        "struct FairOpeningMove {\n    uint32_t key;\n    uint8_t cell;  // CellIndex\n};\n\n"
        "// Reveal strings in the table are shorter than this.\n"
        "inline constexpr int kFairOpeningBombs = %zu;\n"
        "// Every position its bombs reach with more fleets left than this has an entry.\n"
        "inline constexpr unsigned kFairOpeningFleets = %zu;\n"
        "// clang-format off\n"
        "inline constexpr FairOpeningMove kFairOpening[] = {\n",
        longest + 1, kTableFleets);
    std::string line;
    for (const auto& [key, cell] : keyed) {
        const std::string item = "{" + std::to_string(key) + ", " + std::to_string(cell) + "},";
        if (!line.empty() && line.size() + 1 + item.size() > 96) {
            std::printf("    %s\n", line.c_str());
            line.clear();
        }
        line += (line.empty() ? "" : " ") + item;
    }
    if (!line.empty()) std::printf("    %s\n", line.c_str());
    std::printf("};\n// clang-format on\n\n}  // namespace korvalis\n");
}

// ---- The exact mean -------------------------------------------------------------

struct Tally {
    std::map<int, double> bombs;  // bombs to the end -> fleets
    size_t positions = 0, tableMoves = 0;
    void Add(const Tally& o) {
        for (const auto& [b, n] : o.bombs) bombs[b] += n;
        positions += o.positions;
        tableMoves += o.tableMoves;
    }
};

// The game's own choice: a certain cockpit, the table while the bombs followed it, else
// FairCalc::Choose as a game makes it.
int GameChoice(const Position& p, bool onTable, bool& fromTable) {
    const FleetTable& t = FleetTable::Get();
    const CellCounts counts = CountCells(t, p.alive.data(), p.alive.size());
    if (const int certain = CertainCockpit(counts, p.bombed); certain >= 0) return certain;
    fromTable = false;
    if (onTable) {
        const int cell = FairCalc::OpeningCell(p.reveals);
        if (cell >= 0 && !p.bombed[cell]) {
            fromTable = true;
            return cell;
        }
    }
    Random random(uint32_t(p.hash[0]));
    return FairCalc::Choose(p.alive, p.bombed, p.down, g_weights, random);
}

// Walks the game's tree from a position; positions of more than split fleets are left
// in `rest` for the threads.
void Walk(const Position& p, bool onTable, size_t split, Tally& tally,
          std::vector<std::pair<Position, bool>>* rest) {
    if (Finished(p)) {
        tally.bombs[int(p.bombed.size() - std::count(p.bombed.begin(), p.bombed.end(), false)) +
                    int(FinishedCost(p))] += double(p.alive.size());
        return;
    }
    if (rest && p.alive.size() <= split) {
        rest->push_back({p, onTable});
        return;
    }
    bool fromTable = false;
    const int cell = GameChoice(p, onTable, fromTable);
    ++tally.positions;
    tally.tableMoves += fromTable;
    // The game keeps to the table while every bomb so far was the table's.
    const bool stillOn = onTable && FairCalc::OpeningCell(p.reveals) == cell;
    for (const Position& c : Children(p, cell))
        if (!c.alive.empty()) Walk(c, stillOn, split, tally, rest);
}

void Mean() {
    Tally total;
    std::vector<std::pair<Position, bool>> rest;
    Walk(Start(), true, 3000, total, &rest);
    std::vector<Tally> tallies(rest.size());
    std::vector<std::pair<size_t, std::function<void()>>> jobs;
    for (size_t i = 0; i < rest.size(); ++i)
        jobs.push_back({rest[i].first.alive.size(),
                        [&, i] { Walk(rest[i].first, rest[i].second, 0, tallies[i], nullptr); }});
    RunAll(std::move(jobs));
    for (const Tally& t : tallies) total.Add(t);
    double n = 0, sum = 0;
    for (const auto& [b, k] : total.bombs) {
        n += k;
        sum += b * k;
    }
    auto quantile = [&](double q) {
        double seen = 0;
        for (const auto& [b, k] : total.bombs)
            if ((seen += k) >= q * n) return b;
        return 0;
    };
    std::printf("exact mean %.4f over %.0f fleets; median %d, 95th percentile %d, worst %d\n",
                sum / n, n, quantile(0.5), quantile(0.95), total.bombs.rbegin()->first);
    std::printf("%zu positions, %zu answered by the table (%zu entries)\n", total.positions,
                total.tableMoves, std::size(kFairOpening));
}

// ---- How far the choice is from the best, on positions of few fleets --------------

// The fewest bombs on average that any choice needs from a position: a search over
// every bomb with bounds. Two cells that split the fleets alike are one choice; a cell
// that does not split them is none. A position is known by its fleets and the cockpits
// still flying, whatever the bombs that led there.
//
// The lower bound: every way of play ends for each fleet on a string of reveals with
// one cockpit per aircraft still flying, the last of them a cockpit; and the fleets at
// one end share their cockpits. With r cockpits left, at most C(r+k-1, k) 2^k such
// strings have k reveals that are not cockpits, so the fleets grouped by their
// cockpits need at least what the biggest groups on the shortest strings need.
class Best {
public:
    // Exact when below the bound; otherwise at least the bound.
    double Cost(const std::vector<uint32_t>& s, int r, const Bombed& bombed, double bound) {
        if (r <= 0 || s.empty()) return 0;
        if (OneCockpitSet(s)) return r;
        const uint64_t key = Key(s, r);
        if (const auto it = memo_.find(key); it != memo_.end())
            if (it->second.exact || it->second.cost >= bound) return it->second.cost;
        const double lower = LowerBound(s, r);
        if (lower >= bound) return lower;
        const CellCounts counts = CountCells(t_, s.data(), s.size());
        const uint32_t n = counts.total;
        if (const int c = CertainCockpit(counts, bombed); c >= 0) {
            Bombed after = bombed;
            after[c] = true;
            const double cost = 1 + Cost(s, r - 1, after, bound - 1);
            memo_[key] = {cost, cost < bound};
            return cost;
        }
        std::vector<Choice> choices = Choices(s, r, counts, bombed);
        double best = bound;
        bool found = false;
        for (Choice& ch : choices) {
            if (ch.lower >= best) break;
            Bombed after = bombed;
            after[ch.cell] = true;
            double q = ch.lower;
            bool under = true;
            for (int o = 0; o < 3 && under; ++o) {
                if (ch.part[o].empty()) continue;
                const double share = double(ch.part[o].size()) / n;
                q -= share * ch.partLower[o];
                q += share * Cost(ch.part[o], r - (o == 2), after, (best - q) / share);
                under = q < best;
            }
            if (under) {
                best = q;
                found = true;
            }
        }
        const double cost = found ? best : std::max(bound, lower);
        memo_[key] = {cost, found};
        return cost;
    }

private:
    struct Known {
        double cost;
        bool exact;
    };
    struct Choice {
        int cell;
        std::array<std::vector<uint32_t>, 3> part;
        std::array<double, 3> partLower;
        double lower;  // 1 + the parts' lower bounds, weighed
    };

    static const std::vector<uint64_t>& Codes() {
        static const std::vector<uint64_t> codes = [] {
            std::vector<uint64_t> c(FleetTable::kFleets);
            uint64_t x = 0x1234567887654321ull;
            for (uint64_t& v : c) v = XorShift(x);
            return c;
        }();
        return codes;
    }
    static uint64_t Key(const std::vector<uint32_t>& s, int r) {
        uint64_t h = 0x9e3779b97f4a7c15ull * uint64_t(r + 1);
        for (uint32_t f : s) h ^= Codes()[f];
        return h;
    }
    double LowerBound(const std::vector<uint32_t>& s, int r) const {
        std::vector<uint32_t> groups;
        for (size_t i = 0; i < s.size();) {
            size_t j = i + 1;
            while (j < s.size() && t_.keys[s[j]] == t_.keys[s[i]]) ++j;
            groups.push_back(uint32_t(j - i));
            i = j;
        }
        std::sort(groups.rbegin(), groups.rend());
        double sum = 0;
        size_t g = 0;
        for (int k = 0; g < groups.size(); ++k) {
            double strings = std::ldexp(1.0, k);
            for (int a = 1; a <= k; ++a) strings = strings * double(r - 1 + a) / a;
            for (double used = 0; used < strings && g < groups.size(); ++used, ++g)
                sum += double(groups[g]) * (r + k);
        }
        return sum / double(s.size());
    }
    // The cells that split the fleets, one for each way of splitting them, the most
    // promising by their lower bound first.
    std::vector<Choice> Choices(const std::vector<uint32_t>& s, int r, const CellCounts& counts,
                                const Bombed& bombed) const {
        std::array<uint64_t, 100> bodyCode{}, cockpitCode{};
        for (uint32_t f : s)
            for (uint8_t p : t_.fleets[f]) {
                cockpitCode[t_.cells[p][0]] ^= Codes()[f];
                for (int k = 1; k < 10; ++k) bodyCode[t_.cells[p][k]] ^= Codes()[f];
            }
        const uint32_t n = counts.total;
        std::vector<Choice> out;
        std::unordered_set<uint64_t> seen;
        for (int c = 0; c < 100; ++c) {
            if (bombed[c] || counts.body[c] == 0) continue;
            if (counts.body[c] == n && counts.cockpit[c] == 0) continue;
            if (!seen.insert(bodyCode[c] * 0x9e3779b97f4a7c15ull ^ cockpitCode[c]).second) continue;
            Choice ch;
            ch.cell = c;
            for (uint32_t f : s) ch.part[int(t_.RevealOf(f, c))].push_back(f);
            ch.lower = 1;
            for (int o = 0; o < 3; ++o) {
                ch.partLower[o] = ch.part[o].empty() ? 0 : LowerBound(ch.part[o], r - (o == 2));
                ch.lower += double(ch.part[o].size()) / n * ch.partLower[o];
            }
            out.push_back(std::move(ch));
        }
        std::sort(out.begin(), out.end(),
                  [](const Choice& a, const Choice& b) { return a.lower < b.lower; });
        return out;
    }

    const FleetTable& t_ = FleetTable::Get();
    std::unordered_map<uint64_t, Known> memo_;
};

void Gap(size_t m) {
    std::vector<std::pair<Position, bool>> rest;
    Tally total;
    Walk(Start(), true, m, total, &rest);
    std::vector<double> base(rest.size()), opt(rest.size());
    std::vector<std::pair<size_t, std::function<void()>>> jobs;
    for (size_t i = 0; i < rest.size(); ++i)
        jobs.push_back({rest[i].first.alive.size(), [&, i] {
                            const Position& p = rest[i].first;
                            Tally t;
                            Walk(p, rest[i].second, 0, t, nullptr);
                            double n = 0, sum = 0;
                            for (const auto& [b, k] : t.bombs) {
                                n += k;
                                sum += b * k;
                            }
                            const int done =
                                int(std::count(p.bombed.begin(), p.bombed.end(), true));
                            base[i] = sum / n - done;
                            opt[i] = Best().Cost(p.alive, 3 - p.down, p.bombed, 1e9);
                        }});
    RunAll(std::move(jobs));
    double gap = 0, b = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        gap += double(rest[i].first.alive.size()) * (base[i] - opt[i]);
        b += double(rest[i].first.alive.size()) * base[i];
    }
    std::printf("positions of <= %zu fleets: %zu; bombs after them %.4f, best %.4f a fleet\n", m,
                rest.size(), b / FleetTable::kFleets, (b - gap) / FleetTable::kFleets);
}

}  // namespace

int main(int argc, char** argv) {
    // make_fair_opening [threads] | --mean [threads] | --gap fleets [threads]
    const bool mean = argc > 1 && std::strcmp(argv[1], "--mean") == 0;
    const bool gap = argc > 2 && std::strcmp(argv[1], "--gap") == 0;
    const int threadsArg = mean ? 2 : gap ? 3 : 1;
    if (argc > threadsArg) g_threads = std::max(1, std::atoi(argv[threadsArg]));
    if (mean)
        Mean();
    else if (gap)
        Gap(size_t(std::max(1, std::atoi(argv[2]))));
    else
        WriteTable();
}
