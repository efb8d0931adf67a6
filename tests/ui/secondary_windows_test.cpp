// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the five secondary windows share: where they stand when shown, that they stay
// above the disabled main window, what Escape does, and that each is made only when
// it is first needed, at the size the main window's "Restul Ferestrelor" has set.
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

struct Window {
    const char* name;
    std::function<SecondaryWindow&(Program&)> get;
    const char* cancelButton;    // Renunta or Inchide
    Centred centred;             // which of its rectangles stands over the main window's centre
    void (MainWindow::*menu)();  // the menu command that opens it
};

const Window kWindows[] = {
    {"TCServF", [](Program& p) -> SecondaryWindow& { return p.cservf(); }, "Bren",
     Centred::WholeFrame, &MainWindow::MCreareClick},
    {"TConSF", [](Program& p) -> SecondaryWindow& { return p.consf(); }, "BRen",
     Centred::WholeFrame, &MainWindow::MConectareClick},
    {"TCalcF", [](Program& p) -> SecondaryWindow& { return p.calcf(); }, "BRen",
     Centred::ClientArea, &MainWindow::MCalculatorClick},
    {"TColF", [](Program& p) -> SecondaryWindow& { return p.colf(); }, "BRen", Centred::ClientArea,
     &MainWindow::MColClick},
    {"TGListF", [](Program& p) -> SecondaryWindow& { return p.glistf(); }, "BInc",
     Centred::ClientArea, &MainWindow::MScClick},
};

// The top-level window of that name, if one is made.
QWidget* Made(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) return w;
    return nullptr;
}

// How far the centre of the window's client area or frame is from the centre of the
// main window's frame, on the axis further off.
int OffCentre(const QWidget& d, Centred by, const QWidget& main) {
    const QRect r = by == Centred::WholeFrame ? d.frameGeometry() : d.geometry();
    const QPoint off = r.center() - main.frameGeometry().center();
    return std::max(std::abs(off.x()), std::abs(off.y()));
}

class SecondaryWindows : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        main().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
    }
    // What a window's closing leaves: whether it is still shown, the main window's
    // state and the cues it played.
    struct Outcome {
        bool shown;
        bool mainEnabled;
        std::vector<int> cues;
        bool operator==(const Outcome&) const = default;
    };
    Outcome Close(const Window& w, const std::function<void(SecondaryWindow&)>& how) {
        SecondaryWindow& d = w.get(*program);
        d.show();
        player.clear();
        how(d);
        Outcome o{d.isVisible(), main().isEnabled(), player.cues()};
        d.hide();
        return o;
    }
};

TEST_F(UiTest, NoSecondaryWindowIsMadeAtStartAndTheMenuMakesEachWhenItOpensIt) {
    program->start();
    for (const Window& w : kWindows) EXPECT_EQ(Made(w.name), nullptr) << w.name;
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        (main().*w.menu)();
        QWidget* made = Made(w.name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made, &w.get(*program));
        EXPECT_TRUE(made->isVisible());
        // Its controls are described as they would have been at start.
        const QList<QWidget*> controls = made->findChildren<QWidget*>();
        EXPECT_TRUE(std::any_of(controls.begin(), controls.end(),
                                [](QWidget* c) { return !c->accessibleDescription().isEmpty(); }));
        made->hide();
    }
}

TEST_F(UiTest, AWindowFirstNeededAfterEnlargingComesEnlargedAndReducesToItsNormalSize) {
    // This program's windows are made at normal size, then enlarged; the other's are
    // made only after its main window has enlarged the rest.
    QList<QSize> normal, enlarged;
    for (const Window& w : kWindows) normal.append(w.get(*program).size());
    main().MRFClick();
    ScriptedHost::SettleAll();
    for (const Window& w : kWindows) enlarged.append(w.get(*program).size());
    program.reset();

    Program other(host, player);
    other.main().MRFClick();
    ScriptedHost::SettleAll();
    for (int i = 0; i < std::ssize(kWindows); ++i) {
        SCOPED_TRACE(kWindows[i].name);
        SecondaryWindow& d = kWindows[i].get(other);
        EXPECT_TRUE(d.Enlarged());
        EXPECT_EQ(d.size(), enlarged[i]);
        EXPECT_NE(d.size(), normal[i]);
    }
    other.main().MRFClick();
    ScriptedHost::SettleAll();
    for (int i = 0; i < std::ssize(kWindows); ++i) {
        SecondaryWindow& d = kWindows[i].get(other);
        EXPECT_FALSE(d.Enlarged()) << kWindows[i].name;
        EXPECT_EQ(d.size(), normal[i]) << kWindows[i].name;
    }
}

TEST_F(SecondaryWindows, EscapeDoesWhatRenuntaOrInchideDoes) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        const Outcome byButton = Close(
            w, [&](SecondaryWindow& d) { d.findChild<QPushButton*>(w.cancelButton)->click(); });
        const Outcome byEscape =
            Close(w, [](SecondaryWindow& d) { QTest::keyClick(&d, Qt::Key_Escape); });
        EXPECT_EQ(byEscape, byButton);
        EXPECT_FALSE(byEscape.shown);
        EXPECT_TRUE(byEscape.mainEnabled);
        EXPECT_EQ(byEscape.cues, std::vector<int>{111});
    }
}

TEST_F(SecondaryWindows, StandOverTheMainWindowsCentreEveryTimeTheyAreShown) {
    // The frame the window manager adds (2 pixels a side here, a title bar on a
    // desktop) is not counted in where a window centred by its client area stands;
    // nor is it known before the window is first shown.
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        SecondaryWindow& d = w.get(*program);
        d.show();
        EXPECT_LE(OffCentre(d, w.centred, main()), 1) << "first";
        const QRect first = d.geometry();
        d.hide();
        d.show();
        EXPECT_EQ(d.geometry(), first) << "second";
        EXPECT_LE(OffCentre(d, w.centred, main()), 1) << "second";
        d.hide();

        // And over the main window where it now stands.
        main().move(main().pos() + QPoint(40, 30));
        QApplication::processEvents();
        d.show();
        EXPECT_EQ(d.geometry(), first.translated(40, 30));
        d.hide();
        main().move(main().pos() - QPoint(40, 30));
        QApplication::processEvents();
    }
}

TEST_F(SecondaryWindows, StayAboveTheDisabledMainWindow) {
    // Transient for the main window: the window manager keeps them above it, so a
    // click on the disabled main window cannot hide them behind it.
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        SecondaryWindow& d = w.get(*program);
        d.show();
        EXPECT_FALSE(main().isEnabled());
        ASSERT_NE(d.windowHandle(), nullptr);
        EXPECT_EQ(d.windowHandle()->transientParent(), main().windowHandle());
        // Still a window of its own: a disabled parent would disable it too.
        EXPECT_EQ(d.parentWidget(), nullptr);
        EXPECT_TRUE(d.isEnabled());
        d.hide();
        EXPECT_TRUE(main().isEnabled());
    }
}

}  // namespace
}  // namespace korvalis::testing
