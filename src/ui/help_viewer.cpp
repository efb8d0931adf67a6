// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

#include "platform/tr.h"
#include "ui/qt_texts.h"
#include "ui/window_parts.h"

#ifndef KORVALIS_DATA_DIR
// Stands in when the build names no data directory; FindHelpFile looks here after the places
// relative to the program.
#define KORVALIS_DATA_DIR "/usr/local/share/korvalis"
#endif

namespace korvalis {

namespace {
const char* const kHelpFile = "ajutor.hlp";
// The English help: the same topics, names and context numbers.
const char* const kEnglishHelpFile = "help_en.hlp";

// The help file of the language spoken.
const char* HelpFileName() {
    return CurrentLanguage() == Language::English ? kEnglishHelpFile : kHelpFile;
}
// Marks the addresses of topics. TopicUrl writes it, and HelpBrowser and Opened answer to no
// other.
const char* const kScheme = "hlp";

// Gives "hlp:cuprins" for "Cuprins". The name is lowered because byName_ has lower-case keys and
// the browser compares addresses as they are written.
QUrl TopicUrl(const QString& name) {
    QUrl url;
    url.setScheme(QLatin1String(kScheme));
    url.setPath(name.toLower());
    return url;
}

// One line of a topic's text: escaped, with its "[[name]]" links made.
QString LineHtml(const QString& line, const QHash<QString, QString>& titles) {
    // Group 1 is the topic's name and the optional group 2, after a "|", the words to show. The
    // expression is static, so it is compiled once and not for each line.
    static const QRegularExpression link(QStringLiteral(R"(\[\[([^\]|]+)(?:\|([^\]]*))?\]\])"));
    QString out;
    qsizetype pos = 0;
    for (auto it = link.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Text and link words are escaped piece by piece; escaping the finished line would destroy
        // the tags made here.
        out += line.mid(pos, m.capturedStart() - pos).toHtmlEscaped();
        const QString name = m.captured(1).trimmed().toLower();
        // "[[cuprins]]" shows that topic's title and "[[cuprins|inapoi]]" shows "inapoi". A name
        // that no topic has, given without words, shows as it was written.
        const QString words =
            m.captured(2).isEmpty() ? titles.value(name, m.captured(1)) : m.captured(2);
        // A link to an unknown topic becomes plain words, so a click cannot lead to an empty page.
        if (titles.contains(name))
            out += QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(TopicUrl(name).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                            words.toHtmlEscaped());
        else
            out += words.toHtmlEscaped();
        pos = m.capturedEnd();
    }
    return out + line.mid(pos).toHtmlEscaped();
}

// A text browser whose pages come from a function instead of from files. Setting a source,
// following a link and going back or forward ask loadResource() for the page, so each of them has
// its HTML made from the topic on the spot.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QWidget* parent, std::function<QString(const QString&)> page)
        : QTextBrowser(parent), page_(std::move(page)) {}

    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() == QLatin1String(kScheme)) return page_(name.path());
        // Nothing outside the help file is loaded: no pictures, no other files.
        Q_UNUSED(type);
        return QVariant();
    }

private:
    std::function<QString(const QString&)> page_;
};
}  // namespace

// The other topics are needed for their titles alone, which become the words of links that bring
// none. If two names differ only in case, the later title is the one used.
QString TopicHtml(const HelpTopic& topic, const QList<HelpTopic>& all) {
    QHash<QString, QString> titles;
    for (const HelpTopic& t : all) titles.insert(t.name.toLower(), t.title);
    // The file's lines stay as written (its lists and indents are laid out by hand);
    // a blank line starts a new paragraph.
    QString html = QStringLiteral("<html><body>");
    QStringList paragraph;
    // Closes the paragraph gathered so far. With nothing gathered it adds nothing, so several
    // blank lines in a row part two paragraphs just as one does.
    const auto flush = [&] {
        if (paragraph.isEmpty()) return;
        html += QStringLiteral("<p style=\"white-space:pre-wrap\">") +
                paragraph.join(QLatin1Char('\n')) + QStringLiteral("</p>");
        paragraph.clear();
    };
    for (const QString& line : topic.text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            flush();
        else
            paragraph.append(LineHtml(line, titles));
    }
    // The last paragraph need not have a blank line after it.
    flush();
    return html + QStringLiteral("</body></html>");
}

