// Korvalis: creates the windows, loads the options, plays the start cue and runs
// the message loop.
#include <QApplication>
#include <QMainWindow>
#include <cstdio>

namespace {
// Qt aborts with a terse message when no display can be opened; say what is wrong.
bool HaveDisplay() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
}  // namespace

int main(int argc, char** argv) {
    if (!HaveDisplay()) {
        std::fprintf(stderr,
                     "korvalis: no display found. Run it inside a graphical session "
                     "(DISPLAY or WAYLAND_DISPLAY must be set).\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvalis"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("Mainf"));
    window.setWindowTitle(QStringLiteral("Korvalis"));
    window.resize(490, 279);
    window.show();
    return app.exec();
}
