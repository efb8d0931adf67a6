// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a game: recording it, revealing the opponent's fleet, the after-game
// show, and the choice to play on (the computer's question, or "Continua" and
// "Renunta" exchanged with the peer).
#include "match/match.h"
#include "platform/text.h"
#include "platform/tr.h"
#include "records/games_file.h"
#include "sound/cues.h"

namespace korvalis {

namespace {
const QString kMainf = QStringLiteral("Mainf");

}  // namespace

void Match::EndGame(std::function<void()> after) {
    if (Verified() && !peerRevealed_) {
        // The end is shown, and the game recorded, once the peer's reveal has passed
        // every check; a cheat found meanwhile records nothing.
        endAfterReveal_ = [this, after] { EndGame(after); };
        fairOver_ = true;
        TickFair();
        return;
    }
    const uint64_t at = resets_;
    SetWindowEnabled(false);
    // Recording may ask the player (a games list that could not be written): a match
    // ended meanwhile (the peer left, the menu ended it) has gone to idle, and nothing
    // of this game is played over it.
    RecordGame();
    if (at != resets_) return;

    phase = Phase::Ending;
    SetBincCaption(Tr("Incepe"));
    controls_.setEnabled("BDel", false);
    if (!display_.state.OwnBoardShown) {
        // The curtain goes up first. Raising it turns the button's caption over; the
        // next game's placement must find it reading "Incepe".
        ToggleOwnBoard(Then([this, after] {
            SetBincCaption(Tr("Incepe"));
            EndGameReveal(after);
        }));
        return;
    }
    EndGameReveal(after);
}

void Match::EndGameReveal(std::function<void()> after) {
    OwnCommitted = false;
    // Reveal: a transition towards the opponent's fleet, then the fleet with its
    // cockpits beneath the player's bombs and marks. A reset in any frame of it or of
    // the show stops them, and the idle window keeps its picture.
    ClearBoard(revealBoard_);
    revealBoard_.Cells = EnemyFleet.Cells;
    display_.RandomTransition(
        display_.enemyImage, revealBoard_, EnemyFleet.Cells, Then([this, after] {
            EnemyView.Cells = EnemyFleet.Cells;
            EnemyView.Planes = EnemyFleet.Planes;
            EnemyView.PlaneCount = 3;
            display_.DrawBoard(display_.enemyImage, EnemyView);
            display_.AfterGameShow(OwnBoard, PlayerWon,
                                   Then([this, after] { EndGameChoice(after); }));
        }));
}

void Match::EndGameChoice(std::function<void()> after) {
    OwnBoard.Cells = PreviewBoard.Cells;

    phase = Phase::Finished;
    controls_.setEnabled("Binc", false);
    SetWindowEnabled(true);
    controls_.setEnabled("BCont", true);

    if (VsComputer) {
        const MessageBox question{Tr("Incercati un joc nou ?"), Tr("Computer ?"), Buttons::YesNo,
                                  Icon::Question, kMainf};
        AskPlayer(question, [this](Answer a) {
            if (a == Answer::Yes) {
                StartNewGame();
            } else {
                sound_.PlayCue(cue::Cancel);
                ResetMatch();
            }
        });
        return;
    }
    if ((PeerAnswered && !PeerContinues) || !Connected()) {
        OpponentGaveUp();
    } else {
        SetEndButtons(true);
        phase = Phase::Choosing;
        if (after) after();
    }
}

void Match::SetEndButtons(bool show) {
    controls_.setVisible("BBomb", !show);
    controls_.setVisible("BDel", !show);
    controls_.setVisible("BRen", show);
    controls_.setVisible("BCont", show);
}

void Match::ChooseContinue() {
    sound_.PlayCue(cue::Confirm);
    SendToPeer(MsgEndChoice(msg::Continue));
    if (PeerAnswered) {
        StartNewGame();
    } else {
        controls_.setEnabled("BCont", false);
        phase = Phase::Continued;
    }
}

void Match::ChooseGiveUp() {
    sound_.PlayCue(cue::Cancel);
    SendToPeer(MsgEndChoice(msg::GiveUp));
    SetEndButtons(false);
    ResetMatch();
}

void Match::PeerEndAnswer(uint8_t value) {
    PeerAnswered = true;
    PeerContinues = value == msg::Continue;
    // While EndGame runs, or while the player has still to choose, the answer is only
    // recorded: EndGame's end or the player's "Continua" acts on it.
    if (!GameOverRunning() && !ChoicePending()) {
        if (PeerContinues) {
            if (OwnContinued()) StartNewGame();
        } else {
            OpponentGaveUp();
        }
    }
    if (ChoicePending() && !PeerContinues) OpponentGaveUp();
}

void Match::OpponentGaveUp() {
    SetEndButtons(false);
    AskPlayer({Tr("Adversarul a renutat"), "Korvalis", Buttons::Ok, Icon::Information, kMainf},
              [this](Answer) { ResetMatch(); });
}

void Match::RecordGame() {
    GameRecord record;
    record.PlayerName = ToSingleByte(OwnNick).left(50);
    record.OpponentName = ToSingleByte(PeerNick).left(50);
    if (VsComputer) {
        record.OpponentName +=
            " (" + (FairComputer ? QByteArray("E") : QByteArray::number(Difficulty)) + ")";
        // The record holds at most 50 bytes of a name.
        record.OpponentName = record.OpponentName.left(50);
    }
    record.Won = PlayerWon;
    record.EndTime = DateTimeToDays(host_.now());
    record.Bombs = ShotsFired;
    games_.Record(record);
}

}  // namespace korvalis
