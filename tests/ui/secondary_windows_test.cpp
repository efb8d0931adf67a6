// What the five secondary windows share: where they stand when shown, that they stay
// above the disabled main window, and what Escape does.
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>

#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

struct Window {
    const char* name;
    std::function<SecondaryWindow&(Program&)> get;
    const char* cancelButton;  // Renunta or Inchide
    Centred centred;           // which of its rectangles stands over the main window's centre
};

const Window kWindows[] = {
    {"TCServF", [](Program& p) -> SecondaryWindow& { return p.cservf(); }, "Bren",
     Centred::WholeFrame},
    {"TConSF", [](Program& p) -> SecondaryWindow& { return p.consf(); }, "BRen",
     Centred::WholeFrame},
    {"TCalcF", [](Program& p) -> SecondaryWindow& { return p.calcf(); }, "BRen",
     Centred::ClientArea},
    {"TColF", [](Program& p) -> SecondaryWindow& { return p.colf(); }, "BRen", Centred::ClientArea},
    {"TGListF", [](Program& p) -> SecondaryWindow& { return p.glistf(); }, "BInc",
     Centred::ClientArea},
};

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
