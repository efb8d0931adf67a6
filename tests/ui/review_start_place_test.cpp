// The main window appears in the middle of the desktop at the size it is shown with,
// also when a saved enlargement makes it larger as it is first shown.
#include <QScreen>

#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

TEST_F(UiTest, TheMainWindowIsCentredAtTheSizeItIsShownWith) {
    for (const bool enlarged : {false, true}) {
        SCOPED_TRACE(enlarged ? "enlarged" : "normal size");
        program = std::make_unique<Program>(host, player);
        TMainf& m = main();
        m.setChecked("MMd", enlarged);  // as the options file leaves it
        m.show();
        QApplication::processEvents();
        ASSERT_NE(m.screen(), nullptr);
        const QPoint middle = m.screen()->availableGeometry().center();
        const QPoint centre = m.frameGeometry().center();
        EXPECT_LE(std::abs(centre.x() - middle.x()), 1) << centre.x() << " " << middle.x();
        EXPECT_LE(std::abs(centre.y() - middle.y()), 1) << centre.y() << " " << middle.y();
        m.hide();
    }
}

}  // namespace
}  // namespace korvalis
