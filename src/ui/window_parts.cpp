#include "ui/window_parts.h"

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace korvalis {

namespace {

void SetHelpContext(QWidget* w, int helpContext) {
    if (helpContext) w->setProperty("helpContext", helpContext);
}

QLabel* PlainLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // Plain before the text is set, so no text is ever read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    return l;
}

}  // namespace

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect r,
                        int helpContext) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(r);
    b->setAutoDefault(false);
    SetHelpContext(b, helpContext);
    return b;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title, QRect r,
                     int helpContext) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(r);
    SetHelpContext(g, helpContext);
    return g;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect r, int helpContext) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(r);
    SetHelpContext(e, helpContext);
    return e;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect r) {
    QLabel* l = PlainLabel(parent, name, text);
    l->setGeometry(r);
    return l;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
    QLabel* l = PlainLabel(parent, name, text);
    l->move(at);
    l->adjustSize();
    return l;
}

void PlaceOverCentre(QWidget* window, const QRect& area, Centred by) {
    const QSize size = by == Centred::WholeFrame ? window->frameGeometry().size() : window->size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void PlaceOverCentre(QWidget* window, const QWidget* main, Centred by) {
    PlaceOverCentre(window, main->frameGeometry(), by);
}

void FitLabelTexts(QWidget* window, std::initializer_list<QLabel*> labels) {
    // Measured at normal spacing, so that fitting again after a rescale starts afresh.
    QFont f = window->font();
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    const QFontMetrics metrics(f);
    int percent = 100;
    for (const QLabel* label : labels) {
        // One pixel to spare, so the last glyph is not clipped.
        const int room = label->width() - 1;
        const int needed = metrics.horizontalAdvance(label->text());
        if (needed > room && needed > 0) percent = std::min(percent, 100 * room / needed);
    }
    f.setLetterSpacing(QFont::PercentageSpacing, std::max(85, percent));
    window->setFont(f);
}

}  // namespace korvalis
