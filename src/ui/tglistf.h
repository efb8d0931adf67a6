// The games-list window TGListF ("Lista de Jocuri"): one row per finished game as
// the games-list file keeps them, the count of games won, and the reset that
// erases file and list together.
#pragma once

#include <QStringList>
#include <cstdint>

#include "records/game_record.h"
#include "ui/secondary_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace korvalis {

class Host;

// The six texts of a game's row: number, player, opponent, result, bombs, date and
// time (the system's short date and long time formats).
QStringList GameRowTexts(int number, const GameRecord& record);

class TGListF : public SecondaryWindow, public GamesList {
    Q_OBJECT
public:
    // host tells the player when the games-list file cannot be written.
    TGListF(QWidget& mainWindow, Sound& sound, HelpViewer& help, Host& host);
    // Appends a game's row; with append also writes it to the games-list file.
    void AddGame(const GameRecord& record, bool append) override;
    // Fills the list from the games-list file (once, when the main window is first
    // shown); later calls do nothing, so the grid never holds a game twice.
    void LoadGames();

    void SGglSelectCell(int row, int column);
    void BResClick();
    void BIncClick();

    uint16_t WinCount = 0;
    // Games shown (the grid's rows below its header).
    int GameCount() const;

    QTableWidget* SGgl = nullptr;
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

    Host& host_;
    bool loaded_ = false;
    // A failed write is told once; the next good write makes the next failure heard.
    bool saveFailureTold_ = false;
};

}  // namespace korvalis
