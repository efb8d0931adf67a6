// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the program speaks: the system's when none is chosen, the one chosen in
// the menu from the next start (kept in the settings file, never in the options file),
// and the translations each installs, the program's and Qt's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "board/shapes.h"
#include "match/match.h"
#include "platform/resources.h"
#include "platform/tr.h"
#include "records/settings.h"
#include "sound/sound.h"
#include "support/recording_wave_player.h"
#include "support/scripted_host.h"
#include "ui/computer_dialog.h"
#include "ui/help_viewer.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/qt_texts.h"

namespace korvalis::testing {
namespace {

// Sets the locale variables of a case and puts back those of the run afterwards.
class LocaleVariables {
public:
    LocaleVariables() {
        for (const char* v : kNames) saved_.append(qgetenv(v));
    }
    ~LocaleVariables() {
        for (int i = 0; i < 4; ++i) Put(kNames[i], saved_[i]);
    }
    void Set(const char* language, const char* all, const char* messages, const char* lang) {
        const char* values[] = {language, all, messages, lang};
        for (int i = 0; i < 4; ++i) Put(kNames[i], values[i]);
    }

private:
    static void Put(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QList<QByteArray> saved_;
};

TEST(Language, TheSystemsLanguage) {
    struct Case {
        const char *language, *all, *messages, *lang;
        Language want;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, Language::Romanian},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", Language::English},
        {nullptr, nullptr, nullptr, "ro_RO.UTF-8", Language::Romanian},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", Language::Romanian},
        {nullptr, nullptr, nullptr, "C.UTF-8", Language::Romanian},
        {"en_US:en", nullptr, nullptr, "ro_RO.UTF-8", Language::English},
        {"de:ro:en", nullptr, nullptr, "en_US.UTF-8", Language::Romanian},
        {"fr", nullptr, nullptr, "en_US.UTF-8", Language::English},
        {nullptr, "en_IE.UTF-8", nullptr, "ro_RO.UTF-8", Language::English},
        {nullptr, nullptr, "ro_RO.UTF-8", "en_US.UTF-8", Language::Romanian},
    };
    LocaleVariables variables;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.lang ? c.lang : "-"));
        variables.Set(c.language, c.all, c.messages, c.lang);
        EXPECT_EQ(SystemLanguage(), c.want);
    }
    variables.Set(nullptr, nullptr, nullptr, "en_US.UTF-8");
    EXPECT_EQ(LanguageOf(QStringLiteral("ro")), Language::Romanian);
    EXPECT_EQ(LanguageOf(QStringLiteral("en")), Language::English);
    EXPECT_EQ(LanguageOf(QString()), Language::English);
    EXPECT_EQ(LanguageOf(QStringLiteral("xx")), Language::English);
}

// Each language's translations: the program's texts and Qt's own, and Romanian again
// is the written text byte for byte.
TEST(Language, EachInstallsItsTranslations) {
    SetLanguage(Language::English);
    ASSERT_TRUE(InstallQtTexts());
    EXPECT_EQ(Tr("Incepe"), "Start");
    EXPECT_EQ(Tr("&Lista Jocuri"), "&Games List");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    SetLanguage(Language::Romanian);
    ASSERT_TRUE(InstallQtTexts());
    EXPECT_EQ(Tr("Incepe"), "Incepe");
    EXPECT_EQ(Tr("Impotriva Calc&ulatorului"), "Impotriva Calc&ulatorului");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Renunta");
}