// Reads the help file's format line by line. "@topic" opens a topic, "@title" names the one open,
// a "#" in the first column hides the line, and the rest is text of the open topic. The markers
// count only at the very start of a line, so an indented "#" is text.
QList<HelpTopic> ParseHelp(const QString& text) {
    QList<HelpTopic> topics;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Files with Windows line ends leave a carriage return here after the split at the
        // newline.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1String("@topic"))) {
            // "@topic cuprins 10 20" gives the name "cuprins" and the contexts 10 and 20. The 6 is
            // the length of "@topic", and of "@title" below.
            const QStringList parts = line.mid(6).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.isEmpty()) continue;
            HelpTopic t;
            t.name = parts.first();
            for (int i = 1; i < parts.size(); ++i) {
                bool ok = false;
                const int n = parts[i].toInt(&ok);
                // Words that are not numbers, and numbers below 1, are passed over; ShowForFocus
                // likewise takes only numbers above 0 as a context.
                if (ok && n > 0) t.contexts.append(n);
            }
            topics.append(t);
            continue;
        }
        if (topics.isEmpty()) continue;  // text before the first topic belongs to none
        if (line.startsWith(QLatin1String("@title"))) {
            topics.last().title = line.mid(6).trimmed();
            continue;
        }
        topics.last().text += line + QLatin1Char('\n');
    }
    // Blank lines before the text go and those after it shrink to one line end. A topic without a
    // title takes its name, so that the contents list and the links have words to show.
    for (HelpTopic& t : topics) {
        while (t.text.startsWith(QLatin1Char('\n'))) t.text.remove(0, 1);
        while (t.text.endsWith(QLatin1String("\n\n"))) t.text.chop(1);
        if (t.title.isEmpty()) t.title = t.name;
    }
    return topics;
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(Tr("Ajutor Korvalis"));
    resize(800, 500);
}

