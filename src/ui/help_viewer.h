// The program's own help viewer: a top-level window showing one topic of ajutor.hlp
// as plain text, with the list of topics for the contents page.
//
// The file is plain text in a format of our own (described in its first lines):
// "@topic <name> [<context number>...]" starts a topic, "@title <text>" gives its
// title, "#" starts a comment line; every other line is the topic's text.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace korvalis {

struct HelpTopic {
    QString name;
    QString title;
    QList<int> contexts;
    QString text;
};

// Parses the help file's text; topics in file order.
QList<HelpTopic> ParseHelp(const QString& text);

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    ~HelpViewer() override;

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

    bool HasTopic(const QString& name) const;
    bool HasContext(int number) const;
    const QList<HelpTopic>& topics() const { return topics_; }
    // The text now shown, and its title.
    QString shownText() const;
    QString shownTitle() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void EnsureLoaded();
    void Show(int index);
    void ShowMessage(const QString& text);

    QList<HelpTopic> topics_;
    QHash<QString, int> byName_;
    QHash<int, int> byContext_;
    bool loaded_ = false;
    QString path_;
    QListWidget* list_ = nullptr;
    QLabel* title_ = nullptr;
    QPlainTextEdit* view_ = nullptr;
};

}  // namespace korvalis
