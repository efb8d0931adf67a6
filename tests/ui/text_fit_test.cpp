// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text-fit check the window tests use, on small windows made to fit and not to.
#include "support/text_fit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace korvalis::testing {
namespace {

// The controls a check names, each once.
QStringList Named(const QStringList& faults) {
    QStringList names;
    for (const QString& line : faults) {
        const QString name = line.section('/', 1).section(':', 0, 0);
        if (!names.contains(name)) names << name;
    }
    return names;
}

TEST(TextFitCheck, ReportsExactlyTheControlsWhoseTextsDoNotFit) {
    struct Case {
        const char* kind;
        QRect at;
        bool fits;
    };
    // "Bombardeaza" is about 60 px wide in an 11 px font.
    const Case cases[] = {
        {"button", {0, 0, 30, 20}, false},
        {"button", {0, 0, 140, 20}, true},
        {"label", {0, 0, 30, 14}, false},
        {"label", {0, 0, 140, 14}, true},
        {"label", {0, 0, 140, 5}, false},  // too low for a line
        {"group", {0, 0, 30, 30}, false},
        {"group", {0, 0, 140, 30}, true},
        {"radio", {0, 0, 30, 20}, false},
        {"radio", {0, 0, 160, 20}, true},
        {"check", {0, 0, 30, 20}, false},
        {"check", {0, 0, 160, 20}, true},
        {"label", {150, 0, 140, 14}, false},  // wide enough, but the window ends at 200
        {"wrapped", {0, 0, 90, 14}, false},   // three words on three lines in one line's height
        {"wrapped", {0, 0, 90, 60}, true},
        {"wrapped", {0, 0, 40, 80}, false},  // "Bombardeaza" alone is wider than a line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.at.width()) + "x" +
                     std::to_string(c.at.height()));
        QWidget window;
        window.setObjectName("W");
        QFont f("Liberation Sans");
        f.setPixelSize(11);
        window.setFont(f);
        window.resize(200, 100);
        const QString kind = c.kind;
        const QString text = "Bom&bardeaza";
        QWidget* w = nullptr;
        if (kind == "button") w = new QPushButton(text, &window);
        if (kind == "label") w = new QLabel("Bombardeaza", &window);
        if (kind == "group") w = new QGroupBox(text, &window);
        if (kind == "radio") w = new QRadioButton(text, &window);
        if (kind == "check") w = new QCheckBox(text, &window);
        if (kind == "wrapped") {
            auto* l = new QLabel("Bombardeaza acum avionul", &window);
            l->setWordWrap(true);
            w = l;
        }
        w->setObjectName(kind);
        w->setGeometry(c.at);
        window.show();
        const QStringList faults = TextsThatDoNotFit(&window);
        EXPECT_EQ(Named(faults), c.fits ? QStringList{} : QStringList{kind})
            << faults.join('\n').toStdString();
    }
}

// A label's text under a control beside it: hidden by it, or drawn over it.
TEST(TextFitCheck, ALabelRunningUnderAControlBesideItIsReported) {
    struct Case {
        int swatchLeft;
        bool fits;
    } cases[] = {{72, false}, {100, true}};
    for (const Case& c : cases) {
        QWidget window;
        window.setObjectName("W");
        QFont f("Liberation Sans");
        f.setPixelSize(11);
        window.setFont(f);
        window.resize(216, 65);
        auto* label = new QLabel("Index Pozitie :", &window);
        label->setObjectName("Cip");
        label->setGeometry(8, 40, 90, 13);  // room enough for the text itself
        auto* swatch = new QWidget(&window);
        swatch->setObjectName("Sip");
        swatch->setGeometry(c.swatchLeft, 40, 49, 17);
        window.show();
        const QStringList faults = TextsThatDoNotFit(&window);
        if (c.fits) {
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        } else {
            ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
            EXPECT_EQ(faults[0], "W/Cip: \"Index Pozitie :\" runs under Sip");
        }
    }
}

}  // namespace
}  // namespace korvalis::testing
