#include "ui/tcservf.h"

#include "ui/scaling.h"
#include "ui/tmainf.h"

namespace korvalis {

TCServF::TCServF(TMainf& main) : QDialog(nullptr), main_(main) {
    setObjectName(QStringLiteral("TCServF"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Creare Server"));
    setFixedSize(410, 96);
}

void TCServF::RescaleWindow(int multiplier, int divisor) {
    RescaleWidgetTree(this, multiplier, divisor);
}

}  // namespace korvalis
