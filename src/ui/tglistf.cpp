/*
 * Sets up a fixed-size dialog for the games list and passes rescaling on to the shared widget-tree
 * helper.
 */
#include "ui/tglistf.h"

#include "ui/scaling.h"
#include "ui/tmainf.h"

namespace korvalis {

// The null parent makes this a top-level window, which Qt won't delete along with main.
TGListF::TGListF(TMainf& main) : QDialog(nullptr), main_(main) {
    setObjectName(QStringLiteral("TGListF"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Lista de Jocuri"));
    setFixedSize(489, 353);
}

void TGListF::RescaleWindow(int multiplier, int divisor) {
    RescaleWidgetTree(this, multiplier, divisor);
}

void TGListF::AddGame(const GameRecord&, bool) {}

void TGListF::LoadGames() {}

}  // namespace korvalis
