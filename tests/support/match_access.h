// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests arrange a match's state directly, as no window may: Arrange(match).OwnBoard
// = ... sets up a board, a phase or a connection without playing up to it.
#pragma once

#include "match/match.h"

namespace korvalis {

struct MatchTestAccess {
    static MatchState& State(Match& match) { return match; }
    static Reader& PeerReader(Match& match) { return match.reader_; }
    static void SendToPeer(Match& match, const QByteArray& bytes) { match.SendToPeer(bytes); }
};

namespace testing {
inline MatchState& Arrange(Match& match) { return MatchTestAccess::State(match); }
inline Reader& ArrangeReader(Match& match) { return MatchTestAccess::PeerReader(match); }
// What the match's own steps send to the peer, sent by the test.
inline void SendToPeer(Match& match, const QByteArray& bytes) {
    MatchTestAccess::SendToPeer(match, bytes);
}
}  // namespace testing

}  // namespace korvalis
