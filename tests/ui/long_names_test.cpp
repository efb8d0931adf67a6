// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Names as long as a name may be (50 characters) in the captions of the two board groups,
// at normal size and enlarged: the caption still fits its group, its count of aircraft
// is still shown whole, and a screen reader still reads the whole name.
#include <QAccessible>
#include <QGroupBox>

#include "support/text_fit.h"
#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

TEST_F(UiTest, ACaptionWithTheLongestNameFitsItsGroupAtBothSizes) {
    // Cut to the 50 characters a name may have, as the match cuts a peer's name.
    const QString name = QString("Ana-Maria Popescu-Ionescu de la Marginea Campiei Mari").left(50);
    main().show();
    // The opponent's group of a verified game says so after the count.
    for (const QString& tail :
         {QString("> : Trei Avioane"), QString("> : Trei Avioane (verificat)")}) {
        const QString full = "<" + name + tail;
        for (bool enlarged : {false, true}) {
            SCOPED_TRACE((enlarged ? "enlarged " : "normal ") + tail.toStdString());
            main().action("MMd")->setChecked(!enlarged);
            main().action("MMd")->trigger();
            ScriptedHost::SettleAll();
            for (const char* group : {"GLoc", "GAdv"}) {
                main().setCaption(group, full);
                auto* g = widget<QGroupBox>(group);
                ASSERT_NE(g, nullptr);
                EXPECT_TRUE(g->title().endsWith(tail)) << g->title().toStdString();
                EXPECT_EQ(main().caption(group), full);
                EXPECT_EQ(QAccessible::queryAccessibleInterface(g)->text(QAccessible::Name), full);
            }
            const QStringList tight = TextsThatDoNotFit(&main());
            EXPECT_TRUE(tight.isEmpty()) << tight.join('\n').toStdString();
        }
    }
}

}  // namespace
}  // namespace korvalis::testing
