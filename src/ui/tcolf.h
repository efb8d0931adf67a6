// The colours dialog TColF ("Culori"): three swatches for the body, cockpit and
// index colours, each opening the colour chooser; "Accepta" puts them into the
// display's drawing colours, "Renunta" leaves them, "Reseteaza" shows the defaults.
#pragma once

#include <QColor>
#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace korvalis {

class TMainf;

// Between a stored colour (red in the lowest byte) and a QColor.
QColor ColourFromValue(uint32_t value);
uint32_t ValueFromColour(const QColor& colour);

// A filled rectangle with a 3-pixel black border, like a shape control; a mouse
// button released over it emits released().
class ColourSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

signals:
    void released();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor colour_ = Qt::white;
};

class TColF : public QDialog {
    Q_OBJECT
public:
    explicit TColF(TMainf& main);

    void RescaleWindow(int multiplier, int divisor);
    // The published name of RescaleWindow in this window.
    void chs(int multiplier, int divisor) { RescaleWindow(multiplier, divisor); }

    // The colour chooser, preset to a colour; nothing when the player cancels. The
    // platform's QColorDialog unless a test puts its own here.
    std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)> ChooseColour;

    void ShapesClick(ColourSwatch* swatch);
    void BAccClick();
    void BRenClick();
    void BResClick();
    void BHelpClick();

    QLabel* Cca = nullptr;
    QLabel* Ccra = nullptr;
    QLabel* Cip = nullptr;
    ColourSwatch* Sca = nullptr;
    ColourSwatch* Scav = nullptr;
    ColourSwatch* Sip = nullptr;
    QPushButton* BAcc = nullptr;
    QPushButton* BRen = nullptr;
    QPushButton* BRes = nullptr;
    QPushButton* BHelp = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void FormShow();
    void FormHide();

    TMainf& main_;
};

}  // namespace korvalis
