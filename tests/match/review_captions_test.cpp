// A name in a board group's caption is shown as it was typed or sent: a group box
// title takes "&" for a keyboard shortcut, so a name must never hide its ampersands
// or give the window a shortcut.
#include <QKeySequence>

#include "match_rig.h"

namespace korvalis::testing {
namespace {

// What a group box shows of its title: "&&" is one ampersand, a single "&" is
// hidden (it marks the shortcut letter).
QString Shown(const QString& title) {
    QString out;
    for (int i = 0; i < title.size(); ++i) {
        if (title[i] == '&') {
            if (i + 1 < title.size() && title[i + 1] == '&') out += '&';
            ++i;
            if (i < title.size() && title[i] != '&') out += title[i];
            continue;
        }
        out += title[i];
    }
    return out;
}

TEST(GroupCaption, AmpersandsInANameAreShownAndMakeNoShortcut) {
    for (const QString name : {"Tom & Jerry", "&Joc", "A&&B", "x&"}) {
        MatchRig rig;
        rig.match.OwnNick = name;
        const QString own = rig.match.GroupCaption(true, 1);
        EXPECT_EQ(Shown(own), "<" + name + "> : Un Avion") << name.toStdString();
        EXPECT_TRUE(QKeySequence::mnemonic(own).isEmpty()) << name.toStdString();

        // The peer's name, as it arrives, reaches the opponent's group the same way.
        rig.match.OnName(name.toLatin1());
        const QString peer = rig.caption("GAdv");
        EXPECT_EQ(Shown(peer), "<" + name + "> : Trei Avioane") << name.toStdString();
        EXPECT_TRUE(QKeySequence::mnemonic(peer).isEmpty()) << name.toStdString();
    }
}

}  // namespace
}  // namespace korvalis::testing
