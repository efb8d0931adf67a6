// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the two boards side by side, the row of buttons, the chat panel
// that slides into view below them and the main menu. It lets the match change its
// controls, and those of the windows it opens, by name.
#pragma once

#include <QCursor>
#include <QDir>
#include <QHash>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

#include "platform/controls.h"
#include "ui/qt_texts.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace korvalis {

class BoardView;
class DeferredWindow;
class Display;
class HelpViewer;
class Host;
class Match;
class SecondaryWindow;
class Settings;
class Sound;

class MainWindow : public QMainWindow, public Controls {
    Q_OBJECT
public:
    // host: the chat panel's slide waits and pumps; display: the board images and the
    // armed bomb's cursor.
    // settings and dataFolder: where the language chosen and the options are kept.
    MainWindow(Host& host, Sound& sound, Display& display, HelpViewer& help, Settings& settings,
               const QDir& dataFolder, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The windows the menu opens, which the controls also reach by name; each but the
    // About box is made the first time it is needed.
    struct Windows {
        DeferredWindow* server = nullptr;
        DeferredWindow* connect = nullptr;
        DeferredWindow* computer = nullptr;
        DeferredWindow* colours = nullptr;
        DeferredWindow* games = nullptr;
        QWidget* about = nullptr;
    };
    void SetWindows(const Windows& windows) { windows_ = windows; }
    // Brings a window made after start to the size "Restul Ferestrelor" has set.
    void FitNewWindow(SecondaryWindow& window) const;
    // The match the boards, the buttons and the chat line act on. It is made after
    // this window, since its creation sets captions of the window's controls.
    void SetMatch(Match& match) { match_ = &match; }

    // A menu item by its name ("MMd", "MRF", "MSnd", "MCom", ...); nullptr if none.
    QAction* action(const QString& objectName) const;
    // A control of this window by its name; nullptr if none.
    QWidget* control(const QString& objectName) const;
    // A memo by name; MChat without a search.
    QPlainTextEdit* memo(const QString& name) const;

    // Controls, over the widgets by objectName; "Mainf" is this window, the class
    // names of the secondary windows name those windows. The questions are the
    // window's own (its menu, the tests): the match asks none.
    void setEnabled(const QString& name, bool on) override;
    bool isEnabled(const QString& name) const;
    void setVisible(const QString& name, bool on) override;
    bool isVisible(const QString& name) const;
    void setCaption(const QString& name, const QString& text) override;
    QString caption(const QString& name) const;
    void setBold(const QString& name, bool bold) override;
    bool isBold(const QString& name) const;
    void setCursor(const QString& name, CursorShape shape) override;
    bool isChecked(const QString& name) const;
    void setChecked(const QString& name, bool on) override;
    void appendLine(const QString& name, const QString& line) override;
    void appendLines(const QString& name, const QStringList& lines) override;
    using QMainWindow::isEnabled;
    using QMainWindow::isVisible;
    using QMainWindow::setCursor;
    using QMainWindow::setEnabled;
    using QMainWindow::setVisible;

    // Rescales the whole window (controls, client area, font) by m / d.
    void RescaleWindow(int multiplier, int divisor);
    // The screen's area the window keeps to when it grows (enlarged, the chat open):
    // it moves up as far as needed. The screen's available geometry unless set.
    std::function<QRect()> availableArea;
    QRect AvailableArea() const;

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
    void MLimbaRoClick();
    void MLimbaEnClick();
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
    void changeEvent(QEvent* e) override;
    // The caption after the program's name: the state of the match.
    void UpdateStateCaption();
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class SlideClock;
    void SlideStep(std::shared_ptr<SlideClock> slide, int h, bool show, int target);
    // Keeps the language chosen in the menu for the next start.
    void ChooseLanguage(Language language);
    void BuildControls();
    void KeepOnScreen();
    void BuildMenu();
    void Highlighted(QAction* a);
    void FormShow();
    void FormDestroy();
    QWidget* windowByName(const QString& name) const;

    Host& host_;
    Sound& sound_;
    Display& display_;
    HelpViewer& help_;
    Settings& settings_;
    const QDir dataFolder_;
    Match* match_ = nullptr;
    Windows windows_;
    QHash<QString, QAction*> actions_;
    QCursor targetCursor_;  // the armed-bomb cursor, registered at creation
    QAction* lastHighlighted_ = nullptr;
    bool closeCheckPending_ = false;
    bool shownOnce_ = false;
    bool destroyed_ = false;
};

}  // namespace korvalis
