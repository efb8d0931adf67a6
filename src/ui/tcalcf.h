// The window TCalcF ("Clculator").
#pragma once

#include <QDialog>

namespace korvalis {

class TMainf;

class TCalcF : public QDialog {
    Q_OBJECT
public:
    explicit TCalcF(TMainf& main);

    void RescaleWindow(int multiplier, int divisor);

private:
    TMainf& main_;
};

}  // namespace korvalis
