/*
 * Gives the colours dialog its window frame, title and fixed size of 216 by 65, and hands a change
 * of scale to its whole widget tree.
 */
#include "ui/tcolf.h"

#include "ui/scaling.h"
#include "ui/tmainf.h"

namespace korvalis {

TColF::TColF(TMainf& main) : QDialog(nullptr), main_(main) {
    setObjectName(QStringLiteral("TColF"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Culori"));
    setFixedSize(216, 65);
}

void TColF::RescaleWindow(int multiplier, int divisor) {
    RescaleWidgetTree(this, multiplier, divisor);
}

}  // namespace korvalis