// The menu's choice goes to the settings file at once and is told to apply from the
// next start; the options file is not written.
TEST(Language, TheMenusChoiceIsKeptForTheNextStart) {
    const QString previous = QDir::currentPath();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    {
        ScriptedHost host;
        RecordingWavePlayer player;
        Program program(host, player);
        program.start();
        QAction* en = program.main().action(QStringLiteral("MLimbaEn"));
        QAction* ro = program.main().action(QStringLiteral("MLimbaRo"));
        ASSERT_NE(en, nullptr);
        ASSERT_NE(ro, nullptr);
        EXPECT_TRUE(ro->isChecked());
        en->trigger();
        EXPECT_TRUE(en->isChecked());
        EXPECT_FALSE(ro->isChecked());
        EXPECT_EQ(Settings(QDir::current()).Text(setting::Language), "en");
        ASSERT_EQ(host.asked.size(), 1u);
        EXPECT_EQ(host.asked[0].text,
                  "Limba aleasa se va folosi de la urmatoarea pornire a programului.");
        // Back to the language of this run: nothing to tell.
        ro->trigger();
        EXPECT_EQ(Settings(QDir::current()).Text(setting::Language), "ro");
        EXPECT_EQ(host.asked.size(), 1u);
        EXPECT_EQ(CurrentLanguage(), Language::Romanian);
    }
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("Brevo.opt"))));
    QDir::setCurrent(previous);
}

// The help of the language spoken: the English file when there is one, else the
// Romanian; in Romanian always the Romanian.
TEST(Language, TheHelpFileOfTheLanguage) {
    QTemporaryDir dir;
    auto touch = [&](const char* name) {
        QFile f(QDir(dir.path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("@topic cuprins\n");
    };
    touch("ajutor.hlp");
    SetLanguage(Language::English);
    EXPECT_TRUE(HelpViewer::FindHelpFile(dir.path()).endsWith("/ajutor.hlp"));
    touch("help_en.hlp");
    EXPECT_TRUE(HelpViewer::FindHelpFile(dir.path()).endsWith("/help_en.hlp"));
    SetLanguage(Language::Romanian);
    EXPECT_TRUE(HelpViewer::FindHelpFile(dir.path()).endsWith("/ajutor.hlp"));
}

// The names are the same in both languages, as they cross the wire and are stored in
// the games list: a player who types none is "Om", the computer "Calculator".
TEST(Language, TheNamesStayInEnglish) {
    const QString previous = QDir::currentPath();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    SetLanguage(Language::English);
    {
        ScriptedHost host;
        RecordingWavePlayer player;
        Program program(host, player);
        program.start();
        program.main().MCalculatorClick();
        EXPECT_EQ(program.calcf().BAcc->text(), "Accept");
        program.calcf().BAcc->click();
        ASSERT_TRUE(program.match().State().VsComputer);
        EXPECT_EQ(program.match().State().OwnNick, "Om");
        EXPECT_EQ(program.match().State().PeerNick, "Calculator");
        EXPECT_EQ(program.main().GLoc->title(), "<Om> : No Aircraft");
    }
    SetLanguage(Language::Romanian);
    ASSERT_TRUE(InstallQtTexts());
    QDir::setCurrent(previous);
}

// The commentary in each language: the same words, from the language's recordings,
// every one of them embedded.
TEST(Language, TheCommentarySpeaksTheLanguage) {
    for (const Language language : {Language::Romanian, Language::English}) {
        SCOPED_TRACE(language == Language::English ? "English" : "Romanian");
        SetLanguage(language);
        ScriptedHost host;
        RecordingWavePlayer player;
        {
            Program program(host, player);
            EXPECT_EQ(program.sound().EnglishWords, language == Language::English);
        }
        SetLanguage(Language::Romanian);
        ASSERT_TRUE(InstallQtTexts());
        Sound sound(player);
        sound.EnglishWords = language == Language::English;
        sound.CommentaryOn = true;
        player.clear();
        sound.SayShot(MakeCell(3, 10),
                      Shot::TheirCockpit);  // the opponent's bomb on C10: shot down
        const QString prefix = language == Language::English ? "en#" : "#";
        QStringList names;
        for (const auto& r : player.requests) names << r.name;
        EXPECT_EQ(names,
                  QStringList({prefix + "220", prefix + "233", prefix + "250", prefix + "223"}));
        // Every word of the commentary has its recording.
        for (int cue : {220, 221, 222, 223, 224}) {
            EXPECT_TRUE(LoadResource("wave", prefix + QString::number(cue))) << cue;
        }
        for (int cue = 231; cue <= 250; ++cue) {
            EXPECT_TRUE(LoadResource("wave", prefix + QString::number(cue))) << cue;
        }
    }
}

}  // namespace
}  // namespace korvalis::testing
