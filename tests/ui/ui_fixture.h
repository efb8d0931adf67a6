// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole copy of the program over a scripted host and a recording wave player.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "support/recording_wave_player.h"
#include "support/scripted_host.h"
#include "ui/about_box.h"
#include "ui/board_view.h"
#include "ui/colours_dialog.h"
#include "ui/computer_dialog.h"
#include "ui/connect_dialog.h"
#include "ui/games_list_window.h"
#include "ui/help_viewer.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/server_dialog.h"

namespace korvalis::testing {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { program = std::make_unique<Program>(host, player); }
    void TearDown() override {
        program.reset();
        QApplication::processEvents();
    }
    MainWindow& main() { return program->main(); }
    // The main window and every secondary window, each made if it was not yet.
    QList<QWidget*> allWindows() {
        return {&main(),          &program->cservf(), &program->consf(), &program->calcf(),
                &program->colf(), &program->glistf(), &program->about()};
    }
    template <class T = QWidget>
    T* widget(const QString& name) {
        return main().findChild<T*>(name);
    }
    int count(int cue) const {
        int n = 0;
        for (int c : player.cues()) n += c == cue;
        return n;
    }

    ScriptedHost host;
    RecordingWavePlayer player;
    std::unique_ptr<Program> program;
};

}  // namespace korvalis::testing