// The viewer's controls are made the first time it is shown or used, not with the
// program's first window, which does not need them.
void HelpViewer::Build() {
    // view_ doubles as the mark that the controls exist. Methods that may run before the window
    // was ever shown call Build first, and calling it again costs nothing.
    if (view_) return;
    // Back, Forward, the contents and the find field above; the topics on the left,
    // the page on the right.
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    // The translation's keys hold no "<", quote or line break (lupdate writes them
    // unescaped): those stay outside the translated parts.
    back_ = new QPushButton(QStringLiteral("< ") + Tr("Inapoi"), this);
    back_->setObjectName(QStringLiteral("HelpBack"));
    forward_ = new QPushButton(Tr("Inainte >"), this);
    forward_->setObjectName(QStringLiteral("HelpForward"));
    auto* contents = new QPushButton(Tr("Cuprins"), this);
    contents->setObjectName(QStringLiteral("HelpContents"));
    auto* findLabel = new QLabel(Tr("Cauta:"), this);
    findLabel->setTextFormat(Qt::PlainText);
    find_ = new QLineEdit(this);
    find_->setObjectName(QStringLiteral("HelpFind"));
    find_->setPlaceholderText(Tr("text din pagina (Enter: urmatorul)"));
    find_->setClearButtonEnabled(true);
    findLabel->setBuddy(find_);
    // The buttons are reached with Tab but take no focus on a click, so the keyboard stays with
    // the page, the list or the find field.
    for (QWidget* w : {static_cast<QWidget*>(back_), static_cast<QWidget*>(forward_),
                       static_cast<QWidget*>(contents)})
        w->setFocusPolicy(Qt::TabFocus);
    back_->setAccessibleName(Tr("Inapoi"));
    back_->setAccessibleDescription(Tr("Pagina de ajutor aratata inainte"));
    forward_->setAccessibleName(Tr("Inainte"));
    forward_->setAccessibleDescription(Tr("Pagina de ajutor de dupa cea aratata"));
    find_->setAccessibleName(Tr("Cauta in pagina"));
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(contents);
    bar->addStretch(1);
    bar->addWidget(findLabel);
    bar->addWidget(find_, 1);
    layout->addLayout(bar);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter, 1);
    list_ = new QListWidget(splitter);
    list_->setObjectName(QStringLiteral("HelpTopics"));
    list_->setAccessibleName(Tr("Subiectele ajutorului"));
    auto* page = new QWidget(splitter);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel(page);
    title_->setObjectName(QStringLiteral("HelpTitle"));
    title_->setTextFormat(Qt::PlainText);
    QFont tf = title_->font();
    tf.setBold(true);
    tf.setPixelSize(15);
    title_->setFont(tf);
    // The page is looked up anew at each request, so after another Load the same address gives the
    // new file's text. The value in byName_ is the topic's place in topics_; an unknown name gives
    // an empty page.
    view_ = new HelpBrowser(page, [this](const QString& name) {
        const auto it = byName_.constFind(name.toLower());
        return it == byName_.constEnd() ? QString() : TopicHtml(topics_[*it], topics_);
    });
    view_->setObjectName(QStringLiteral("HelpText"));
    view_->setAccessibleName(Tr("Textul ajutorului"));
    // Addresses of other schemes are not handed to the system's web browser. Links between topics
    // are still followed inside the view.
    view_->setOpenExternalLinks(false);
    QFont vf = view_->font();
    vf.setPixelSize(13);
    view_->setFont(vf);
    pageLayout->addWidget(title_);
    pageLayout->addWidget(view_, 1);
    splitter->addWidget(list_);
    splitter->addWidget(page);
    // The page takes the extra width when the window grows; the list keeps its own.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({210, 570});

    // A topic picked from the contents list opens it.
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Show(list_->row(item)); });
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Show(list_->row(item)); });
    // Following a link or going through the history does not pass through Show, so this signal is
    // what keeps the title and the list in step with the page.
    connect(view_, &QTextBrowser::sourceChanged, this, &HelpViewer::Opened);
    connect(view_, &QTextBrowser::historyChanged, this, &HelpViewer::UpdateButtons);
    connect(back_, &QPushButton::clicked, this, &HelpViewer::Back);
    connect(forward_, &QPushButton::clicked, this, &HelpViewer::Forward);
    connect(contents, &QPushButton::clicked, this, &HelpViewer::ShowContents);
    // The signal does not say which keys were held, so Shift is asked for here: Enter finds the
    // next place, Shift+Enter the one before.
    connect(find_, &QLineEdit::returnPressed, this, [this] {
        Find(find_->text(), QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
    });
    // Typing takes away the red that a failed search left. textEdited speaks for the user's
    // typing, not for text set by the program.
    connect(find_, &QLineEdit::textEdited, this, [this] { find_->setStyleSheet(QString()); });
    // Sets the buttons for the empty history at the start, before any historyChanged has come.
    UpdateButtons();
}

HelpViewer::~HelpViewer() = default;

// show() and hide() both come through here, so the controls are there however the window is shown;
// hiding a viewer that was never used builds nothing.
void HelpViewer::setVisible(bool visible) {
    if (visible) Build();
    QWidget::setVisible(visible);
}

// Builds first, so the reference is good even before the viewer was shown.
QTextBrowser& HelpViewer::browser() {
    Build();
    return *view_;
}

void HelpViewer::keyPressEvent(QKeyEvent* e) {
    // Escape closes the viewer, as it closes the program's other windows.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Hidden, not destroyed: the page and its history are there when the viewer opens again.
        hide();
        return;
    }
    // The browser's own keys: Alt+Left and Alt+Right go back and forward, Ctrl+F finds.
    if (e->modifiers() == Qt::AltModifier && e->key() == Qt::Key_Left) return Back();
    if (e->modifiers() == Qt::AltModifier && e->key() == Qt::Key_Right) return Forward();
    if (e->matches(QKeySequence::Find)) {
        // The old search text is selected, so typing replaces it.
        find_->setFocus();
        find_->selectAll();
        return;
    }
    if (e->matches(QKeySequence::FindNext)) {
        Find(find_->text());
        return;
    }
    QWidget::keyPressEvent(e);
}

void HelpViewer::Back() {
    Build();
    view_->backward();
}

void HelpViewer::Forward() {
    Build();
    view_->forward();
}

