// The window TCServF ("Creare Server").
#pragma once

#include <QDialog>

namespace korvalis {

class TMainf;

class TCServF : public QDialog {
    Q_OBJECT
public:
    explicit TCServF(TMainf& main);

    void RescaleWindow(int multiplier, int divisor);

private:
    TMainf& main_;
};

}  // namespace korvalis
