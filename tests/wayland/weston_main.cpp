// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Wayland tests' main: a weston of their own on its headless back end (no screen,
// no input devices), with its socket in a runtime folder made for it, and the
// QApplication on Qt's Wayland platform connected to it. Ends with status 77 (skipped)
// where weston or Qt's Wayland plugin is not installed, or weston does not come up.
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>

namespace {

constexpr int kSkipped = 77;

bool HaveWaylandPlugin() {
    const QDir platforms(
        QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath(QStringLiteral("platforms")));
    return !platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

int Skip(const char* why) {
    std::printf("SKIPPED: %s\n", why);
    return kSkipped;
}

}  // namespace

int main(int argc, char** argv) {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) return Skip("weston is not installed");
    if (!HaveWaylandPlugin()) return Skip("Qt's Wayland plugin (qt6-wayland) is not installed");

    QTemporaryDir runtime;
    if (!runtime.isValid()) return Skip("no temporary folder for the Wayland runtime");
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket =
        QStringLiteral("korvalis-test-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    QProcess compositor;
    compositor.setProcessEnvironment(env);
    compositor.setProcessChannelMode(QProcess::MergedChannels);
    // The compositor ends with this program, even one that crashes or is killed.
    compositor.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                              QStringLiteral("--socket=") + socket, QStringLiteral("--idle-time=0"),
                              QStringLiteral("--no-config")});
    if (!compositor.waitForStarted(5000)) return Skip("weston does not start");
    // Up when its socket is there; within seconds or not at all.
    const QString socketPath = QDir(runtime.path()).filePath(socket);
    const QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(socketPath) && !deadline.hasExpired() &&
           compositor.state() == QProcess::Running)
        QThread::msleep(20);
    if (!QFileInfo::exists(socketPath)) {
        std::printf("%s\n", compositor.readAll().constData());
        return Skip("weston did not open its socket");
    }

    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", socket.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "wayland");
    qunsetenv("DISPLAY");
    // The headless compositor has no seat, and Qt's Wayland input method would look up
    // the text input of a seat that is not there when a key reaches a line edit: no
    // input method, as on a desktop without one.
    qputenv("QT_IM_MODULE", "none");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    int rc = 1;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    compositor.terminate();
    if (!compositor.waitForFinished(5000)) compositor.kill();
    return rc;
}
