// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests arrange a match's state directly, as no window may: Arrange(match).OwnBoard
// = ... sets up a board, a phase or a connection without playing up to it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "match/match.h"

namespace korvalis {

namespace testing {
class FlowStepsOf;
}

struct MatchTestAccess {
    static MatchState& State(Match& match) { return match; }
    static Reader& PeerReader(Match& match) { return match.reader_; }
    static void SendToPeer(Match& match, const QByteArray& bytes) { match.SendToPeer(bytes); }
    static PeerHandler& Handler(Match& match) { return match; }
    // A battle in which the peer's shot is due, as after our bomb on water.
    static void GivePeerTheTurn(Match& match) {
        match.phase = Phase::Battle;
        match.turn_ = Match::Turn::Peer;
    }
};

namespace testing {
// The match's own steps, which no window may call: a test starts one where the flow
// would (FlowSteps(match).EndGame()), instead of playing up to it.
class FlowStepsOf {
public:
    explicit FlowStepsOf(Match& match) : m_(match) {}
    void StartNewGame() { m_.StartNewGame(); }
    void StartBattle(std::function<void()> started = {}) { m_.StartBattle(std::move(started)); }
    void ReceiveFleet(const std::array<uint8_t, 9>& bytes) { m_.ReceiveFleet(bytes); }
    void ToggleOwnBoard(std::function<void()> done = {}) { m_.ToggleOwnBoard(std::move(done)); }
    void ApplyIncomingShot(CellPos cell) { m_.ApplyIncomingShot(cell); }
    void EndGame(std::function<void()> after = {}) { m_.EndGame(std::move(after)); }
    void ComputerTurn(std::function<void()> then = {}) { m_.ComputerTurn(std::move(then)); }
    void RecordGame() { m_.RecordGame(); }

private:
    Match& m_;
};
}  // namespace testing

namespace testing {
inline MatchState& Arrange(Match& match) { return MatchTestAccess::State(match); }
inline Reader& ArrangeReader(Match& match) { return MatchTestAccess::PeerReader(match); }
// The match as the protocol reader sees it: a test delivers a decoded message as the
// reader would (AsPeerHandler(match).OnShot(3, 4)).
inline PeerHandler& AsPeerHandler(Match& match) { return MatchTestAccess::Handler(match); }
inline FlowStepsOf FlowSteps(Match& match) { return FlowStepsOf(match); }
inline void GivePeerTheTurn(Match& match) { MatchTestAccess::GivePeerTheTurn(match); }
// What the match's own steps send to the peer, sent by the test.
inline void SendToPeer(Match& match, const QByteArray& bytes) {
    MatchTestAccess::SendToPeer(match, bytes);
}
}  // namespace testing

}  // namespace korvalis
