// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window ConnectDialog ("Conectare"): the server to connect to, by host name or by
// address, its port, the player's name and the connection's status.
#pragma once

#include <memory>

#include "net/network.h"
#include "ui/secondary_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace korvalis {

class Host;
class Match;
class PeerSession;

class ConnectDialog : public SecondaryWindow {
    Q_OBJECT
public:
    ConnectDialog(QWidget& mainWindow, Sound& sound, HelpViewer& help, Host& host,
                  const Match& match, PeerSession& session, Network& network,
                  const DiscoveryNetwork& discovery = DiscoveryNetwork::Off());

    // EPort, BStCon, ENick and GBConM enabled as on says, and of the two address
    // fields only the one whose radio button is selected.
    void SetInputs(bool on);
    void SetStatus(const QString& text);
    QString Status() const;

    // Handlers.
    void FormShow() override;
    void FormHide() override;
    void TBConMClick();
    void BStConClick();
    void BRenClick();
    // The list of games heard on the local network, shown anew; a game chosen from it
    // fills the address and the port.
    void ShowHeardGames();
    void ChooseHeardGame(int row);
    const HeardList& listener() const { return *listener_; }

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
    QLabel* LGames = nullptr;
    QListWidget* LBGames = nullptr;

protected:
    void Cancel() override { BRenClick(); }
    void Rescaled() override;

private:
    Host& host_;
    const Match& match_;
    PeerSession& session_;
    std::unique_ptr<HeardList> listener_;
};

}  // namespace korvalis
