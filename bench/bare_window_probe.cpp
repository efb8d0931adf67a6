// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: a bare Qt main window with a menu bar and a button, of the
// size given (the program's main window), printing when it is first mapped (see
// first_map.h).
//   bare_window_probe <width> <height>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "first_map.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int w = argc > 2 ? atoi(argv[1]) : 640, h = argc > 2 ? atoi(argv[2]) : 480;
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Joc"))->addAction(QStringLiteral("Iesire"));
    window.menuBar()->addMenu(QStringLiteral("Ajutor"));
    window.setCentralWidget(new QPushButton(QStringLiteral("Bombardeaza")));
    window.setFixedSize(w, h);
    korvalis::bench::FirstMap probe(window);
    window.show();
    return app.exec();
}
