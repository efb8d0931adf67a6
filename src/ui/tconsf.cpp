#include "ui/tconsf.h"

#include "ui/scaling.h"
#include "ui/tmainf.h"

namespace korvalis {

TConSF::TConSF(TMainf& main) : QDialog(nullptr), main_(main) {
    setObjectName(QStringLiteral("TConSF"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Conectare"));
    setFixedSize(385, 145);
}

void TConSF::RescaleWindow(int multiplier, int divisor) {
    RescaleWidgetTree(this, multiplier, divisor);
}

}  // namespace korvalis
