// The window TGListF ("Lista de Jocuri").
#pragma once

#include <QDialog>

#include "records/game_record.h"

namespace korvalis {

class TMainf;

class TGListF : public QDialog, public GamesList {
    Q_OBJECT
public:
    explicit TGListF(TMainf& main);

    void RescaleWindow(int multiplier, int divisor);
    // Appends a game's row; with append also writes it to the games-list file.
    void AddGame(const GameRecord& record, bool append) override;
    // Fills the list from the games-list file (once, when the main window is first shown).
    void LoadGames();

private:
    TMainf& main_;
};

}  // namespace korvalis
