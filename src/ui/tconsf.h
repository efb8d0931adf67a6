// The window TConSF ("Conectare"): the server to connect to, by host name or by
// address, its port, the player's name and the connection's status.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korvalis {

class TMainf;

class TConSF : public QDialog {
    Q_OBJECT
public:
    explicit TConSF(TMainf& main);

    void RescaleWindow(int multiplier, int divisor);

    // EPort, BStCon, ENick and GBConM enabled as on says, and of the two address
    // fields only the one whose radio button is selected.
    void SetInputs(bool on);
    void SetStatus(const QString& text);
    QString Status() const;

    // Handlers.
    void FormShow();
    void FormHide();
    void TBConMClick();
    void BStConClick();
    void BRenClick();
    void TxtType();
    void BHelpClick();

    QGroupBox* GBStare = nullptr;
    QLabel* Lstat = nullptr;
    QGroupBox* GBUser = nullptr;
    QLineEdit* EUser = nullptr;
    QGroupBox* GBConM = nullptr;
    QRadioButton* TBRet = nullptr;
    QRadioButton* TBInt = nullptr;
    QPushButton* BStCon = nullptr;
    QPushButton* BRen = nullptr;
    QGroupBox* GBIp = nullptr;
    QLineEdit* EIp = nullptr;
    QGroupBox* GBPort = nullptr;
    QLineEdit* EPort = nullptr;
    QGroupBox* GBNick = nullptr;
    QLineEdit* ENick = nullptr;
    QPushButton* BHelp = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    TMainf& main_;
};

}  // namespace korvalis
