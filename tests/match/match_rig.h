// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole copy of the match with everything it reaches: the scripted host, controls
// over a map, a real display and sound over a recording player, a real computer with
// a seeded generator, a recording games list, a fake NetLink and a pipe connection.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "ai/calc.h"
#include "board/shapes.h"
#include "display/display.h"
#include "match/match.h"
#include "sound/sound.h"
#include "support/fake_controls.h"
#include "support/match_access.h"
#include "support/match_fakes.h"
#include "support/recording_wave_player.h"
#include "support/scripted_host.h"

namespace korvalis::testing {

// A fleet that fits: three aircraft nose up, side by side and below.
inline const std::array<PlaneSpot, 3> kFleet = {PlaneSpot{3, 1, 4}, PlaneSpot{8, 1, 4},
                                                PlaneSpot{5, 6, 4}};

// The pixel at the centre of a cell at 20 pixels a square.
inline int Px(int colOrRow, int square = 20) { return colOrRow * square + square / 2; }

struct MatchRig {
    explicit MatchRig(uint32_t seed = 7)
        : random(seed),
          sound(player),
          display(host, random, sound),
          calc(random),
          match(MatchServices{host, random, controls, sound, display, calc, games, net}) {}

    ScriptedHost host;
    Random random;
    FakeControls controls;
    RecordingWavePlayer player;
    Sound sound;
    Display display;
    Calc calc;
    RecordingGamesList games;
    FakeNetLink net;
    PipeConnection conn;
    Match match;

    std::vector<int> cues() const { return player.cues(); }

    // Offers to end the match as the menu does and lets the answer arrive: true when
    // the match is still on (the player kept it).
    bool keptAfterEndOffer() {
        std::optional<bool> ended;
        match.OfferEndMatch([&](bool e) { ended = e; });
        host.settle();
        EXPECT_TRUE(ended.has_value());
        return !ended.value_or(true);
    }
    bool cuePlayed(int cue) const {
        const auto c = player.cues();
        return std::find(c.begin(), c.end(), cue) != c.end();
    }
    bool enabled(const char* name) const { return controls.isEnabled(name); }
    bool visible(const char* name) const { return controls.isVisible(name); }
    QString caption(const char* name) const { return controls.caption(name); }

    void moveOwn(CellPos c) { match.HoverOwnBoard(Px(c.col), Px(c.row)); }
    void moveEnemy(CellPos c) { match.AimAt(Px(c.col), Px(c.row)); }

    // Places one aircraft as the player does: turn until the orientation is right,
    // point at the cockpit, click.
    void place(const PlaneSpot& p) {
        while (match.State().Orientation != p.orientation) match.TurnPlane(true, 0, 0);
        moveOwn(p.cell());
        match.PlaceAtHover();
        host.settle();
    }
    // A network match on the server's side against "Ion", both names known, placement
    // open and everything its start plays over.
    void startNetworkGame() {
        Arrange(match).OwnNick = "Ana";
        Arrange(match).PeerNick = "Ion";
        Arrange(match).OwnNickSet = Arrange(match).PeerNickSet = true;
        Arrange(match).PeerSocket = &conn;
        FlowSteps(match).StartNewGame();
        host.settle();
    }
    void placeFleet(const std::array<PlaneSpot, 3>& fleet = kFleet) {
        for (const auto& p : fleet) place(p);
    }

    // A game against the computer up to the battle.
    void startComputerGame(uint8_t difficulty = 3) {
        Arrange(match).VsComputer = true;
        Arrange(match).Difficulty = difficulty;
        Arrange(match).OwnNick = "Ana";
        Arrange(match).OwnNickSet = true;
        Arrange(match).PeerNick = "Calculator";
        FlowSteps(match).StartNewGame();
        host.settle();
        placeFleet();
        match.Commit();
        host.settle();
    }

    // Bombs a cell of the opponent's board as the player does.
    void bomb(CellPos c) {
        match.ArmBomb();
        moveEnemy(c);
        match.PickAim();
        host.settle();
    }

    // The cells of the opponent's board that hold no aircraft and have not been bombed.
    std::vector<CellPos> enemyWater() const {
        std::vector<CellPos> out;
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                if (match.State().EnemyFleet.Cells[CellIndex(c, r)] == 0 &&
                    !IsShot(match.State().EnemyView, MakeCell(c, r)))
                    out.push_back(MakeCell(c, r));
        return out;
    }

    // The picture DrawBoard makes of a board at the rig's present size and colours, drawn
    // by a display of its own (for the own image when own, else the opponent's).
    QImage rendered(const Board& board, bool own) {
        Display check(host, random, sound);
        check.state = display.state;
        BoardImage& target = own ? check.ownImage : check.enemyImage;
        check.DrawBoard(target, board);
        return target.image;
    }

    // Runs the reader over whatever has arrived.
    void deliver() {
        for (int guard = 0; guard < 100 && conn.bytesAvailable() > 0; ++guard) {
            match.SockReadable(conn);
            host.settle();
        }
    }
};

// Two copies linked by a pipe: a is the server, b the client.
struct LinkedPair {
    LinkedPair(uint32_t seedA = 11, uint32_t seedB = 12) : a(seedA), b(seedB) {
        a.conn.other = &b.conn;
        b.conn.other = &a.conn;
        b.net.clientSide = true;
    }
    // The server's player accepts the waiting client; both start a new game.
    void connect(const QString& serverName = "Ana", const QString& clientName = "Ion") {
        a.conn.send(AcceptSignal());
        a.net.accepted = &a.conn;
        a.match.AcceptClient(serverName);
        a.host.settle();
        Arrange(b.match).OwnNick = clientName;
        Arrange(b.match).OwnNickSet = !clientName.isEmpty();
        b.deliver();
        a.deliver();
    }
    // Both players place and commit; the server commits first.
    void commitBoth() {
        a.placeFleet();
        a.match.Commit();
        a.host.settle();
        b.deliver();
        b.placeFleet();
        b.match.Commit();
        b.host.settle();
        a.deliver();
    }
    // The side whose bomb button is on.
    MatchRig& onTurn() { return a.enabled("BBomb") ? a : b; }
    MatchRig& waiting() { return a.enabled("BBomb") ? b : a; }

    MatchRig a;
    MatchRig b;
};

}  // namespace korvalis::testing
