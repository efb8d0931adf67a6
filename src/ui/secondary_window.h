// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the secondary windows (server, connect, computer game, colours, games list)
// share: shown over the centre of the main window, above it and with it disabled
// while they are open; rescaled with the "Restul Ferestrelor" command; Escape doing
// what the window's own Renunta or Inchide does; the typing cue and their help.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "ui/window_parts.h"

class QPushButton;

namespace korvalis {

class HelpViewer;
class Sound;

class SecondaryWindow : public QDialog {
    Q_OBJECT
public:
    // What tells one window from another at its creation.
    enum Trait {
        StaysOnTop = 1,    // above every other window, not only the main window
        NoHelpButton = 2,  // no "?" in the title bar (BHelp is there all the same)
    };
    struct Look {
        const char* name;  // objectName, the window's control name
        QString title;
        QSize size;         // the client area at normal size
        Centred centred;    // which of its sizes stands over the main window's centre
        QString helpTopic;  // shown by BHelp
        int traits = 0;
    };

    SecondaryWindow(QWidget& mainWindow, Sound& sound, HelpViewer& help, const Look& look);
    ~SecondaryWindow() override;

    // Rescales the window and its controls by multiplier / divisor.
    void RescaleWindow(int multiplier, int divisor);
    // Whether the window is at its enlarged size (x 3/2).
    bool Enlarged() const { return scaleNum_ > scaleDen_; }

    // The typing cue of an edit field.
    void TxtType();
    // Shows the window's help topic.
    void BHelpClick();

    QPushButton* BHelp = nullptr;

protected:
    // Run when the window is shown by the program (not restored from the task bar),
    // after it is placed and the main window is disabled ...
    virtual void FormShow() {}
    // ... and when it is hidden by the program or by its close button (not minimised),
    // before the main window is enabled again.
    virtual void FormHide() {}
    // After a rescale, for what the window fits to its new size.
    virtual void Rescaled() {}
    // What Escape does: exactly the window's Renunta or Inchide, cue included.
    virtual void Cancel() = 0;

    // Makes BHelp ("?", 17 x 17 at the top, left at left); called where it comes in the
    // window's tab order.
    void AddHelpButton(int left);

    Sound& sound() { return sound_; }
    HelpViewer& help() { return help_; }
    QWidget& mainWindow() { return mainWindow_; }

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void KeepAboveMainWindow();

    QWidget& mainWindow_;
    Sound& sound_;
    HelpViewer& help_;
    Centred centred_;
    QString helpTopic_;
    int scaleNum_ = 1;
    int scaleDen_ = 1;
};

// A secondary window made the first time it is needed (shown from the menu, reached
// by its name or through the program): the first picture shows none of them, so the
// program starts without their widgets.
class DeferredWindow {
public:
    using Make = std::function<std::unique_ptr<SecondaryWindow>()>;
    DeferredWindow(const char* name, Make make) : name_(name), make_(std::move(make)) {}

    // The window's name (its objectName), known before it is made.
    const char* name() const { return name_; }
    // The window, made now if it is not yet.
    SecondaryWindow& get();
    // The window if it is made, else null.
    SecondaryWindow* made() const { return made_.get(); }
    void reset() { made_.reset(); }

private:
    const char* name_;
    Make make_;
    std::unique_ptr<SecondaryWindow> made_;
};

}  // namespace korvalis