// Searches from the page's cursor, which a match moves to the place found, so repeated calls walk
// from match to match. Empty text returns false and leaves the field's colour as it was.
bool HelpViewer::Find(const QString& text, bool backward) {
    Build();
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = view_->find(text, flags);
    if (!found) {
        // Round again from the other end of the page.
        QTextCursor c = view_->textCursor();
        // After the last match a forward search fails, the cursor goes to the start and the second
        // search finds the first match again. Only if this one fails too is the text absent from
        // the page.
        c.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        view_->setTextCursor(c);
        found = view_->find(text, flags);
    }
    find_->setStyleSheet(found ? QString() : QStringLiteral("QLineEdit { background: #ffd0d0; }"));
    find_->setToolTip(found ? QString() : Tr("Textul nu a fost gasit in aceasta pagina."));
    return found;
}

// Brings the title, the list and shownTopic_ in line with the page at this address. It runs from
// the browser's sourceChanged and from Show; addresses that are not topics change nothing.
void HelpViewer::Opened(const QUrl& url) {
    const auto it = byName_.constFind(url.path().toLower());
    if (url.scheme() != QLatin1String(kScheme) || it == byName_.constEnd()) return;
    shownTopic_ = topics_[*it].name;
    title_->setText(topics_[*it].title);
    // The row is moved by the program here and not picked by the user, so the list's signals are
    // held back while it moves.
    const QSignalBlocker quiet(list_);
    // Load adds the titles in the order of topics_, so a row and a topic share one index. Sorting
    // the list would break this, and the clicks above with it.
    list_->setCurrentRow(*it);
}

void HelpViewer::UpdateButtons() {
    back_->setEnabled(view_->isBackwardAvailable());
    forward_->setEnabled(view_->isForwardAvailable());
}

QString HelpViewer::FindHelpFile() { return FindHelpFile(QCoreApplication::applicationDirPath()); }

// Takes the first file that exists. In English the three places are tried for the English file
// before any is tried for the Romanian; in Romanian both names are the same and the second round
// merely repeats the first.
QString HelpViewer::FindHelpFile(const QString& programDir) {
    const QDir dir(programDir);
    // The language's own file first, in each place; then the Romanian one.
    QStringList places;
    for (const char* name : {HelpFileName(), kHelpFile}) {
        // The places in order: beside the program, the data directory reckoned from the program's
        // own, and the fixed data directory.
        places << dir.filePath(QLatin1String(name))
               << QDir(dir.filePath(QStringLiteral(KORVALIS_DATA_DIR_FROM_BIN)))
                      .filePath(QLatin1String(name))
               << QDir(QStringLiteral(KORVALIS_DATA_DIR)).filePath(QLatin1String(name));
    }
    for (const QString& p : places)
        if (QFileInfo(p).isFile()) return QFileInfo(p).absoluteFilePath();
    // Empty when no place has the file; Load then shows its message.
    return QString();
}

bool HelpViewer::Load(const QString& path) {
    Build();
    // Set before the file is opened, so EnsureLoaded does not search again after a failure; a
    // direct call of Load still tries anew.
    loaded_ = true;
    path_ = path;
    // The old file's topics, indexes and history go before the new file is tried, so a failed load
    // leaves no topics and Ready answers false.
    topics_.clear();
    byName_.clear();
    byContext_.clear();
    list_->clear();
    view_->clearHistory();
    shownTopic_.clear();
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        ShowMessage(Tr("Fisierul de ajutor %1 nu a fost gasit.")
                        .arg(QLatin1Char('"') + QLatin1String(HelpFileName()) + QLatin1Char('"')) +
                    QStringLiteral("\n\n") +
                    Tr("Cautat langa program si in %1.").arg(QStringLiteral(KORVALIS_DATA_DIR)));
        return false;
    }
    // The help is small; a larger file is not ours and is read only in part.
    topics_ = ParseHelp(QString::fromUtf8(f.read(1 << 20)));
    for (int i = 0; i < topics_.size(); ++i) {
        byName_.insert(topics_[i].name.toLower(), i);
        for (int n : topics_[i].contexts) byContext_.insert(n, i);
        list_->addItem(topics_[i].title);
    }
    return true;
}

void HelpViewer::EnsureLoaded() {
    if (!loaded_) Load(FindHelpFile());
}

