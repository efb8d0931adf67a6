// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own help viewer: a top-level window showing the topics of ajutor.hlp
// as pages of a text browser, with links between them, Back and Forward, a find field,
// and the list of topics beside them.
//
// The file is plain text in a format of our own (described in its first lines):
// "@topic <name> [<context number>...]" starts a topic, "@title <text>" gives its
// title, "#" starts a comment line; every other line is the topic's text, in which
// "[[name]]" (or "[[name|words]]") links to another topic. Qt's help engine needs a
// compiled collection and its own viewer; one small text file that the players can
// read as it is suits a help of this size better.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace korvalis {

struct HelpTopic {
    QString name;
    QString title;
    QList<int> contexts;
    QString text;
};

// Parses the help file's text; topics in file order.
QList<HelpTopic> ParseHelp(const QString& text);

// A topic's page as HTML: its text escaped (nothing in the file is markup), paragraphs
// at blank lines, list items ("- ", "1. ") on lines of their own, "[[name]]" links to
// the topics given by name (lower case) and title; a link to an unknown topic stays
// as its words.
QString TopicHtml(const HelpTopic& topic, const QList<HelpTopic>& all);

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    ~HelpViewer() override;

    // The window the help opens over: each time it comes into view it is centred over
    // that window and kept above it (transient for it).
    void SetOwner(QWidget* owner) { owner_ = owner; }

    // Where the help file is looked for: beside the program, then in the data folder
    // of the prefix the program was installed into (found from where it runs), then in
    // the configured data folder. Empty when it is in none.
    static QString FindHelpFile();
    static QString FindHelpFile(const QString& programDir);
    // Loads a help file; false (and a message in the viewer) when it cannot be read.
    bool Load(const QString& path);

    void ShowTopic(const QString& name);
    void ShowContext(int number);
    void ShowContents();
    // Back and Forward through the pages shown, as the buttons do.
    void Back();
    void Forward();
    // Finds the text in the page shown, after the selection (before it when backward),
    // going round at the end; false, and the field marked, when it is not there.
    bool Find(const QString& text, bool backward = false);
    // The help of the focused control, or of the nearest of its parents in its window
    // that has a help context; the contents when none has.
    void ShowForFocus();

    bool HasTopic(const QString& name) const;
    bool HasContext(int number) const;
    const QList<HelpTopic>& topics() const { return topics_; }
    // The text now shown, its title, and the topic's name (empty for a message).
    QString shownText() const;
    QString shownTitle() const;
    QString shownTopic() const { return shownTopic_; }
    QTextBrowser& browser();
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Build();
    void EnsureLoaded();
    // Built and loaded; false (and the viewer shown with its message) without topics.
    bool Ready();
    void Show(int index);
    void ShowMessage(const QString& text);
    // Shows the viewer over its owner (placed there if it was out of view) and raises it.
    void Present();
    // The page the browser has just opened, by its address.
    void Opened(const QUrl& url);
    void UpdateButtons();

    QList<HelpTopic> topics_;
    QHash<QString, int> byName_;
    QHash<int, int> byContext_;
    bool loaded_ = false;
    QString path_;
    QListWidget* list_ = nullptr;
    QLabel* title_ = nullptr;
    QTextBrowser* view_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QLineEdit* find_ = nullptr;
    QString shownTopic_;
    QWidget* owner_ = nullptr;
};

}  // namespace korvalis
