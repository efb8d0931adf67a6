// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scaling.h"

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <cstdlib>

namespace korvalis {

int MulDivRound(int v, int m, int d) {
    if (d == 0) return v;
    const long long num = static_cast<long long>(v) * m;
    const long long half = std::llabs(static_cast<long long>(d)) / 2;
    const bool negative = (num < 0) != (d < 0);
    const long long q = (std::llabs(num) + half) / std::llabs(static_cast<long long>(d));
    return static_cast<int>(negative ? -q : q);
}

QRect ScaleRect(const QRect& r, int m, int d) {
    return QRect(MulDivRound(r.x(), m, d), MulDivRound(r.y(), m, d), MulDivRound(r.width(), m, d),
                 MulDivRound(r.height(), m, d));
}

namespace {

QFont ScaledFont(QFont f, int m, int d) {
    if (f.pixelSize() > 0)
        f.setPixelSize(MulDivRound(f.pixelSize(), m, d));
    else if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * m / d);
    return f;
}

bool FixedSize(const QWidget* w) { return w->minimumSize() == w->maximumSize(); }

void SetGeometry(QWidget* w, const QRect& r) {
    if (FixedSize(w)) w->setFixedSize(r.size());
    w->setGeometry(r);
}

// Controls that hold other controls: group boxes, panels and plain widgets. The
// inner parts of a memo, an edit or a grid (viewport, scroll bars) belong to their
// control, which lays them out itself.
bool HoldsControls(const QWidget* w) {
    if (qobject_cast<const QGroupBox*>(w)) return true;
    const QMetaObject* mo = w->metaObject();
    if (mo == &QWidget::staticMetaObject || mo == &QFrame::staticMetaObject) return true;
    return w->property("rescaleChildren").toBool();
}

// The controls of parent that scaling moves, in tree order (parents first).
void CollectControls(QWidget* parent, QList<QWidget*>& out) {
    const auto kids = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : kids) {
        if (w->isWindow()) continue;
        if (qobject_cast<QMenuBar*>(w)) continue;
        out.append(w);
        if (HoldsControls(w)) CollectControls(w, out);
    }
}

bool SameSize(const QFont& a, const QFont& b) {
    return a.pixelSize() == b.pixelSize() && a.pointSizeF() == b.pointSizeF();
}

// Scales the window's font; a control that inherits it follows by itself, a control
// whose size is its own (it did not follow) gets its own size scaled.
void ScaleFonts(QWidget* window, const QList<QWidget*>& controls, int m, int d) {
    QList<QFont> before;
    for (QWidget* w : controls) before.append(w->font());
    QFont f = window->font();
    if (f.pixelSize() <= 0 && f.pointSizeF() <= 0) f.setPixelSize(11);
    window->setFont(ScaledFont(f, m, d));
    for (int i = 0; i < controls.size(); ++i) {
        const QFont want = ScaledFont(before[i], m, d);
        if (SameSize(controls[i]->font(), want)) continue;
        QFont own = controls[i]->font();
        if (want.pixelSize() > 0)
            own.setPixelSize(want.pixelSize());
        else
            own.setPointSizeF(want.pointSizeF());
        controls[i]->setFont(own);
    }
}

void ScaleGeometry(const QList<QWidget*>& controls, int m, int d) {
    for (QWidget* w : controls) SetGeometry(w, ScaleRect(w->geometry(), m, d));
}

}  // namespace

void RescaleWidgetTree(QWidget* window, int m, int d) {
    if (!window || m <= 0 || d <= 0) return;
    auto* mw = qobject_cast<QMainWindow*>(window);
    QWidget* client = mw && mw->centralWidget() ? mw->centralWidget() : window;
    QList<QWidget*> controls;
    CollectControls(client, controls);
    ScaleFonts(window, controls, m, d);
    ScaleGeometry(controls, m, d);

    const QSize old = client->size();
    const QSize sz(MulDivRound(old.width(), m, d), MulDivRound(old.height(), m, d));
    if (client != window) {
        const int menu = mw->menuWidget() ? mw->menuWidget()->sizeHint().height() : 0;
        client->setFixedSize(sz);
        mw->setFixedSize(sz.width(), sz.height() + menu);
    } else if (FixedSize(window)) {
        window->setFixedSize(sz);
    } else {
        window->resize(sz);
    }
}

}  // namespace korvalis
