#include "ui/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#ifndef KORVALIS_DATA_DIR
#define KORVALIS_DATA_DIR "/usr/local/share/korvalis"
#endif

namespace korvalis {

namespace {
const char* const kHelpFile = "ajutor.hlp";
}  // namespace

QList<HelpTopic> ParseHelp(const QString& text) {
    QList<HelpTopic> topics;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1String("@topic"))) {
            const QStringList parts = line.mid(6).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.isEmpty()) continue;
            HelpTopic t;
            t.name = parts.first();
            for (int i = 1; i < parts.size(); ++i) {
                bool ok = false;
                const int n = parts[i].toInt(&ok);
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
    for (HelpTopic& t : topics) {
        while (t.text.startsWith(QLatin1Char('\n'))) t.text.remove(0, 1);
        while (t.text.endsWith(QLatin1String("\n\n"))) t.text.chop(1);
        if (t.title.isEmpty()) t.title = t.name;
    }
    return topics;
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Ajutor Korvalis"));
    resize(800, 500);

    // The topics on the left, the chosen one on the right.
    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter);
    list_ = new QListWidget(splitter);
    list_->setObjectName(QStringLiteral("HelpTopics"));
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
    view_ = new QPlainTextEdit(page);
    view_->setObjectName(QStringLiteral("HelpText"));
    view_->setReadOnly(true);
    QFont vf = view_->font();
    vf.setPixelSize(13);
    view_->setFont(vf);
    pageLayout->addWidget(title_);
    pageLayout->addWidget(view_, 1);
    splitter->addWidget(list_);
    splitter->addWidget(page);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({210, 570});

    // A topic picked from the contents list opens it.
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        Show(list_->row(item));
    });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        Show(list_->row(item));
    });
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::keyPressEvent(QKeyEvent* e) {
    // Escape closes the viewer, as it closes the program's other windows.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QWidget::keyPressEvent(e);
}

QString HelpViewer::FindHelpFile() {
    return FindHelpFile(QCoreApplication::applicationDirPath());
}

QString HelpViewer::FindHelpFile(const QString& programDir) {
    const QDir dir(programDir);
    const QStringList places{
        dir.filePath(QLatin1String(kHelpFile)),
        QDir(dir.filePath(QStringLiteral(KORVALIS_DATA_DIR_FROM_BIN))).filePath(QLatin1String(kHelpFile)),
        QDir(QStringLiteral(KORVALIS_DATA_DIR)).filePath(QLatin1String(kHelpFile)),
    };
    for (const QString& p : places)
        if (QFileInfo(p).isFile()) return QFileInfo(p).absoluteFilePath();
    return QString();
}

bool HelpViewer::Load(const QString& path) {
    loaded_ = true;
    path_ = path;
    topics_.clear();
    byName_.clear();
    byContext_.clear();
    list_->clear();
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        ShowMessage(QStringLiteral("Fisierul de ajutor \"%1\" nu a fost gasit.\n\n"
                                   "Cautat langa program si in %2.")
                        .arg(QLatin1String(kHelpFile), QStringLiteral(KORVALIS_DATA_DIR)));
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

bool HelpViewer::HasTopic(const QString& name) const { return byName_.contains(name.toLower()); }

bool HelpViewer::HasContext(int number) const { return byContext_.contains(number); }

QString HelpViewer::shownText() const { return view_->toPlainText(); }

QString HelpViewer::shownTitle() const { return title_->text(); }

void HelpViewer::ShowMessage(const QString& text) {
    title_->setText(QStringLiteral("Ajutor"));
    view_->setPlainText(text);
    show();
    raise();
}

void HelpViewer::Show(int index) {
    if (index < 0 || index >= topics_.size()) return;
    title_->setText(topics_[index].title);
    view_->setPlainText(topics_[index].text);
    list_->setCurrentRow(index);
    show();
    raise();
}

void HelpViewer::ShowTopic(const QString& name) {
    EnsureLoaded();
    if (topics_.isEmpty()) {
        show();
        raise();
        return;
    }
    auto it = byName_.constFind(name.toLower());
    if (it == byName_.constEnd()) {
        ShowMessage(QStringLiteral("Subiectul \"%1\" nu exista in fisierul de ajutor.").arg(name));
        return;
    }
    Show(*it);
}

void HelpViewer::ShowContext(int number) {
    EnsureLoaded();
    if (topics_.isEmpty()) {
        show();
        raise();
        return;
    }
    auto it = byContext_.constFind(number);
    if (it == byContext_.constEnd()) {
        ShowMessage(QStringLiteral("Nu exista ajutor pentru contextul %1.").arg(number));
        return;
    }
    Show(*it);
}

void HelpViewer::ShowContents() {
    EnsureLoaded();
    if (topics_.isEmpty()) {
        show();
        raise();
        return;
    }
    const int contents = byName_.value(QStringLiteral("cuprins"), 0);
    Show(contents);
    list_->setFocus();
}

}  // namespace korvalis
