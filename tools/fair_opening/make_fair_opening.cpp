// Writes src/ai/fair_opening.h to standard output: for each of the first bombs and
// every reveal of the bombs before it that some fleet shows, the cell the fair choice
// takes when it plays out its best cells over every fleet left.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ai/fair_calc.h"

using namespace korvalis;

namespace {

// Bombs in the table; in a game the positions after them keep at most a few thousand
// fleets, which the choice plays out in time.
constexpr int kBombs = 6;

struct Move {
    std::string reveals;
    int cell;
};

void Walk(const std::vector<std::pair<CellPos, Reveal>>& bombs, std::string reveals,
          std::vector<Move>& out) {
    if (int(bombs.size()) >= kBombs) return;
    Random random(1);
    FairCalc fair(random);
    fair.weights.opening = false;
    fair.weights.playOutFleets = FleetTable::kFleets;
    fair.weights.lookAhead = 0;
    fair.ResetComputer();
    for (const auto& [cell, what] : bombs)
        fair.RecordShot(cell, what != Reveal::Miss, what == Reveal::Cockpit);
    const CellPos cell = fair.ChooseTarget();
    out.push_back({reveals, CellIndex(cell)});
    std::fprintf(stderr, "%-6s %d (%zu fleets)\n", reveals.c_str(), CellIndex(cell),
                 fair.fleets().size());
    const FleetTable& table = FleetTable::Get();
    bool shows[3] = {};
    for (uint32_t f : fair.fleets().fleets()) shows[int(table.RevealOf(f, CellIndex(cell)))] = true;
    for (int o = 0; o < 3; ++o) {
        if (!shows[o]) continue;
        auto next = bombs;
        next.push_back({cell, Reveal(o)});
        Walk(next, reveals + char('0' + o), out);
    }
}

}  // namespace

int main() {
    std::vector<Move> moves;
    Walk({}, "", moves);
    std::printf(
        "// The fair computer's first %d bombs: the cell for each string of reveals of the\n"
        "// bombs before it (digits of Reveal). Written by tools/fair_opening; do not edit.\n"
        "#pragma once\n\n#include <cstdint>\n\nnamespace korvalis {\n\n"
        "struct FairOpeningMove {\n    const char* reveals;\n    uint8_t cell;  // "
        "CellIndex\n};\n\n"
        "inline constexpr int kFairOpeningBombs = %d;\n"
        "inline constexpr FairOpeningMove kFairOpening[] = {\n",
        kBombs, kBombs);
    for (const Move& m : moves) std::printf("    {\"%s\", %d},\n", m.reveals.c_str(), m.cell);
    std::printf("};\n\n}  // namespace korvalis\n");
}
