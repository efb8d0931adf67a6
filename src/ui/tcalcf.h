// The computer-game dialog "Clculator": the computer's strength 1..10 and the
// player's name; accepting it starts a new game against the computer.
#pragma once

#include <QDialog>

class QGroupBox;
class QHideEvent;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QSlider;

namespace korvalis {

class TMainf;

class TCalcF : public QDialog {
    Q_OBJECT
public:
    explicit TCalcF(TMainf& main);

    void RescaleWindow(int multiplier, int divisor);

    // Handlers.
    void FormShow();
    void FormHide();
    void SbDifChange();
    void ShowDifficulty();
    void TxtType();
    void BAccClick();
    void BRenClick();
    void BHelpClick();

    QGroupBox* GBCmp = nullptr;
    QSlider* SBDif = nullptr;
    QGroupBox* GBNick = nullptr;
    QLineEdit* ENick = nullptr;
    QPushButton* BAcc = nullptr;
    QPushButton* BRen = nullptr;
    QPushButton* BHelp = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    TMainf& main_;
};

}  // namespace korvalis
