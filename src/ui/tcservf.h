// The window TCServF ("Creare Server"): the port to listen on, the player's name,
// the server's status, and the choice to accept or reject a client that calls.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvalis {

class TMainf;

class TCServF : public QDialog {
    Q_OBJECT
public:
    explicit TCServF(TMainf& main);

    void RescaleWindow(int multiplier, int divisor);

    // BWayt, EPort and ENick enabled exactly when on is false; BAcc and BRes exactly
    // when it is true.
    void SetB(bool on);
    void SetStatus(const QString& text);
    QString Status() const;

    // Handlers.
    void FormShow();
    void FormHide();
    void BWaytClick();
    void BAccClick();
    void BResClick();
    void BrenClick();
    void TxtType();
    void BHelpClick();

    QGroupBox* GBStatus = nullptr;
    QLabel* Lstat = nullptr;
    QGroupBox* CBPort = nullptr;
    QLineEdit* EPort = nullptr;
    QGroupBox* GBNick = nullptr;
    QLineEdit* ENick = nullptr;
    QPushButton* BWayt = nullptr;
    QPushButton* Bren = nullptr;
    QPushButton* BAcc = nullptr;
    QPushButton* BRes = nullptr;
    QPushButton* BHelp = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    TMainf& main_;
};

}  // namespace korvalis
