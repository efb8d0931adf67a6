// The help file and its viewer: every topic and help context the windows use is
// there, and a missing file or topic is told, not fatal.
#include <QFile>
#include <QTemporaryDir>

#include "ui/help_viewer.h"
#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

const char* const kHelp = KORVALIS_SOURCE_DIR "/help/ajutor.hlp";

TEST(ParseHelp, ReadsTopicsTitlesContextsAndSkipsComments) {
    const QList<HelpTopic> t = ParseHelp(
        "# a comment\r\nloose text\n@topic first 10 11\n@title The first\nline one\n"
        "# hidden\nline two\n\n@topic second x 0 12\n@topic\nbody\n");
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].name, "first");
    EXPECT_EQ(t[0].title, "The first");
    EXPECT_EQ(t[0].contexts, (QList<int>{10, 11}));
    EXPECT_EQ(t[0].text, "line one\nline two\n");
    EXPECT_EQ(t[1].name, "second");
    EXPECT_EQ(t[1].title, "second");  // no title: the name
    EXPECT_EQ(t[1].contexts, QList<int>{12});  // words and 0 are not contexts
    EXPECT_EQ(t[1].text, "body\n");
}

TEST(HelpFile, HasEveryTopicAndContextTheWindowsUse) {
    HelpViewer help;
    ASSERT_TRUE(help.Load(kHelp));
    for (const char* topic : {"h_w_princ", "h_w_csr", "h_w_con", "h_w_comp", "h_w_col", "h_w_lst"})
        EXPECT_TRUE(help.HasTopic(topic)) << topic;
    for (int n : {10, 11, 100, 101, 102, 103, 110, 111, 112, 113, 120, 121, 122, 123, 124, 125,
                  130, 131, 132, 140, 141, 142, 143})
        EXPECT_TRUE(help.HasContext(n)) << n;
    EXPECT_EQ(help.topics().first().name, "cuprins");
    for (const HelpTopic& t : help.topics()) EXPECT_FALSE(t.text.trimmed().isEmpty()) << t.name.toStdString();
}

TEST_F(UiTest, EveryHelpContextSetOnAControlIsInTheFile) {
    HelpViewer help;
    ASSERT_TRUE(help.Load(kHelp));
    TMainf& m = main();
    const QList<QWidget*> windows{&m,       m.CServF, m.ConSF,   m.CalcF,
                                  m.ColF,   m.GListF, m.AboutBox};
    int seen = 0;
    for (QWidget* win : windows) {
        QList<QWidget*> all = win->findChildren<QWidget*>();
        all.prepend(win);
        for (QWidget* w : all) {
            const QVariant v = w->property("helpContext");
            if (!v.isValid()) continue;
            ++seen;
            EXPECT_TRUE(help.HasContext(v.toInt()))
                << win->objectName().toStdString() << "." << w->objectName().toStdString() << " " << v.toInt();
        }
    }
    EXPECT_GE(seen, 1);  // BChat at least
}

TEST(HelpViewer, OpensTopicsContextsAndTheContents) {
    HelpViewer help;
    ASSERT_TRUE(help.Load(kHelp));
    struct Case {
        std::function<void()> open;
        const char* title;
    } cases[] = {
        {[&] { help.ShowTopic("h_w_princ"); }, "Fereastra principala"},
        {[&] { help.ShowTopic("H_W_COMP"); }, "Jocul impotriva calculatorului"},
        {[&] { help.ShowContext(103); }, "Jocul impotriva calculatorului"},
        {[&] { help.ShowContext(10); }, "Numele (nick) si chatul"},
        {[&] { help.ShowContents(); }, "Cuprins"},
    };
    for (const Case& c : cases) {
        c.open();
        EXPECT_TRUE(help.isVisible());
        EXPECT_EQ(help.shownTitle(), c.title);
        EXPECT_FALSE(help.shownText().isEmpty());
    }
    help.ShowTopic("h_nu_exista");
    EXPECT_TRUE(help.shownText().contains("h_nu_exista"));
    help.ShowContext(9999);
    EXPECT_TRUE(help.shownText().contains("9999"));
    help.hide();
}

TEST(HelpViewer, AMissingFileIsToldNotFatal) {
    QTemporaryDir dir;
    HelpViewer help;
    EXPECT_FALSE(help.Load(dir.filePath("ajutor.hlp")));
    help.ShowTopic("h_w_princ");
    help.ShowContext(10);
    help.ShowContents();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.shownText().contains("ajutor.hlp"));
    help.hide();
}

TEST(HelpViewer, ShowsTheFileAsPlainText) {
    QTemporaryDir dir;
    QFile f(dir.filePath("ajutor.hlp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("@topic t 5\n@title <b>T</b>\n<img src=x> & <i>text</i>\n");
    f.close();
    HelpViewer help;
    ASSERT_TRUE(help.Load(f.fileName()));
    help.ShowContext(5);
    EXPECT_EQ(help.shownTitle(), "<b>T</b>");
    EXPECT_EQ(help.shownText(), "<img src=x> & <i>text</i>\n");
    help.hide();
}

}  // namespace
}  // namespace korvalis::testing
