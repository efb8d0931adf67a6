// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help file and its viewer: every topic and help context the windows use is
// there, and a missing file or topic is told, not fatal.
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include "ui/help_viewer.h"
#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

// Checks the help parser, the step that turns a topic into HTML, and the viewer, using both short
// inline texts and the real help file of the source tree. ParseHelp yields a list of topics,
// TopicHtml takes one of them with the whole list at hand to resolve its links, and a HelpViewer
// is loaded first and then asked to show topics, with its title and text read back. Tests that
// load kHelp depend on that file's wording, so retitling a topic there means changing the expected
// strings here.
const char* const kHelp = KORVALIS_SOURCE_DIR "/help/ajutor.hlp";

// One input covers the parser's edge cases: a CRLF line end, text before the first @topic
// (dropped), a comment inside a topic, and an @topic with no name.
TEST(ParseHelp, ReadsTopicsTitlesContextsAndSkipsComments) {
    const QList<HelpTopic> t = ParseHelp(
        "# a comment\r\nloose text\n@topic first 10 11\n@title The first\nline one\n"
        "# hidden\nline two\n\n@topic second x 0 12\n@topic\nbody\n");
    // The nameless @topic adds no third entry.
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].name, "first");
    EXPECT_EQ(t[0].title, "The first");
    EXPECT_EQ(t[0].contexts, (QList<int>{10, 11}));
    // The hidden comment leaves no gap, and the blank line before the next @topic is not kept at
    // the end of the text.
    EXPECT_EQ(t[0].text, "line one\nline two\n");
    EXPECT_EQ(t[1].name, "second");
    EXPECT_EQ(t[1].title, "second");           // no title: the name
    EXPECT_EQ(t[1].contexts, QList<int>{12});  // words and 0 are not contexts
    // The line after the nameless @topic still goes to the topic before it, so no text is lost.
    EXPECT_EQ(t[1].text, "body\n");
}

TEST(HelpFile, HasEveryTopicAndContextTheWindowsUse) {
    HelpViewer help;
    ASSERT_TRUE(help.Load(kHelp));
    for (const char* topic : {"h_w_princ", "h_w_csr", "h_w_con", "h_w_comp", "h_w_col", "h_w_lst"})
        EXPECT_TRUE(help.HasTopic(topic)) << topic;
    for (int n : {10,  11,  100, 101, 102, 103, 104, 110, 111, 112, 113, 120,
                  121, 122, 123, 124, 125, 130, 131, 132, 140, 141, 142, 143})
        EXPECT_TRUE(help.HasContext(n)) << n;
    // The contents topic has to stay first in the file.
    EXPECT_EQ(help.topics().first().name, "cuprins");
    for (const HelpTopic& t : help.topics())
        EXPECT_FALSE(t.text.trimmed().isEmpty()) << t.name.toStdString();
}

// Guards the link between code and help text: a context number given to a control without a
// matching number on an @topic line fails here, naming the window and the control.
TEST_F(UiTest, EveryHelpContextSetOnAControlIsInTheFile) {
    HelpViewer help;
    ASSERT_TRUE(help.Load(kHelp));
    const QList<QWidget*> windows = allWindows();
    int seen = 0;
    for (QWidget* win : windows) {
        QList<QWidget*> all = win->findChildren<QWidget*>();
        // findChildren leaves out the window itself, which may carry a context of its own.
        all.prepend(win);
        for (QWidget* w : all) {
            const QVariant v = w->property("helpContext");
            // An invalid QVariant means the property was never set, so controls without a context
            // are passed over.
            if (!v.isValid()) continue;
            ++seen;
            EXPECT_TRUE(help.HasContext(v.toInt()))
                << win->objectName().toStdString() << "." << w->objectName().toStdString() << " "
                << v.toInt();
        }
    }
    EXPECT_GE(seen, 1);  // BChat at least
}

// Topics are found by name whatever the case, or by context number: "H_W_COMP" and 103 lead to the
// same page. The lambdas hold the viewer by reference and run in order on it, so each case also
// replaces the page before.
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
    // An unknown topic or context still gives a page, and that page repeats what was asked for.
    help.ShowTopic("h_nu_exista");
    EXPECT_TRUE(help.shownText().contains("h_nu_exista"));
    help.ShowContext(9999);
    EXPECT_TRUE(help.shownText().contains("9999"));
    help.hide();
}

// The temporary folder is empty, so Load returns false. The three ways of opening help must still
// work afterwards, and the page left showing names the file that was not found.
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
    // Closing flushes the text to disk before the viewer opens the file by name.
    f.close();
    ScriptedHost::SettleAll();
    HelpViewer help;
    ASSERT_TRUE(help.Load(f.fileName()));
    help.ShowContext(5);
    EXPECT_EQ(help.shownTitle(), "<b>T</b>");
    EXPECT_EQ(help.shownText().trimmed(), "<img src=x> & <i>text</i>");
    // toHtml writes literal angle brackets as entities, so a raw "<img" could only come from an
    // element that the document had parsed as markup.
    EXPECT_FALSE(help.browser().document()->toHtml().contains("<img")) << "no markup from the file";
    help.hide();
}

