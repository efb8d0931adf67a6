// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_parts.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "match/session.h"
#include "platform/host.h"
#include "platform/tr.h"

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

bool ReadPortField(Host& host, const QString& owner, const QString& caption, const QString& text,
                   int& port) {
    if (PeerSession::ParsePort(text, port)) return true;
    host.ask({Tr("Portul trebuie sa fie un numar"), caption, Buttons::Ok, Icon::Warning, owner},
             {});
    return false;
}

void PlaceOverCentre(QWidget* window, const QRect& area, Centred by) {
    const QSize size = by == Centred::WholeFrame ? window->frameGeometry().size() : window->size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

namespace {

// How far a window's frame reaches beyond its client area on each side; none while the
// window manager has not framed it yet.
QMargins FrameMargins(const QWidget* w) {
    const QRect f = w->frameGeometry();
    const QRect g = w->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

}  // namespace

void PlaceOverCentre(QWidget* window, const QWidget* main, Centred by) {
    // The client area is placed, not the frame: a move() places the frame once the
    // window has one and the client area before, so a window shown a second time
    // would land a title bar's height lower. A window not framed yet will get the
    // frame the main window has.
    QMargins margins = FrameMargins(window);
    if (margins.isNull()) margins = FrameMargins(main);
    const QSize size = window->size();
    const QSize outer = by == Centred::WholeFrame ? size.grownBy(margins) : size;
    QPoint topLeft = main->frameGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
    if (by == Centred::WholeFrame) topLeft += QPoint(margins.left(), margins.top());
    window->setGeometry(QRect(topLeft, size));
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

namespace {

AnnouncementListener g_listener = nullptr;

// A screen reader reads a changed status at once.
void AnnounceName(QWidget* w) {
    QAccessibleEvent event(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    if (g_listener) g_listener(w);
}

// The whole text a cut text was made from, kept on its control.
const char* const kFullText = "korvalisFullText";

QString FullOr(const QWidget* w, const QString& shown) {
    const QVariant full = w->property(kFullText);
    return full.isValid() ? full.toString() : shown;
}

}  // namespace

void SetElidedText(QLabel* label, const QString& text) {
    label->setProperty(kFullText, text);
    RefitText(label);
    AnnounceName(label);
}

void SetAnnouncementListener(AnnouncementListener listener) { g_listener = listener; }

void SetStatusText(QLabel* label, const QString& text) {
    label->setText(text);
    AnnounceName(label);
}

QString FullText(const QLabel* label) { return FullOr(label, label->text()); }

void RefitText(QLabel* label) {
    if (!label->property(kFullText).isValid()) return;
    const QString full = FullText(label);
    // One pixel to spare, so the last glyph is not clipped.
    const QString shown =
        label->fontMetrics().elidedText(full, Qt::ElideMiddle, label->contentsRect().width() - 1);
    label->setText(shown);
    const bool cut = shown != full;
    label->setToolTip(cut ? full : QString());
    label->setAccessibleName(cut ? full : QString());
}

void SetFittedTitle(QGroupBox* group, const QString& title) {
    group->setProperty(kFullText, title);
    RefitTitle(group);
}

QString FullTitle(const QGroupBox* group) { return FullOr(group, group->title()); }

void RefitTitle(QGroupBox* group) {
    if (!group->property(kFullText).isValid()) return;
    QString shown = FullTitle(group);
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    const QFontMetrics fm(group->font());
    // The title is inset from either corner of the frame.
    const int room = group->width() - 12;
    QString fitted = shown;
    if (fm.horizontalAdvance(shown) > room) {
        const qsizetype close = shown.lastIndexOf(QStringLiteral("> : "));
        if (shown.startsWith(QLatin1Char('<')) && close > 0) {
            const QString rest = shown.mid(close);
            const QString name = shown.mid(1, close - 1);
            fitted = "<" +
                     fm.elidedText(name, Qt::ElideRight,
                                   room - fm.horizontalAdvance(QStringLiteral("<") + rest)) +
                     rest;
        } else {
            fitted = fm.elidedText(shown, Qt::ElideRight, room);
        }
    }
    // A screen reader reads the whole title; when nothing was cut it reads the title.
    group->setAccessibleName(fitted == shown ? QString() : shown);
    fitted.replace(QLatin1Char('&'), QStringLiteral("&&"));
    group->setTitle(fitted);
}

}  // namespace korvalis
