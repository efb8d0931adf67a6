// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a window can be shown at all, decided before QApplication is made: Qt
// aborts the program when none of the platforms it tries can open a display (a
// Wayland session without Qt's Wayland plugin and no X server, a WAYLAND_DISPLAY whose
// compositor is gone). The program says so itself and ends with status 2 instead, and
// where the platform Qt would take cannot work but another can (a Wayland session
// without the plugin, with XWayland), it takes that one.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace korvalis {

struct DisplayEnvironment {
    // The platform asked for: -platform on the command line, else QT_QPA_PLATFORM
    // (a list separated by ';', each name maybe with ":options"); empty for Qt's choice.
    QByteArray requested;
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
    QByteArray x11Display;      // DISPLAY
    QByteArray sessionType;     // XDG_SESSION_TYPE
    QByteArray desktop;         // XDG_CURRENT_DESKTOP and XDG_SESSION_DESKTOP
    QString runtimeDir;         // XDG_RUNTIME_DIR, where a Wayland socket's name lies
    // Whether the platform plugin of that name is installed.
    std::function<bool(const QByteArray& platform)> hasPlugin;
    // Whether a file (a socket) exists.
    std::function<bool(const QString& path)> exists;
};

struct DisplayChoice {
    bool usable = false;
    // A platform to put in QT_QPA_PLATFORM before QApplication, when Qt's own first
    // choice cannot work; empty leaves Qt's choice.
    QByteArray platform;
    // Why no display can be used (for stderr), when !usable.
    QString reason;
};

DisplayChoice ChooseDisplay(const DisplayEnvironment& env);

// The environment of this process, with the plugins of Qt's plugin folders.
DisplayEnvironment CurrentDisplayEnvironment(int argc, char** argv);

}  // namespace korvalis
