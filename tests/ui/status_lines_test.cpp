// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the labels: each is read as the text it shows, its
// description says what it is, and a status that changes is announced.
#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "ui/window_parts.h"
#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

QString Accessible(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(t) : QString();
}

// The labels whose change a screen reader was told of. Qt passes the announcement on
// only while a reader listens, which no test platform has: the program's own listener
// hears it beside.
std::vector<QObject*> g_renamed;
void RecordAnnouncement(QObject* label) { g_renamed.push_back(label); }

class StatusLines : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SetAnnouncementListener(&RecordAnnouncement);
        g_renamed.clear();
    }
    void TearDown() override {
        SetAnnouncementListener(nullptr);
        UiTest::TearDown();
    }
    int renamed(QObject* o) const {
        return static_cast<int>(std::count(g_renamed.begin(), g_renamed.end(), o));
    }
};

// Every label of every window (those of the table in accessible_texts.cpp among
// them) is read as what it shows, the status lines with what they are besides.
TEST_F(StatusLines, EveryLabelIsReadAsTheTextItShows) {
    program->glistf().AddGame({"Ana", "Calculator", 46000.5, true, 14}, false);
    program->glistf().SGglSelectCell(0, 1);
    program->cservf().SetStatus("Asteapta ( User: \"ana\"  IP: \"192.168.1.20\" )");
    program->consf().SetStatus("Conectare ( User: \"ana\" )");
    int labels = 0;
    for (QWidget* win : allWindows()) {
        for (QLabel* l : win->findChildren<QLabel*>()) {
            if (l->window() != win || l->objectName().isEmpty() ||
                l->objectName().startsWith("qt_"))
                continue;
            ++labels;
            SCOPED_TRACE((win->objectName() + "/" + l->objectName()).toStdString());
            EXPECT_EQ(Accessible(l, QAccessible::Name), FullText(l));
        }
    }
    EXPECT_GE(labels, 4);
    struct Status {
        QLabel* label;
        const char* is;
    } statuses[] = {
        {program->cservf().Lstat, "Starea serverului si adresele la care asteapta"},
        {program->consf().Lstat, "Starea conexiunii cu serverul"},
        {program->glistf().LFull, "Cate jocuri sunt in lista"},
    };
    for (const Status& s : statuses) {
        SCOPED_TRACE(s.label->window()->objectName().toStdString());
        EXPECT_FALSE(Accessible(s.label, QAccessible::Name).isEmpty());
        EXPECT_EQ(Accessible(s.label, QAccessible::Description), s.is);
    }
}

TEST_F(StatusLines, AChangedStatusIsAnnouncedAndReadWhole) {
    const QString longName =
        "Conectare ( User: \"statie-de-lucru-7.laborator.facultatea-de-matematica.exemplu.ro\" )";
    struct Case {
        const char* what;
        std::function<QLabel*(Program&)> change;
        QString heard;
    };
    const std::vector<Case> cases{
        {"the waiting server",
         [](Program& p) {
             p.cservf().SetStatus("Asteapta ( User: \"ana\"  IP: \"192.168.1.20\" )");
             return p.cservf().Lstat;
         },
         "Asteapta ( User: \"ana\"  IP: \"192.168.1.20\" )"},
        {"who calls",
         [](Program& p) {
             p.cservf().SetStatus("Accesare : ( User: \"ion\" )");
             return p.cservf().Lstat;
         },
         "Accesare : ( User: \"ion\" )"},
        {"the connection, cut to its line",
         [&](Program& p) {
             p.consf().SetStatus(longName);
             return p.consf().Lstat;
         },
         longName},
        {"the connection, short",
         [](Program& p) {
             p.consf().SetStatus("Conexiune Inactiva");
             return p.consf().Lstat;
         },
         "Conexiune Inactiva"},
        {"the chosen game of the list",
         [](Program& p) {
             p.glistf().AddGame({"ana", "ion", 46000.5, true, 17}, false);
             p.glistf().SGglSelectCell(0, 1);
             return p.glistf().LFull;
         },
         "ana"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_renamed.clear();
        QLabel* label = c.change(*program);
        EXPECT_GE(renamed(label), 1);
        EXPECT_EQ(Accessible(label, QAccessible::Name), c.heard);
    }
}

}  // namespace
}  // namespace korvalis::testing
