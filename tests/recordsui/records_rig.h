// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole program with a scripted host and a recording player, run in a fresh
// temporary directory made the current directory, where it keeps its data files.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "support/recording_wave_player.h"
#include "support/scripted_host.h"
#include "ui/program.h"

namespace korvalis::testing {

class RecordsRig {
public:
    RecordsRig() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~RecordsRig() {
        program.reset();
        QDir::setCurrent(previous_);
    }
    // Creates the program and runs its start: the options are loaded, cue 100 plays.
    Program& Start() {
        program = std::make_unique<Program>(host, player);
        program->start();
        return *program;
    }
    QDir dir() const { return QDir(dir_.path()); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
    QByteArray Read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList Files() const { return dir().entryList(QDir::Files); }

    ScriptedHost host;
    RecordingWavePlayer player;
    std::unique_ptr<Program> program;

private:
    QTemporaryDir dir_;
    QString previous_;
};

}  // namespace korvalis::testing
