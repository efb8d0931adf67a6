// The window TConSF ("Conectare").
#pragma once

#include <QDialog>

namespace korvalis {

class TMainf;

class TConSF : public QDialog {
    Q_OBJECT
public:
    explicit TConSF(TMainf& main);

    void RescaleWindow(int multiplier, int divisor);

private:
    TMainf& main_;
};

}  // namespace korvalis
