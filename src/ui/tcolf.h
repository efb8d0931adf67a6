// The window TColF ("Culori").
#pragma once

#include <QDialog>

namespace korvalis {

class TMainf;

class TColF : public QDialog {
    Q_OBJECT
public:
    explicit TColF(TMainf& main);

    void RescaleWindow(int multiplier, int divisor);
    // The published name of RescaleWindow in this window.
    void chs(int multiplier, int divisor) { RescaleWindow(multiplier, divisor); }

private:
    TMainf& main_;
};

}  // namespace korvalis