// A link without words of its own takes the target's title, so [[B]] reads "Beta", while [[b|the
// second]] keeps its words. The blank line splits the text into two paragraphs, and the list line
// stays inside the first with its leading spaces.
TEST(TopicHtml, KeepsTheLinesMakesLinksAndEscapesTheRest) {
    const QList<HelpTopic> all = ParseHelp(
        "@topic a\n@title Alfa & co\nsee [[B]] or [[b|the second]], not [[nope]]\n"
        "  - one <x>\n\nnext paragraph\n@topic b\n@title Beta\ntext\n");
    const QString html = TopicHtml(all[0], all);
    EXPECT_TRUE(html.contains("<a href=\"hlp:b\">Beta</a>"));
    EXPECT_TRUE(html.contains("<a href=\"hlp:b\">the second</a>"));
    EXPECT_TRUE(html.contains("not nope")) << "a link to no topic stays as its words";
    EXPECT_TRUE(html.contains("  - one &lt;x&gt;"));
    EXPECT_EQ(html.count("<p "), 2);
}

TEST(HelpFile, EveryLinkNamesATopic) {
    QFile f(kHelp);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<HelpTopic> topics = ParseHelp(QString::fromUtf8(f.readAll()));
    QSet<QString> names;
    for (const HelpTopic& t : topics) names.insert(t.name.toLower());
    int links = 0;
    for (const HelpTopic& t : topics) {
        // Captures the name up to "]" or "|", so [[b|the second]] gives "b". Trimming and lower
        // case then match it against the names collected above.
        const QRegularExpression link(R"(\[\[([^\]|]+))");
        for (auto it = link.globalMatch(t.text); it.hasNext(); ++links) {
            const QString name = it.next().captured(1).trimmed().toLower();
            EXPECT_TRUE(names.contains(name))
                << t.name.toStdString() << " -> " << name.toStdString();
        }
    }
    EXPECT_GE(links, 8) << "the contents page is a list of links";
}

// One viewer is shown directly and the other is only told to show a topic, because either path has
// to create the controls. Asking for the title before that gives an empty string.
TEST(HelpViewer, ItsControlsAreMadeWhenItIsFirstShownOrUsed) {
    HelpViewer shown, used;
    EXPECT_EQ(shown.findChild<QTextBrowser*>(), nullptr);  // not with the first window
    EXPECT_EQ(shown.shownTitle(), QString());
    shown.show();
    EXPECT_NE(shown.findChild<QTextBrowser*>(), nullptr);
    shown.hide();
    ASSERT_TRUE(used.Load(kHelp));
    used.ShowTopic("h_w_comp");
    EXPECT_EQ(used.shownTitle(), "Jocul impotriva calculatorului");
}

TEST(HelpViewer, LinksBackForwardAndFind) {
    HelpViewer help;
    ASSERT_TRUE(help.Load(kHelp));
    help.ShowContents();
    QPushButton* back = help.findChild<QPushButton*>("HelpBack");
    QPushButton* forward = help.findChild<QPushButton*>("HelpForward");
    ASSERT_TRUE(back && forward);
    // The first page has nothing before it in the history.
    EXPECT_FALSE(back->isEnabled());

    // Following a link of the contents page, as a click on it does.
    help.browser().setSource(QUrl("hlp:h_w_comp"), QTextDocument::HtmlResource);
    EXPECT_EQ(help.shownTitle(), "Jocul impotriva calculatorului");
    EXPECT_EQ(help.shownTopic(), "h_w_comp");
    EXPECT_TRUE(back->isEnabled());
    help.ShowContext(10);
    EXPECT_EQ(help.shownTitle(), "Numele (nick) si chatul");

    // The history is now contents, h_w_comp, context 10. Two steps back reach the contents, and
    // one step forward returns to h_w_comp, not to the last page.
    back->click();
    ScriptedHost::SettleAll();
    EXPECT_EQ(help.shownTitle(), "Jocul impotriva calculatorului");
    back->click();
    ScriptedHost::SettleAll();
    EXPECT_EQ(help.shownTitle(), "Cuprins");
    EXPECT_FALSE(back->isEnabled());
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    ScriptedHost::SettleAll();
    EXPECT_EQ(help.shownTitle(), "Jocul impotriva calculatorului");

    // Find searches the page now showing and leaves the match selected; words that are absent give
    // false.
    EXPECT_TRUE(help.Find("Accepta"));
    EXPECT_EQ(help.browser().textCursor().selectedText(), "Accepta");
    EXPECT_FALSE(help.Find("cuvant care nu exista nicaieri"));
    help.hide();
}

TEST(HelpViewer, LinksOfTheContentsPageAreThere) {
    HelpViewer help;
    ASSERT_TRUE(help.Load(kHelp));
    help.ShowContents();
    const QString html = help.browser().document()->toHtml();
    for (const char* name :
         {"pas_cu_pas", "h_w_princ", "h_w_comp", "h_w_csr", "h_w_con", "h_w_lst"})
        EXPECT_TRUE(html.contains(QString("hlp:") + name)) << name;
    help.hide();
}

}  // namespace
}  // namespace korvalis::testing
