// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The games-list window GamesListWindow ("Lista de Jocuri"): one row per finished game as
// the games-list file keeps them, the count of games won, and the reset that
// erases file and list together.
#pragma once

#include <QStringList>
#include <cstdint>

#include "platform/host.h"
#include "records/game_record.h"
#include "records/games_log.h"
#include "ui/games_model.h"  // GameRowTexts
#include "ui/secondary_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace korvalis {

class GamesModel;
class Host;

class GamesListWindow : public SecondaryWindow, public GamesLogObserver {
    Q_OBJECT
public:
    // The list shows the games of log, and what it is told of them; host tells the
    // player when the games-list file cannot be written.
    GamesListWindow(QWidget& mainWindow, Sound& sound, HelpViewer& help, Host& host, GamesLog& log);
    // With append, records the game in the log (whose telling shows it); without, only
    // shows its row.
    void AddGame(const GameRecord& record, bool append);
    // What the log tells.
    void GameRecorded(const GameRecord& record, bool saved, const QString& error) override;
    void Erased() override;
    // Fills the list from the games-list file, once, when the list is first needed
    // (shown, or a game added); later calls do nothing, so the grid never holds a game
    // twice. The program's start does not wait for a long list.
    void LoadGames();

    void SGglSelectCell(int row, int column);
    void BResClick();
    void ResetAnswered(Answer a);
    void BIncClick();

    uint16_t WinCount = 0;
    // Games in the list (the grid's rows below its header); loads it first.
    int GameCount();

    QTableView* SGgl = nullptr;
    GamesModel* games = nullptr;
    QLabel* LFull = nullptr;
    QLabel* LTjc = nullptr;
    QLineEdit* ETjc = nullptr;
    QPushButton* BRes = nullptr;
    QPushButton* BInc = nullptr;

protected:
    void FormShow() override;
    void Rescaled() override;
    void Cancel() override { BIncClick(); }

private:
    void FormCreate();
    // The win count and the grid's first cell after rows came.
    void ShowCounts();
    // The number column as wide as the last game's number needs, never narrower than
    // its own width.
    void FitNumberColumn();
    // A file too long to list whole says so, once, when the window shows.
    void TellWhatIsNotListed();
    // A row for the game, after the others.
    void ShowGame(const GameRecord& record);

    Host& host_;
    GamesLog& log_;
    bool loaded_ = false;
    // A failed write is told once; the next good write makes the next failure heard.
    bool saveFailureTold_ = false;
    bool cutTold_ = false;
};

}  // namespace korvalis
