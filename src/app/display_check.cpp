// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_check.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace korvalis {
namespace {

bool IsWayland(const QByteArray& name) { return name.startsWith("wayland"); }

// Whether the display the platform opens is there; platforms that open none of
// their own (offscreen, vnc, eglfs ...) need only their plugin.
bool DisplayThere(const DisplayEnvironment& env, const QByteArray& name) {
    if (name == "xcb") return !env.x11Display.isEmpty();
    if (IsWayland(name)) {
        // As libwayland finds it: an absolute WAYLAND_DISPLAY, or a name (wayland-0
        // when unset) in XDG_RUNTIME_DIR.
        const QString socket = QString::fromLocal8Bit(
            env.waylandDisplay.isEmpty() ? QByteArray("wayland-0") : env.waylandDisplay);
        if (QDir::isAbsolutePath(socket)) return env.exists(socket);
        return !env.runtimeDir.isEmpty() && env.exists(QDir(env.runtimeDir).filePath(socket));
    }
    return true;
}

QString Why(const DisplayEnvironment& env, const QByteArray& name) {
    if (!env.hasPlugin(name)) {
        if (IsWayland(name))
            return QStringLiteral(
                "Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)");
        return QStringLiteral("Qt's platform plugin '%1' is not installed")
            .arg(QString::fromLatin1(name));
    }
    if (name == "xcb") return QStringLiteral("no X display is named (DISPLAY is not set)");
    return QStringLiteral("no Wayland compositor is running at %1")
        .arg(env.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0 (WAYLAND_DISPLAY is not set)")
                                          : QString::fromLocal8Bit(env.waylandDisplay));
}

}  // namespace

DisplayChoice ChooseDisplay(const DisplayEnvironment& env) {
    DisplayChoice choice;
    const bool asked = !env.requested.isEmpty();
    QList<QByteArray> candidates;
    if (asked) {
        for (QByteArray name : env.requested.split(';')) {
            const int colon = name.indexOf(':');
            if (colon >= 0) name.truncate(colon);
            name = name.trimmed();
            if (!name.isEmpty()) candidates.append(name);
        }
    } else if (env.waylandDisplay.isEmpty() && env.x11Display.isEmpty()) {
        choice.reason = QStringLiteral(
            "no display found. Run it inside a graphical session (DISPLAY or WAYLAND_DISPLAY "
            "must be set)");
        return choice;
    } else {
        // Qt's order: Wayland first in a Wayland session, except on GNOME, where Qt
        // goes through XWayland; X first elsewhere.
        const bool waylandFirst = env.sessionType == "wayland" && !env.desktop.contains("gnome");
        candidates = waylandFirst ? QList<QByteArray>{"wayland", "xcb"}
                                  : QList<QByteArray>{"xcb", "wayland"};
    }
    QStringList why;
    for (const QByteArray& name : candidates) {
        if (env.hasPlugin(name) && DisplayThere(env, name)) {
            choice.usable = true;
            if (!asked && name != candidates.first()) choice.platform = name;
            return choice;
        }
        why.append(QStringLiteral("%1: %2").arg(QString::fromLatin1(name), Why(env, name)));
    }
    choice.reason = QStringLiteral("no usable display (%1)").arg(why.join(QStringLiteral("; ")));
    return choice;
}

DisplayEnvironment CurrentDisplayEnvironment(int argc, char** argv) {
    DisplayEnvironment env;
    env.requested = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            env.requested = argv[i + 1];
    env.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    env.x11Display = qgetenv("DISPLAY");
    env.sessionType = qgetenv("XDG_SESSION_TYPE").toLower();
    env.desktop =
        qgetenv("XDG_CURRENT_DESKTOP").toLower() + ':' + qgetenv("XDG_SESSION_DESKTOP").toLower();
    env.runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Where Qt looks for platform plugins: QT_QPA_PLATFORM_PLUGIN_PATH, the platforms
    // folder of each QT_PLUGIN_PATH entry, of Qt's own plugin folder and beside the
    // program.
    QStringList dirs;
    if (const QString extra = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !extra.isEmpty())
        dirs.append(extra);
    for (const QString& p :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        dirs.append(QDir(p).filePath(QStringLiteral("platforms")));
    dirs.append(
        QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath(QStringLiteral("platforms")));
    if (argc > 0)
        dirs.append(
            QFileInfo(QString::fromLocal8Bit(argv[0])).dir().filePath(QStringLiteral("platforms")));
    env.hasPlugin = [dirs](const QByteArray& name) {
        // The plugins' files: libqxcb.so, libqwayland-generic.so and libqwayland-egl.so
        // (both give "wayland"), libqoffscreen.so ...
        const QString pattern = IsWayland(name) && name == "wayland"
                                    ? QStringLiteral("libqwayland-*.so")
                                    : QStringLiteral("libq%1.so").arg(QString::fromLatin1(name));
        for (const QString& d : dirs)
            if (!QDir(d).entryList({pattern}, QDir::Files).isEmpty()) return true;
        return false;
    };
    env.exists = [](const QString& path) { return QFileInfo::exists(path); };
    return env;
}

}  // namespace korvalis
