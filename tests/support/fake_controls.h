// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Controls over a map, for tests of the match flow without windows: what the match
// told the screen, for the test to read. Unknown controls start enabled, visible,
// with an empty caption.
#pragma once

#include <QHash>
#include <QStringList>
#include <functional>

#include "platform/controls.h"

namespace korvalis::testing {

class FakeControls : public Controls {
public:
    struct State {
        bool enabled = true;
        bool visible = true;
        bool bold = false;
        bool checked = false;
        QString caption;
        CursorShape cursor = CursorShape::Arrow;
        QStringList lines;
    };
    void setEnabled(const QString& name, bool on) override { map[name].enabled = on; }
    bool isEnabled(const QString& name) const { return map.value(name).enabled; }
    void setVisible(const QString& name, bool on) override { map[name].visible = on; }
    bool isVisible(const QString& name) const { return map.value(name).visible; }
    void setCaption(const QString& name, const QString& text) override {
        map[name].caption = text;
        if (onCaption) onCaption(name);
    }
    QString caption(const QString& name) const { return map.value(name).caption; }
    void setBold(const QString& name, bool bold) override { map[name].bold = bold; }
    bool isBold(const QString& name) const { return map.value(name).bold; }
    void setCursor(const QString& name, CursorShape shape) override { map[name].cursor = shape; }
    bool isChecked(const QString& name) const { return map.value(name).checked; }
    void setChecked(const QString& name, bool on) override { map[name].checked = on; }
    void appendLine(const QString& name, const QString& line) override { map[name].lines << line; }

    // Lets a test read back what setCursor stored.
    CursorShape cursor(const QString& name) const { return map.value(name).cursor; }
    QStringList lines(const QString& name) const { return map.value(name).lines; }

    QHash<QString, State> map;
    // Told of every caption set, after it is set.
    std::function<void(const QString&)> onCaption;
};

}  // namespace korvalis::testing
