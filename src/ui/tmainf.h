// The main window: the two boards side by side, the row of buttons, the chat panel
// that slides into view below them and the main menu. It owns one whole copy of the
// program's state (generator, sound, display, computer, match, network session) and
// lets the match change its controls by name.
#pragma once

#include <QCursor>
#include <QMainWindow>
#include <QHash>
#include <QString>
#include <memory>

#include "ai/calc.h"
#include "display/display.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/random.h"
#include "platform/wave_player.h"
#include "records/game_record.h"
#include "sound/sound.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace korvalis {

class BoardView;
class ConnectionStatus;
class HelpViewer;
class Match;
class Sockets;
class TAboutBox;
class TCalcF;
class TColF;
class TConSF;
class TCServF;
class TGListF;

class TMainf : public QMainWindow, public Controls {
    Q_OBJECT
public:
    TMainf(Host& host, WavePlayer& player, QWidget* parent = nullptr);
    ~TMainf() override;

    Host& host() { return host_; }
    Random& random() { return random_; }
    Sound& sound() { return sound_; }
    Display& display() { return display_; }
    Calc& calc() { return calc_; }
    Match& match() { return *match_; }
    Sockets& net() { return *net_; }
    HelpViewer& help() { return *help_; }
    Controls& controls() { return *this; }
    // The list of finished games the match appends to; forwards to GListF.
    GamesList& games();
    // A menu item by its name ("MMd", "MRF", "MSnd", "MCom", ...); nullptr if none.
    QAction* action(const QString& objectName) const;
    // A control of this window by its name; nullptr if none.
    QWidget* control(const QString& objectName) const;
    // A memo by name; MChat without a search.
    QPlainTextEdit* memo(const QString& name) const;

    // The secondary windows, set by Program in creation order.
    TCServF* CServF = nullptr;
    TConSF* ConSF = nullptr;
    TCalcF* CalcF = nullptr;
    TColF* ColF = nullptr;
    TGListF* GListF = nullptr;
    TAboutBox* AboutBox = nullptr;

    // Controls, over the widgets by objectName; "Mainf" is this window, the class
    // names of the secondary windows name those windows.
    void setEnabled(const QString& name, bool on) override;
    bool isEnabled(const QString& name) const override;
    void setVisible(const QString& name, bool on) override;
    bool isVisible(const QString& name) const override;
    void setCaption(const QString& name, const QString& text) override;
    QString caption(const QString& name) const override;
    void setBold(const QString& name, bool bold) override;
    bool isBold(const QString& name) const override;
    void setCursor(const QString& name, CursorShape shape) override;
    bool isChecked(const QString& name) const override;
    void setChecked(const QString& name, bool on) override;
    void appendLine(const QString& name, const QString& line) override;
    void appendLines(const QString& name, const QStringList& lines) override;
    using QMainWindow::setCursor;
    using QMainWindow::setEnabled;
    using QMainWindow::setVisible;
    using QMainWindow::isEnabled;
    using QMainWindow::isVisible;

    // Rescales the whole window (controls, client area, font) by m / d.
    void RescaleWindow(int multiplier, int divisor);
    // The client area's height (below the menu bar).
    int ClientHeight() const;
    void SetClientHeight(int h);

    // Menu commands.
    void MScClick();
    void MIesClick();
    void MConectareClick();
    void MCreareClick();
    void MCalculatorClick();
    void MDeconectareClick();
    void MMdClick();
    void MRFClick();
    void MSndClick();
    void MComClick();
    void MColClick();
    void MSalOClick();
    void MGenClick();
    void MDesClick();
    void MHelpPagClick();
    // The menu-selection notification: cue 125.
    void MenuSelect();

    // The chat panel.
    void BChatClick();
    bool ChatSlideBusy = false;
    // Enter sends the line while connected; returns true when the key was used.
    bool EChatKeyPress(int key);
    void EChatChange();

    // Opens the help context of the focused control (F1).
    void HelpForFocus();

    // Widgets (children of this window, named as their controls).
    QGroupBox* GLoc = nullptr;
    BoardView* ILoc = nullptr;
    QGroupBox* GAdv = nullptr;
    BoardView* IAdv = nullptr;
    QPushButton* Binc = nullptr;
    QPushButton* BDelU = nullptr;
    QGroupBox* GBChat = nullptr;
    QPlainTextEdit* MChat = nullptr;
    QLineEdit* EChat = nullptr;
    QPushButton* BChat = nullptr;
    QPushButton* BBomb = nullptr;
    QPushButton* BDel = nullptr;
    QPushButton* BCont = nullptr;
    QPushButton* BRen = nullptr;

signals:
    // The window has been closed or the exit command given: the loop should end.
    void finished();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // The caption after the program's name: the state of the match.
    void UpdateStateCaption();
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class GamesForward;
    void BuildControls();
    void BuildMenu();
    void Highlighted(QAction* a);
    void FormShow();
    void FormDestroy();
    QWidget* windowByName(const QString& name) const;

    Host& host_;
    Random random_;
    Sound sound_;
    Display display_;
    Calc calc_;
    std::unique_ptr<GamesForward> games_;
    std::unique_ptr<Sockets> net_;
    std::unique_ptr<Match> match_;
    std::unique_ptr<ConnectionStatus> connectionStatus_;
    std::unique_ptr<HelpViewer> help_;
    QHash<QString, QAction*> actions_;
    QCursor targetCursor_;  // the armed-bomb cursor, registered at creation
    QAction* lastHighlighted_ = nullptr;
    bool closeCheckPending_ = false;
    bool shownOnce_ = false;
    bool destroyed_ = false;
};

}  // namespace korvalis
