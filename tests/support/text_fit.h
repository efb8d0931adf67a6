// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window's texts do not fit: a text wider or taller than the room its control
// leaves it, a text drawn partly outside its control's parent (cut off there), or a
// label's or check box's text running under another control beside it. Each fault is
// a line "window/control: what"; the list is empty when every text fits.
//
// The texts measured are those of labels, push buttons, check boxes, radio buttons and
// group titles; a word-wrapped label must be tall enough for its lines. Tables, edits
// and text views scroll or elide by themselves and are not measured.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>

namespace korvalis::testing {

namespace text_fit_detail {

// What a control shows and where in it: the text's size and the rectangle (in the
// control's coordinates) it is drawn into. Empty text: nothing to measure.
struct Shown {
    QString text;
    QSize need;
    QRect room;
    Qt::Alignment align = Qt::AlignCenter;
    bool mayOverlap = true;  // whether a sibling over the text is a fault
};

inline QSize TextSize(const QFontMetrics& fm, const QString& text, bool mnemonic) {
    // The mnemonic "&" takes no room and "&&" shows as one; a plain label shows both.
    return fm.size(mnemonic ? int(Qt::TextShowMnemonic) : 0, text);
}

inline bool Measure(QWidget* w, Shown& s) {
    const QFontMetrics fm = w->fontMetrics();
    QStyle* st = w->style();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (!l->pixmap().isNull() || l->text().isEmpty()) return false;
        const int m = l->margin();
        s.room = l->contentsRect().adjusted(m, m, -m, -m);
        if (l->indent() > 0) s.room.adjust(l->indent(), 0, 0, 0);
        s.align = l->alignment();
        s.text = l->text();
        const bool rich = l->textFormat() == Qt::RichText ||
                          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(s.text));
        if (l->wordWrap()) {
            // Wrapped: as wide as its room, as tall as its lines take there.
            s.need = QSize(0, l->heightForWidth(l->width()) - (l->height() - s.room.height()));
            // A single word wider than the room is cut even when wrapped.
            int widest = 0;
            for (const QString& word : s.text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                widest = std::max(widest, fm.horizontalAdvance(word));
            s.need.setWidth(rich ? 0 : widest);
        } else if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            doc.setHtml(s.text);
            s.need = doc.size().toSize();
        } else {
            s.need = TextSize(fm, s.text, l->buddy() != nullptr);
        }
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty()) return false;
        s.text = b->text();
        s.need = TextSize(fm, s.text, true);
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
            const int lead = st->pixelMetric(check ? QStyle::PM_IndicatorWidth
                                                   : QStyle::PM_ExclusiveIndicatorWidth,
                                             nullptr, w) +
                             st->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                   : QStyle::PM_RadioButtonLabelSpacing,
                                             nullptr, w);
            s.room = w->rect().adjusted(lead, 0, 0, 0);
            s.align = Qt::AlignLeft | Qt::AlignVCenter;
        } else {
            // The bevel takes a couple of pixels on either side.
            s.room = w->rect().adjusted(2, 0, -2, 0);
            s.align = Qt::AlignCenter;
            s.mayOverlap = false;  // a button's face is its own
        }
        return true;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) return false;
        s.text = g->title();
        s.need = TextSize(fm, s.text, true);
        // The title sits in the top edge, inset from the left corner.
        s.room = QRect(4, 0, g->width() - 8, std::max(s.need.height(), fm.height()));
        s.align = Qt::AlignLeft | Qt::AlignTop;
        s.mayOverlap = false;  // the group's own children stand below its title
        return true;
    }
    return false;
}

inline QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

}  // namespace text_fit_detail

inline QStringList TextsThatDoNotFit(QWidget* window) {
    using namespace text_fit_detail;
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->window() != window) continue;
        Shown s;
        if (!Measure(w, s)) continue;
        const QString where = QString("%1/%2: \"%3\"").arg(NameOf(window), NameOf(w), s.text);
        if (s.need.width() > s.room.width())
            out << where + QString(" needs %1 px, has %2").arg(s.need.width()).arg(s.room.width());
        // One pixel of the font's leading may go.
        if (s.need.height() > s.room.height() + 1)
            out << where +
                       QString(" is %1 px high, has %2").arg(s.need.height()).arg(s.room.height());

        // Where the text is drawn; a text wider than its room is measured as far as it goes.
        const QSize drawn(std::min(s.need.width(), s.room.width()),
                          std::min(s.need.height(), s.room.height()));
        const QRect text = QStyle::alignedRect(w->layoutDirection(), s.align, drawn, s.room);
        if (text.isEmpty()) continue;

        // Every parent up to the window clips what falls outside it.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            const QRect inParent(w->mapTo(p, text.topLeft()), text.size());
            // A control wholly outside is not shown at all at this size of the window
            // (the chat panel below a shortened main window).
            if (!p->rect().intersects(inParent)) break;
            if (!p->rect().contains(inParent)) {
                out << where + QString(" is cut off by the edge of %1").arg(NameOf(p));
                break;
            }
            if (p == window) break;
        }
        if (!s.mayOverlap || !w->parentWidget()) continue;
        // A sibling over the text hides it, or the text runs into it.
        const QRect inParent = text.translated(w->pos());
        for (QWidget* other :
             w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == w || !other->isVisibleTo(window) || other->isWindow()) continue;
            if (other->geometry().intersects(inParent))
                out << where + QString(" runs under %1").arg(NameOf(other));
        }
    }
    return out;
}

}  // namespace korvalis::testing
