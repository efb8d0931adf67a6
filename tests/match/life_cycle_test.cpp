// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The match's start values, the captions of the board groups (names shown as typed), a
// new game, the reset to idle (also from the end-of-game choice) and the question before a
// running match is dropped.
#include <QKeySequence>

#include "match_rig.h"
#include "support/match_access.h"

namespace korvalis::testing {
namespace {

// Nothing is started or pumped before these checks, so they read the state the constructors leave.
// Any step added ahead of them would turn this into a test of that step.
TEST(MatchCreation, EveryFlagStartsAsTheWindowsCreationSetsIt) {
    MatchRig rig;
    const Match& m = rig.match;
    EXPECT_TRUE(m.State().OwnNick.isEmpty());
    EXPECT_FALSE(m.State().OwnNickSet);
    EXPECT_FALSE(m.State().PeerNickSet);
    EXPECT_FALSE(m.State().VsComputer);
    EXPECT_EQ(m.State().Difficulty, 3);
    EXPECT_FALSE(m.State().Connected());
    EXPECT_EQ(m.State().PeerSocket, nullptr);
    EXPECT_FALSE(m.State().OwnCommitted);
    EXPECT_FALSE(m.State().GameOverRunning());
    EXPECT_FALSE(m.State().BombArmed);
    EXPECT_EQ(ArrangeReader(rig.match).RxType, 1);
    EXPECT_EQ(ArrangeReader(rig.match).RxLen, 0);
    EXPECT_TRUE(rig.display.state.OwnBoardShown);
    EXPECT_FALSE(rig.display.AnimationBusy());
    EXPECT_EQ(m.State().PreviewBoard.CornerColour, LightYellow);  // cleared
    EXPECT_EQ(rig.caption("BChat"), "Arata Chatul");
    EXPECT_EQ(rig.caption("Binc"), "Incepe");
}

// The own flag picks which of the two names goes between the angle brackets, and the count picks
// the Romanian words after the colon.
TEST(GroupCaption, NameAndCountText) {
    MatchRig rig;
    Arrange(rig.match).OwnNick = "Ana";
    Arrange(rig.match).PeerNick = "Ion";
    // The last two rows lie outside the range 0 to 3: for 4 and -1 the caption keeps the name and
    // the separator and adds no count text.
    struct Case {
        bool own;
        int count;
        const char* text;
    } cases[] = {
        {true, 0, "<Ana> : Nici un Avion"},
        {true, 1, "<Ana> : Un Avion"},
        {false, 2, "<Ion> : Doua Avioane"},
        {false, 3, "<Ion> : Trei Avioane"},
        {false, 4, "<Ion> : "},
        {true, -1, "<Ana> : "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rig.match.GroupCaption(c.own, c.count), c.text) << c.own << c.count;
}

// Newline and tab each become exactly one space, while printable characters such as the angle
// brackets of "<b>" pass through unchanged.
TEST(GroupCaption, ControlCharactersOfANameShowAsSpaces) {
    MatchRig rig;
    Arrange(rig.match).PeerNick = QString("I\non\t<b>");
    EXPECT_EQ(rig.match.GroupCaption(false, 1), "<I on <b>> : Un Avion");
}

TEST(StartNewGame, OpensPlacementWithTheWindowDisabledDuringTheTransition) {
    MatchRig rig;
    bool disabledAtEveryPump = true;
    int pumps = 0;
    // The callback runs inside the pumps, the one place where the state during the transition can
    // be seen. It returns false so that it is called again at later pumps.
    rig.host.whileTicking([&] {
        ++pumps;
        // One bad pump clears the flag for good. Pumps outside the animation are left out, because
        // the window is meant to be enabled again once the transition has ended.
        if (rig.display.Animating() && rig.enabled("Mainf")) disabledAtEveryPump = false;
        return false;
    });
    Arrange(rig.match).VsComputer = true;
    Arrange(rig.match).OwnNick = "Ana";
    Arrange(rig.match).PeerNick = "Calculator";
    Arrange(rig.match).BombArmed = true;  // left armed by an earlier match
    // Like the armed bomb, this phase is planted so that the OwnContinued check below proves the
    // start clears it, rather than reading a default.
    Arrange(rig.match).phase = Phase::Continued;
    FlowSteps(rig.match).StartNewGame();
    rig.host.settle();

    // The flag starts as true, so without a single pump the next check would pass while having
    // observed nothing.
    EXPECT_GT(pumps, 0);
    EXPECT_TRUE(disabledAtEveryPump);
    EXPECT_TRUE(rig.enabled("Mainf"));
    EXPECT_TRUE(rig.enabled("GLoc"));
    EXPECT_FALSE(rig.enabled("GAdv"));
    EXPECT_FALSE(rig.enabled("Binc"));
    EXPECT_FALSE(rig.enabled("BBomb"));
    EXPECT_TRUE(rig.visible("BBomb"));
    EXPECT_TRUE(rig.visible("BDel"));
    EXPECT_FALSE(rig.visible("BCont"));
    EXPECT_FALSE(rig.visible("BRen"));
    EXPECT_EQ(rig.caption("GLoc"), "<Ana> : Nici un Avion");
    EXPECT_EQ(rig.caption("GAdv"), "<Calculator> : Nici un Avion");
    EXPECT_EQ(rig.match.State().Orientation, 4);
    // Against the computer one side is ready from the start, since its fleet is chosen during
    // StartNewGame. A network game starts with this flag false.
    EXPECT_TRUE(rig.match.State().OneSideReady);
    EXPECT_FALSE(rig.match.State().BombArmed);
    EXPECT_FALSE(rig.match.State().OwnContinued());
    EXPECT_EQ(rig.match.State().ShotsFired, 0);
    EXPECT_EQ(rig.match.State().OwnBoard.PlaneCount, 0);
    // The computer has chosen its fleet for this game.
    EXPECT_EQ(rig.calc.ComputerFleet.PlaneCount, 3);
    EXPECT_TRUE(rig.calc.NoHitYet);
}

// Both names are filled in for each row, so it is the NickSet flags that decide, not whether the
// text is empty. With ownSet true and peerSet false, "Ana" stays and "Ion" gives way to
// "masina-vecina".
TEST(StartNewGame, NetworkGameNamesByHostNameOnlyWhatWasNotSet) {
    struct Case {
        bool ownSet, peerSet;
        const char* own;
        const char* peer;
    } cases[] = {
        {false, false, "masina-locala", "masina-vecina"},
        {true, false, "Ana", "masina-vecina"},
        {false, true, "masina-locala", "Ion"},
        {true, true, "Ana", "Ion"},
    };
    for (const auto& c : cases) {
        MatchRig rig;
        Arrange(rig.match).OwnNick = "Ana";
        Arrange(rig.match).PeerNick = "Ion";
        Arrange(rig.match).OwnNickSet = c.ownSet;
        Arrange(rig.match).PeerNickSet = c.peerSet;
        FlowSteps(rig.match).StartNewGame();
        rig.host.settle();
        EXPECT_EQ(rig.match.State().OwnNick, c.own);
        EXPECT_EQ(rig.match.State().PeerNick, c.peer);
        EXPECT_FALSE(rig.match.State().OneSideReady);
    }
}

// The argument decides only whether the connection is closed through the net service. The match
// forgets its socket either way, as the dropped connection case needs.
TEST(ResetMatch, ReturnsToIdleAndClosesTheSocketOnlyWhenAsked) {
    for (bool closes : {true, false}) {
        MatchRig rig;
        rig.startComputerGame();
        rig.host.settle();
        // A socket is added to a running computer game, so a single reset has to clear both kinds
        // of match. The lines after it spoil more state that the checks below expect to find
        // restored.
        Arrange(rig.match).PeerSocket = &rig.conn;
        Arrange(rig.match).BombArmed = true;
        Arrange(rig.match).phase = Phase::Continued;
        rig.display.state.OwnBoardShown = false;
        rig.match.ResetMatch(closes);
        rig.host.settle();

        EXPECT_EQ(rig.net.closes, closes ? 1 : 0);
        EXPECT_FALSE(rig.match.State().Connected());
        EXPECT_FALSE(rig.match.State().VsComputer);
        EXPECT_FALSE(rig.match.State().OwnCommitted);
        EXPECT_FALSE(rig.match.State().BombArmed);
        EXPECT_FALSE(rig.match.State().OwnContinued());
        EXPECT_EQ(rig.match.State().PeerSocket, nullptr);
        EXPECT_TRUE(rig.display.state.OwnBoardShown);
        EXPECT_EQ(rig.caption("Binc"), "Incepe");
        // "Binc" is in this list although its caption is back to "Incepe": in the idle window the
        // button shows its first text but cannot be pressed.
        for (const char* name : {"GAdv", "GLoc", "BDel", "BDelU", "BBomb", "Binc"})
            EXPECT_FALSE(rig.enabled(name)) << name;
        EXPECT_TRUE(rig.enabled("Mainf"));
        // An idle picture on the opponent's board, carried over from the preview.
        EXPECT_EQ(rig.match.State().EnemyView.Cells, rig.match.State().PreviewBoard.Cells);
        // Two empty grids would also be equal, so this check is what shows that a picture was
        // really drawn.
        EXPECT_NE(rig.match.State().EnemyView.Cells, Grid{});
    }
}

// In the first row no match is on: no box appears, yet the offer still reports the match as ended,
// so stillOn is false and the prepared answer plays no part.
TEST(ConfirmEndMatch, AsksOnlyWhileAMatchIsOn) {
    struct Case {
        bool connected, vsComputer;
        Answer answer;
        bool stillOn, asked, reset;
    } cases[] = {
        {false, false, Answer::Yes, false, false, false},
        {true, false, Answer::Yes, false, true, true},
        {false, true, Answer::Yes, false, true, true},
        {true, false, Answer::No, true, true, false},
        {false, true, Answer::No, true, true, false},
    };
    for (const auto& c : cases) {
        MatchRig rig;
        Arrange(rig.match).PeerSocket = c.connected ? &rig.conn : nullptr;
        Arrange(rig.match).VsComputer = c.vsComputer;
        // The answer must be in place before the offer, because keptAfterEndOffer settles the host
        // and expects the result to have arrived by then.
        rig.host.answer(c.answer);
        EXPECT_EQ(rig.keptAfterEndOffer(), c.stillOn);
        // This has to be an ASSERT: the block below indexes the first box and must not run on an
        // empty list.
        ASSERT_EQ(rig.host.asked.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            const MessageBox& box = rig.host.asked[0];
            EXPECT_EQ(box.text, "Exista o conexiune activa, deconectati ?");
            EXPECT_EQ(box.caption, "Conexiune");
            EXPECT_EQ(box.buttons, Buttons::YesNo);
            EXPECT_EQ(box.icon, Icon::Information);
            EXPECT_EQ(box.owner, "Mainf");
        }
        // Declining keeps the match as it was.
        EXPECT_EQ(rig.match.State().Connected(), c.connected && !c.reset);
        // For a declined row such as vsComputer with Answer::No, reset is false and the flag must
        // still be true; after Yes it must be false.
        EXPECT_EQ(rig.match.State().VsComputer, c.vsComputer && !c.reset);
    }
}

TEST(SendToPeer, SendsOnlyWhileConnectedOverASocket) {
    MatchRig rig;
    // This message must vanish, not wait for a connection. If it were queued, two messages would
    // be found below and the first would carry choice 1.
    SendToPeer(rig.match, MsgEndChoice(1));
    rig.host.settle();
    Arrange(rig.match).PeerSocket = &rig.conn;
    SendToPeer(rig.match, MsgEndChoice(2));
    rig.host.settle();
    ASSERT_EQ(rig.conn.sent.size(), 1u);
    // The bytes are the message type 07, the length 01 and the single payload byte 02, the choice
    // passed in the second call.
    EXPECT_EQ(rig.conn.sent[0], QByteArray::fromHex("070102"));
}

TEST(MainWindowShown, PutsAnIdlePictureOnBothBoards) {
    MatchRig rig;
    rig.match.MainWindowShown();
    rig.host.settle();
    // Checked first because the comparison that follows would also hold for two blank boards.
    EXPECT_NE(rig.match.State().PreviewBoard.Cells, Grid{});
    EXPECT_EQ(rig.match.State().EnemyView.Cells, rig.match.State().PreviewBoard.Cells);
}

// A name in a board group's caption is shown as it was typed or sent: a group box
// title takes "&" for a keyboard shortcut, so a name must never hide its ampersands
// or give the window a shortcut.
// What a group box shows of its title: "&&" is one ampersand, a single "&" is
// hidden (it marks the shortcut letter).
QString Shown(const QString& title) {
    QString out;
    for (int i = 0; i < title.size(); ++i) {
        if (title[i] == '&') {
            // A doubled ampersand gives one, so "A&&&&B" is read as two pairs and shows as "A&&B".
            if (i + 1 < title.size() && title[i + 1] == '&') out += '&';
            // Steps onto the character after the ampersand, which is consumed here together with
            // it; the loop's own increment then moves past both.
            ++i;
            // After a single ampersand the next character is kept, so "&Joc" shows as "Joc". The
            // bound matters for a title that ends in an ampersand, where nothing is left to read.
            if (i < title.size() && title[i] != '&') out += title[i];
            continue;
        }
        out += title[i];
    }
    return out;
}

TEST(GroupCaption, AmpersandsInANameAreShownAndMakeNoShortcut) {
    // The names put the ampersand before a space, at the start, doubled and at the end, so that
    // escaping is tried in each of these positions.
    for (const QString name : {"Tom & Jerry", "&Joc", "A&&B", "x&"}) {
        MatchRig rig;
        Arrange(rig.match).OwnNick = name;
        const QString own = rig.match.GroupCaption(true, 1);
        EXPECT_EQ(Shown(own), "<" + name + "> : Un Avion") << name.toStdString();
        // Qt gives an empty key sequence when a title marks no shortcut; a doubled ampersand is
        // plain text and marks none.
        EXPECT_TRUE(QKeySequence::mnemonic(own).isEmpty()) << name.toStdString();

        // The peer's name, as it arrives, reaches the opponent's group the same way.
        AsPeerHandler(rig.match).OnName(name.toLatin1());
        rig.host.settle();
        const QString peer = rig.caption("GAdv");
        // The opponent's caption counts aircraft still afloat, so a fresh board with none sunk
        // reads three.
        EXPECT_EQ(Shown(peer), "<" + name + "> : Trei Avioane") << name.toStdString();
        EXPECT_TRUE(QKeySequence::mnemonic(peer).isEmpty()) << name.toStdString();
    }
}

// Ending the match from the menu while "Continua" and "Renunta" wait for the player's
// choice leaves the idle window as every other way into idle does.
TEST(ResetMatch, FromTheEndOfGameChoiceBringsBackTheBattleButtons) {
    LinkedPair p;
    p.connect();
    // The fleets are exchanged here, so the water list below can only be built after this call;
    // before it the client does not know where the server's aircraft lie.
    p.commitBoth();
    // The server sinks the client's three aircraft; the client misses every time.
    std::vector<CellPos> water;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (p.b.match.State().EnemyFleet.Cells[CellIndex(c, r)] == 0)
                water.push_back(MakeCell(c, r));
    int hits = 0;
    size_t next = 0;
    // The limit of 20 turns only stops a hang if the turn is no longer passed on. Three hits by
    // the server end the game well before that.
    for (int guard = 0; guard < 20 && !p.a.match.State().GameFinished(); ++guard) {
        if (p.a.enabled("BBomb")) {
            // Both sides placed kFleet, so its cockpits are the targets, one bomb for each
            // aircraft. The game must finish on the third, as the array holds no fourth.
            p.a.bomb(kFleet[hits++].cell());
            p.a.host.settle();
            // The winning shot has to be delivered too, otherwise the client would never reach its
            // own end of game and the choice checked below.
            p.b.deliver();
            p.b.host.settle();
        } else {
            // The index only moves forward through a list built once, so no water cell is bombed
            // twice.
            p.b.bomb(water[next++]);
            p.b.host.settle();
            p.a.deliver();
            p.a.host.settle();
        }
    }
    // The server leaves first. Nothing is delivered to the client in between, so it is still at
    // its own choice when its turn comes.
    for (MatchRig* side : {&p.a, &p.b}) {
        ASSERT_TRUE(side->match.State().ChoicePending());
        ASSERT_TRUE(side->visible("BCont"));
        side->host.answer(Answer::Yes);  // "Exista o conexiune activa, deconectati ?"
        EXPECT_FALSE(side->keptAfterEndOffer());
        EXPECT_TRUE(side->visible("BBomb"));
        EXPECT_TRUE(side->visible("BDel"));
        EXPECT_FALSE(side->visible("BCont"));
        EXPECT_FALSE(side->visible("BRen"));
        // The battle buttons take back their places from the choice buttons but stay disabled,
        // since no battle is running.
        EXPECT_FALSE(side->enabled("BBomb"));
        EXPECT_FALSE(side->enabled("BDel"));
    }
}

}  // namespace
}  // namespace korvalis::testing
