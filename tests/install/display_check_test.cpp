// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The display check before QApplication: which desktops get a window, which get the
// program's own message (and status 2) instead of Qt's abort, and where it takes X
// because Qt's first choice, Wayland, cannot work.
#include "app/display_check.h"

#include <gtest/gtest.h>

#include <QSet>

namespace korvalis::testing {
namespace {

struct Case {
    const char* what;
    QByteArray requested, wayland, x11, session, desktop;
    QSet<QByteArray> plugins;
    bool socketThere;
    bool usable;
    QByteArray platform;    // what main() puts in QT_QPA_PLATFORM
    const char* reasonHas;  // part of the message when not usable
};

const QSet<QByteArray> kAll{"wayland", "xcb", "offscreen"};
const QSet<QByteArray> kNoWayland{"xcb", "offscreen"};

TEST(DisplayCheck, Desktops) {
    const Case cases[] = {
        {"nothing at all", "", "", "", "", "", kAll, false, false, "", "no display found"},
        {"an X session", "", "", ":0", "x11", "", kAll, false, true, "", ""},
        {"a Wayland session", "", "wayland-0", "", "wayland", "kde", kAll, true, true, "", ""},
        {"Wayland without the plugin, no X", "", "wayland-0", "", "wayland", "kde", kNoWayland,
         true, false, "", "qt6-wayland"},
        {"Wayland without the plugin, with XWayland", "", "wayland-0", ":1", "wayland", "kde",
         kNoWayland, true, true, "xcb", ""},
        {"a Wayland socket with no compositor", "", "wayland-9", "", "wayland", "", kAll, false,
         false, "", "no Wayland compositor is running at wayland-9"},
        {"only WAYLAND_DISPLAY, no session type", "", "wayland-0", "", "", "", kAll, true, true,
         "wayland", ""},
        {"GNOME on Wayland goes through XWayland", "", "wayland-0", ":0", "wayland", "ubuntu:gnome",
         kAll, true, true, "", ""},
        {"wayland asked for, plugin missing", "wayland", "wayland-0", ":0", "", "", kNoWayland,
         true, false, "", "qt6-wayland"},
        {"wayland asked for, compositor there", "wayland", "wayland-0", "", "", "", kAll, true,
         true, "", ""},
        {"a list asked for: the second works", "wayland;xcb", "", ":0", "", "", kNoWayland, false,
         true, "", ""},
        {"offscreen needs no display", "offscreen", "", "", "", "", kAll, false, true, "", ""},
        {"a platform with options", "offscreen:fontconfig", "", "", "", "", kAll, false, true, "",
         ""},
        {"an unknown platform", "nosuch", "", "", "", "", kAll, false, false, "",
         "platform plugin 'nosuch' is not installed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayEnvironment env;
        env.requested = c.requested;
        env.waylandDisplay = c.wayland;
        env.x11Display = c.x11;
        env.sessionType = c.session;
        env.desktop = c.desktop;
        env.runtimeDir = QStringLiteral("/run/user/1000");
        env.hasPlugin = [&](const QByteArray& name) { return c.plugins.contains(name); };
        env.exists = [&](const QString& path) {
            return c.socketThere && path == QStringLiteral("/run/user/1000/wayland-0");
        };
        const DisplayChoice choice = ChooseDisplay(env);
        EXPECT_EQ(choice.usable, c.usable);
        EXPECT_EQ(choice.platform, c.platform);
        if (!c.usable) {
            EXPECT_TRUE(choice.reason.contains(QLatin1String(c.reasonHas)))
                << qPrintable(choice.reason);
        }
    }
}

// The plugins of this machine's Qt are found where Qt finds them: offscreen, which
// the tests run on, is there, and no plugin of a made-up name.
TEST(DisplayCheck, FindsTheInstalledPlugins) {
    char name[] = "korvalis";
    char* argv[] = {name, nullptr};
    const DisplayEnvironment env = CurrentDisplayEnvironment(1, argv);
    EXPECT_TRUE(env.hasPlugin("offscreen"));
    EXPECT_FALSE(env.hasPlugin("no-such-platform"));
}

}  // namespace
}  // namespace korvalis::testing
