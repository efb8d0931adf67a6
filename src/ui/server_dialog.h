// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window ServerDialog ("Creare Server"): the port to listen on, the player's name,
// the server's status, and the choice to accept or reject a client that calls.
#pragma once

#include <memory>

#include "net/network.h"
#include "ui/secondary_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvalis {

class Host;
class Match;
class PeerSession;
class Settings;

class ServerDialog : public SecondaryWindow {
    Q_OBJECT
public:
    // settings: where the announcing and router choices are kept.
    ServerDialog(QWidget& mainWindow, Sound& sound, HelpViewer& help, Host& host,
                 const Match& match, PeerSession& session, Settings& settings, Network& network,
                 const DiscoveryNetwork& discovery = DiscoveryNetwork::Off(),
                 const RouterNetwork& router = RouterNetwork::Off());

    // While the server listens with no client waiting or playing, the game is announced
    // on the local network, so that the connect dialogs nearby list it.
    const Announcer& announcer() const { return *announcer_; }
    // While the server listens (a game through it included), its port is kept open on
    // the home router, when the player wants it; Lrouter says what the router did.
    const PortMapping& router() const { return *router_; }

    // BWayt, EPort and ENick enabled exactly when on is false; BAcc and BRes exactly
    // when it is true.
    void SetB(bool on);
    void SetStatus(const QString& text);
    QString Status() const;

    // Handlers.
    void FormShow() override;
    void FormHide() override;
    void BWaytClick();
    void BAccClick();
    void BResClick();
    void BrenClick();
    // The server has started or stopped listening: the mapping follows it and the
    // check box.
    void FollowListening();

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
    // "Anunta in reteaua locala": whether the server is announced on the local network;
    // on by default, the choice kept in the program's own settings file across runs.
    QCheckBox* CBAnunt = nullptr;
    // "Deschide portul in router": whether the router is asked to open the port; on by
    // default, kept in the settings file like CBAnunt.
    QCheckBox* CBRouter = nullptr;
    // The addresses for the internet: the router's outside address and port, or why
    // there is none; a global IPv6 address of this computer, which needs no router.
    QLabel* Lrouter = nullptr;

protected:
    void Cancel() override { BrenClick(); }

private:
    // Announces the listening server, when the player wants it announced.
    void StartAnnouncing();
    void CBAnuntClick();
    void CBRouterClick();
    // Keeps a check box's choice in the settings file; says so when it cannot.
    void KeepChoice(const char* key, bool on);
    void ShowRouter();

    Host& host_;
    const Match& match_;
    PeerSession& session_;
    Settings& settings_;
    std::unique_ptr<Announcer> announcer_;
    std::unique_ptr<PortMapping> router_;
};

}  // namespace korvalis
