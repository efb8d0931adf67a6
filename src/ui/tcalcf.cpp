#include "ui/tcalcf.h"

#include "ui/scaling.h"
#include "ui/tmainf.h"

namespace korvalis {

TCalcF::TCalcF(TMainf& main) : QDialog(nullptr), main_(main) {
    setObjectName(QStringLiteral("TCalcF"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Clculator"));
    setFixedSize(170, 145);
}

void TCalcF::RescaleWindow(int multiplier, int divisor) {
    RescaleWidgetTree(this, multiplier, divisor);
}

}  // namespace korvalis