// Looks only in what is already loaded and does not load the file itself, so before the first Load
// the answer is no. The same holds for HasContext.
bool HelpViewer::HasTopic(const QString& name) const { return byName_.contains(name.toLower()); }

bool HelpViewer::HasContext(int number) const { return byContext_.contains(number); }

// Before Build there is no view to ask, and the text is empty; the title below does the same.
QString HelpViewer::shownText() const { return view_ ? view_->toPlainText() : QString(); }

QString HelpViewer::shownTitle() const { return title_ ? title_->text() : QString(); }

void HelpViewer::Present() {
    // Placed only when it is about to appear; a viewer already open stays where the user moved it.
    if (owner_ && !isVisible()) {
        // The native window must exist before it can be tied to the owner's, and that has to
        // happen before show().
        if (!windowHandle()) create();
        QWindow* own = windowHandle();
        QWindow* main = owner_->window()->windowHandle();
        if (own && main) own->setTransientParent(main);
        PlaceOverCentre(this, owner_->window(), Centred::WholeFrame);
    }
    show();
    // An open viewer may lie behind other windows, where show() alone changes nothing.
    raise();
}

// Puts a plain message in place of a page. It uses the controls without building them: Load calls
// Build itself, and ShowTopic and ShowContext come here after Ready has.
void HelpViewer::ShowMessage(const QString& text) {
    // With no topic name kept, the test in Show fails for whichever topic comes next, so it is set
    // as a new source and not reloaded.
    shownTopic_.clear();
    title_->setText(Tr("Ajutor"));
    view_->setPlainText(text);
    Present();
}

// The one way in for the list, ShowTopic, ShowContext and ShowContents: it loads the page, sets
// the title and list, then brings the window forward. An index outside topics_ does nothing.
void HelpViewer::Show(int index) {
    if (index < 0 || index >= topics_.size()) return;
    const QUrl url = TopicUrl(topics_[index].name);
    if (view_->source() == url && shownTopic_ == topics_[index].name)
        view_->reload();
    else
        view_->setSource(url, QTextDocument::HtmlResource);
    // Called directly as well, so the title and the list are right whether or not the browser
    // reported a change; a second run sets the same values.
    Opened(url);
    Present();
}

// The gate before any topic is shown: it builds the controls, loads the file on first use and
// tells whether there are topics. On false the caller stops, and the window is already in front
// with what it has to say.
bool HelpViewer::Ready() {
    Build();
    EnsureLoaded();
    if (!topics_.isEmpty()) return true;
    // No help file: the viewer shows what it could not load.
    Present();
    return false;
}

void HelpViewer::ShowTopic(const QString& name) {
    if (!Ready()) return;
    auto it = byName_.constFind(name.toLower());
    if (it == byName_.constEnd()) {
        ShowMessage(Tr("Subiectul %1 nu exista in fisierul de ajutor.")
                        .arg(QLatin1Char('"') + name + QLatin1Char('"')));
        return;
    }
    Show(*it);
}

void HelpViewer::ShowContext(int number) {
    if (!Ready()) return;
    auto it = byContext_.constFind(number);
    if (it == byContext_.constEnd()) {
        ShowMessage(Tr("Nu exista ajutor pentru contextul %1.").arg(number));
        return;
    }
    Show(*it);
}

void HelpViewer::ShowContents() {
    if (!Ready()) return;
    // Without a topic of this name the first one serves; Ready has made sure that there is one.
    const int contents = byName_.value(QStringLiteral("cuprins"), 0);
    Show(contents);
    // The keyboard goes to the list, so the arrow keys can choose a topic at once.
    list_->setFocus();
}

// Help for the place the user is in: from the widget with the focus upwards, the first
// "helpContext" above 0 decides, so a field's own number goes before that of the panel around it.
// Without a focus or a number the contents are shown.
void HelpViewer::ShowForFocus() {
    Build();
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        const QVariant v = w->property("helpContext");
        if (v.isValid() && v.toInt() > 0) {
            ShowContext(v.toInt());
            return;
        }
        // The window's own number has been tried by now; the window that owns it is not asked.
        if (w->isWindow()) break;
    }
    ShowContents();
}

}  // namespace korvalis
