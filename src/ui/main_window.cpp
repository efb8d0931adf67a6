// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>

#include "display/display.h"
#include "match/match.h"
#include "net/protocol.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/tr.h"
#include "records/settings.h"
#include "sound/cues.h"
#include "sound/sound.h"
#include "ui/board_view.h"
#include "ui/help_viewer.h"
#include "ui/options_menu.h"
#include "ui/qt_texts.h"
#include "ui/scaling.h"
#include "ui/secondary_window.h"
#include "ui/window_caption.h"
#include "ui/window_parts.h"

namespace korvalis {

namespace {

constexpr int kClientWidth = 490;
constexpr int kClientHeight = 279;
const char* const kShowChat = QT_TRID_NOOP("Arata Chatul");
const char* const kHideChat = QT_TRID_NOOP("Ascunde Chatul");

// The program's font: "MS Sans Serif" 8 points is not on Linux; Liberation Sans at
// 11 pixels is the same size on a 96 dots-per-inch screen.
QFont ProgramFont() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    return f;
}

// A network match from its connection on; a game against the computer until it ends.
bool GameRuns(const MatchState& s) {
    return s.Connected() ||
           (s.VsComputer && (s.phase == Phase::Placing || s.phase == Phase::Battle));
}

// Cut, copy, paste, select all and undo in a text field of this program (a read-only
// one copies and selects).
bool IsEditingKey(QObject* watched, const QKeyEvent& k) {
    const bool field = qobject_cast<QLineEdit*>(watched) ||
                       qobject_cast<QPlainTextEdit*>(watched) || qobject_cast<QTextEdit*>(watched);
    if (!field) return false;
    for (QKeySequence::StandardKey key :
         {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo})
        if (k.matches(key)) return true;
    return false;
}

}  // namespace

MainWindow::MainWindow(Host& host, Sound& sound, Display& display, HelpViewer& help,
                       Settings& settings, const QDir& dataFolder, QWidget* parent)
    : QMainWindow(parent),
      host_(host),
      sound_(sound),
      display_(display),
      help_(help),
      settings_(settings),
      dataFolder_(dataFolder) {
    if (QApplication::font().family() != ProgramFont().family() ||
        QApplication::font().pixelSize() != 11)
        QApplication::setFont(ProgramFont());
    setObjectName(QStringLiteral("Mainf"));
    setWindowTitle(QStringLiteral("Korvalis"));
    // Single border, system menu and minimise only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(ProgramFont());
    if (auto bytes = LoadResource(QStringLiteral("bitmap"), QStringLiteral("MAINICON"))) {
        QPixmap icon;
        if (icon.loadFromData(*bytes)) setWindowIcon(QIcon(icon));
    }

    targetCursor_ = QCursor(QPixmap::fromImage(display_.TargetCursorImage()), 9, 9);

    // The match sets captions of the controls when it is made, so they come first.
    BuildControls();
    BuildMenu();
    SetClientHeight(kClientHeight);

    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    FormDestroy();
    // The controls go before the display whose images the board views show.
    delete takeCentralWidget();
    GLoc = GAdv = GBChat = nullptr;
    ILoc = IAdv = nullptr;
    Binc = BDelU = BChat = BBomb = BDel = BCont = BRen = nullptr;
    MChat = nullptr;
    EChat = nullptr;
    display_.ownImage.changed = nullptr;
    display_.enemyImage.changed = nullptr;
}

void MainWindow::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("MainfClient"));
    setCentralWidget(client);

    GLoc = MakeGroup(client, "GLoc", QString(), {8, 8, 233, 241});
    GLoc->setEnabled(false);
    ILoc = new BoardView(display_.ownImage, GLoc);
    ILoc->setObjectName(QStringLiteral("ILoc"));
    ILoc->setGeometry(5, 13, 220, 220);
    ILoc->QWidget::setCursor(Qt::PointingHandCursor);

    GAdv = MakeGroup(client, "GAdv", QString(), {248, 8, 233, 241});
    GAdv->setEnabled(false);
    IAdv = new BoardView(display_.enemyImage, GAdv);
    IAdv->setObjectName(QStringLiteral("IAdv"));
    IAdv->setGeometry(5, 13, 220, 220);
    IAdv->QWidget::setCursor(Qt::ForbiddenCursor);
    // A double left click paints one guess, not a guess and its removal.
    IAdv->doubleClickOnce = Qt::LeftButton;

    Binc = MakeButton(client, "Binc", Tr("Incepe"), {24, 256, 57, 17});
    Binc->setEnabled(false);
    BDelU = MakeButton(client, "BDelU", Tr("Serge Ultimul"), {88, 256, 81, 17});
    BDelU->setEnabled(false);

    GBChat = MakeGroup(client, "GBChat", Tr("Portiune pentru Chat"), {8, 280, 473, 125});
    MChat = new QPlainTextEdit(GBChat);
    MChat->setObjectName(QStringLiteral("MChat"));
    MChat->setGeometry(8, 16, 457, 73);
    MChat->setReadOnly(true);
    // The newest lines only: a flood of chat must not fill the memory.
    MChat->setMaximumBlockCount(Match::kChatLinesKept);
    MChat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MChat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EChat = MakeEdit(GBChat, "EChat", {8, 96, 457, 21});
    EChat->setMaxLength(255);
    // Out of view the panel takes no focus: not a Tab stop, no typing into it.
    GBChat->hide();

    BChat = MakeButton(client, "BChat", Tr(kShowChat), {200, 256, 89, 17}, 10);
    BBomb = MakeButton(client, "BBomb", Tr("Bombardeaza"), {320, 256, 89, 17});
    BBomb->setEnabled(false);
    BDel = MakeButton(client, "BDel", Tr("Sterge"), {416, 256, 49, 17});
    BDel->setEnabled(false);
    BCont = MakeButton(client, "BCont", Tr("Continua"), {320, 256, 73, 17});
    BCont->hide();
    BRen = MakeButton(client, "BRen", Tr("Renunta"), {400, 256, 67, 17});
    BRen->hide();

    // Each board comes after the buttons of its group.
    const QList<QWidget*> order{GLoc,  GAdv,  Binc,  BDelU, ILoc, GBChat, MChat,
                                EChat, BChat, BBomb, BDel,  IAdv, BCont,  BRen};
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

    // The board images: pixel positions go to the match as they are.
    ILoc->onMove = [this](int x, int y) { match_->HoverOwnBoard(x, y); };
    ILoc->onClick = [this] { match_->PlaceAtHover(); };
    ILoc->onRelease = [this](bool right, int x, int y) { match_->TurnPlane(right, x, y); };
    IAdv->onMove = [this](int x, int y) { match_->AimAt(x, y); };
    IAdv->onClick = [this] { match_->PickAim(); };
    IAdv->onPress = [this](bool right, int x, int y) { match_->MarkOrDisarm(right, x, y); };
    // A bomb changes the turn and the pictures, not always a control.
    ILoc->onImageChanged = [this] { UpdateStateCaption(); };
    IAdv->onImageChanged = [this] { UpdateStateCaption(); };
    ILoc->describeCell = [this](CellPos c) {
        return match_ ? OwnCellReport(match_->State().OwnBoard, c) : QString();
    };
    IAdv->describeCell = [this](CellPos c) {
        return match_ ? EnemyCellReport(match_->State().EnemyView, c) : QString();
    };

    connect(Binc, &QPushButton::clicked, this, [this] { match_->Commit(); });
    connect(BDelU, &QPushButton::clicked, this, [this] { match_->TakeBackPlane(); });
    connect(BBomb, &QPushButton::clicked, this, [this] { match_->ArmBomb(); });
    connect(BDel, &QPushButton::clicked, this, [this] { match_->ClearMarks(); });
    connect(BCont, &QPushButton::clicked, this, [this] { match_->ChooseContinue(); });
    connect(BRen, &QPushButton::clicked, this, [this] { match_->ChooseGiveUp(); });
    connect(BChat, &QPushButton::clicked, this, [this] { BChatClick(); });
    connect(EChat, &QLineEdit::textChanged, this, [this] { EChatChange(); });
}

void MainWindow::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainfMenu"));
    // The menu keeps the program's normal font when the window is enlarged.
    bar->setFont(ProgramFont());

    auto item = [this](QMenu* menu, const char* name, const QString& text, const char* keys,
                       void (MainWindow::*handler)()) {
        auto* a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        if (keys) a->setShortcut(QKeySequence(QLatin1String(keys)));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, a, handler] {
            // A check item's handler inverts the check mark itself: undo Qt's own toggle.
            if (a->isCheckable()) a->setChecked(!a->isChecked());
            // Chosen from its menu: the menu has just closed, and its cue comes before
            // the command's own, which it would otherwise cut off.
            if (closeCheckPending_) {
                closeCheckPending_ = false;
                MenuSelect();
            }
            (this->*handler)();
        });
        actions_.insert(a->objectName(), a);
        addAction(a);  // the shortcut works wherever the focus is in the window
        return a;
    };
    auto menu = [this, bar](QMenu* parentMenu, const char* name, const QString& text) {
        QMenu* m = parentMenu ? parentMenu->addMenu(text) : bar->addMenu(text);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        actions_.insert(m->objectName(), m->menuAction());
        connect(m, &QMenu::hovered, this, [this](QAction* a) { Highlighted(a); });
        if (!parentMenu) {
            // A menu of the bar opened by its Alt key or by the program highlights
            // its entry on the bar.
            connect(m, &QMenu::aboutToShow, this, [this, m] { Highlighted(m->menuAction()); });
        }
        connect(m, &QMenu::aboutToHide, this, [this, m] {
            // Closing the menu counts as a change of the highlighted entry.
            if (m->parent() == menuBar()) {
                lastHighlighted_ = nullptr;
                // Moving on to the next menu of the bar hides this one first: look
                // once the events have settled whether a menu is still open.
                if (closeCheckPending_) return;
                closeCheckPending_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (!closeCheckPending_) return;  // a command has played it
                        closeCheckPending_ = false;
                        if (!QApplication::activePopupWidget()) MenuSelect();
                    },
                    Qt::QueuedConnection);
            }
        });
        return m;
    };

    QMenu* fisier = menu(nullptr, "Fisier1", Tr("&Fisier"));
    item(fisier, "MSc", Tr("&Lista Jocuri"), "Ctrl+I", &MainWindow::MScClick);
    item(fisier, "MIes", Tr("&Iesire"), "Ctrl+X", &MainWindow::MIesClick);

    QMenu* joc = menu(nullptr, "MConexiune", Tr("&Joc"));
    item(joc, "MConectare", Tr("C&onectare la Server"), "Ctrl+O", &MainWindow::MConectareClick);
    item(joc, "MCreare", Tr("C&reare Server"), "Ctrl+R", &MainWindow::MCreareClick);
    item(joc, "MCalculator", Tr("Impotriva Calc&ulatorului"), "Ctrl+U",
         &MainWindow::MCalculatorClick);
    item(joc, "MDeconectare", Tr("&Deconectare/Oprire"), "Ctrl+D", &MainWindow::MDeconectareClick);

    QMenu* optiuni = menu(nullptr, "MOptiuni", Tr("&Optiuni"));
    QMenu* marire = menu(optiuni, "MMarire", Tr("&Marire"));
    item(marire, "MMd", Tr("&Fereastra Principala"), "Ctrl+F", &MainWindow::MMdClick)
        ->setCheckable(true);
    item(marire, "MRF", Tr("&Restul Ferestrelor"), "Ctrl+E", &MainWindow::MRFClick)
        ->setCheckable(true);
    QMenu* sunet = menu(optiuni, "MSunet", Tr("&Sunet"));
    item(sunet, "MSnd", Tr("&Opreste"), "Ctrl+P", &MainWindow::MSndClick);
    item(sunet, "MCom", Tr("&Comentarii"), "Ctrl+M", &MainWindow::MComClick)->setCheckable(true);
    item(optiuni, "MCol", Tr("&Culori"), "Ctrl+C", &MainWindow::MColClick);
    item(optiuni, "MSalO", Tr("Salvare &Optiuni"), "Ctrl+S", &MainWindow::MSalOClick);
    // The language of the texts, kept in the program's own settings file; the windows
    // speak it from the next start.
    QMenu* limba = menu(optiuni, "MLimba", Tr("&Limba"));
    item(limba, "MLimbaRo", QStringLiteral("&Romana"), nullptr, &MainWindow::MLimbaRoClick)
        ->setCheckable(true);
    item(limba, "MLimbaEn", QStringLiteral("&English"), nullptr, &MainWindow::MLimbaEnClick)
        ->setCheckable(true);
    action(QStringLiteral("MLimbaRo"))->setChecked(CurrentLanguage() == Language::Romanian);
    action(QStringLiteral("MLimbaEn"))->setChecked(CurrentLanguage() == Language::English);

    QMenu* ajutor = menu(nullptr, "Ajutor1", Tr("&Ajutor"));
    item(ajutor, "MGen", Tr("&General"), "Ctrl+H", &MainWindow::MGenClick);
    item(ajutor, "MDes", Tr("&Despre"), "Ctrl+A", &MainWindow::MDesClick);

    // "?" is a command on the menu bar itself.
    auto* helpPag = bar->addAction(QStringLiteral("?"));
    helpPag->setObjectName(QStringLiteral("MHelpPag"));
    connect(helpPag, &QAction::triggered, this, [this] { MHelpPagClick(); });
    actions_.insert(helpPag->objectName(), helpPag);

    // The bar's entries are highlighted only inside the menu's loop: while one of its
    // menus is open or the keyboard walks the bar. The pointer merely passing over
    // the bar highlights nothing; a click on an entry starts the loop (eventFilter).
    connect(bar, &QMenuBar::hovered, this, [this, bar](QAction* a) {
        if (QApplication::activePopupWidget() || bar->hasFocus()) Highlighted(a);
    });
}

// A menu tells its menu bar of each entry it highlights too; one change, one cue.
void MainWindow::Highlighted(QAction* a) {
    if (a == lastHighlighted_) return;
    lastHighlighted_ = a;
    MenuSelect();
}

QAction* MainWindow::action(const QString& objectName) const {
    return actions_.value(objectName, nullptr);
}

QWidget* MainWindow::control(const QString& objectName) const {
    if (objectName == QLatin1String("Mainf")) return const_cast<MainWindow*>(this);
    if (QWidget* w = windowByName(objectName)) return w;
    return findChild<QWidget*>(objectName);
}

QWidget* MainWindow::windowByName(const QString& name) const {
    const Windows& w = windows_;
    for (DeferredWindow* window : {w.server, w.connect, w.computer, w.colours, w.games})
        if (window && name == QLatin1String(window->name())) return &window->get();
    if (w.about && w.about->objectName() == name) return w.about;
    if (name == QLatin1String("TAboutBox")) return w.about;
    return nullptr;
}

// --- Controls -------------------------------------------------------------------

void MainWindow::setEnabled(const QString& name, bool on) {
    if (QWidget* w = control(name)) {
        w->setEnabled(on);
    } else if (QAction* a = action(name)) {
        a->setEnabled(on);
    }
    UpdateStateCaption();
}

void MainWindow::UpdateStateCaption() {
    // Every step of a match shows itself in the controls it changes, which all come
    // through here, so the caption follows the match without a call of its own.
    if (!match_ || !BBomb) return;
    // The caption says what the player can do: it waits while the window takes no
    // input (a transition runs) and while the battle's first move is not settled,
    // and changes when the window is enabled again.
    if (testAttribute(Qt::WA_ForceDisabled) || match_->BattleStarting()) return;
    const QString text = StateCaption(match_->State(), match_->State().BombReady);
    if (windowTitle() != text) setWindowTitle(text);
}

bool MainWindow::isEnabled(const QString& name) const {
    if (QWidget* w = control(name)) return !w->testAttribute(Qt::WA_ForceDisabled);
    if (QAction* a = action(name)) return a->isEnabled();
    return false;
}

void MainWindow::setVisible(const QString& name, bool on) {
    if (QWidget* w = control(name)) {
        w->setVisible(on);
    } else if (QAction* a = action(name)) {
        a->setVisible(on);
    }
    UpdateStateCaption();
}

bool MainWindow::isVisible(const QString& name) const {
    if (QWidget* w = control(name)) return w->isWindow() ? w->isVisible() : !w->isHidden();
    if (QAction* a = action(name)) return a->isVisible();
    return false;
}

void MainWindow::setCaption(const QString& name, const QString& text) {
    QWidget* w = control(name);
    if (!w) {
        if (QAction* a = action(name)) a->setText(text);
        return;
    }
    if (w->isWindow()) {
        w->setWindowTitle(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        SetFittedTitle(g, text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setTextFormat(Qt::PlainText);
        l->setText(text);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(text);
    }
    UpdateStateCaption();
}

QString MainWindow::caption(const QString& name) const {
    QWidget* w = control(name);
    if (!w) {
        if (QAction* a = action(name)) return a->text();
        return QString();
    }
    if (w->isWindow()) return w->windowTitle();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return FullTitle(g);
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    return QString();
}

void MainWindow::setBold(const QString& name, bool bold) {
    if (QWidget* w = control(name)) {
        QFont f = w->font();
        f.setBold(bold);
        w->setFont(f);
    }
}

bool MainWindow::isBold(const QString& name) const {
    if (QWidget* w = control(name)) return w->font().bold();
    return false;
}

void MainWindow::setCursor(const QString& name, CursorShape shape) {
    QWidget* w = control(name);
    if (!w) return;
    switch (shape) {
        case CursorShape::Arrow:
            w->setCursor(Qt::ArrowCursor);
            break;
        case CursorShape::HandPoint:
            w->setCursor(Qt::PointingHandCursor);
            break;
        case CursorShape::NoDrop:
            w->setCursor(Qt::ForbiddenCursor);
            break;
        case CursorShape::Target:
            w->setCursor(targetCursor_);
            break;
    }
}

bool MainWindow::isChecked(const QString& name) const {
    if (QAction* a = action(name)) return a->isChecked();
    if (auto* b = qobject_cast<QAbstractButton*>(control(name))) return b->isChecked();
    return false;
}

void MainWindow::setChecked(const QString& name, bool on) {
    if (QAction* a = action(name)) {
        a->setCheckable(true);
        a->setChecked(on);
    } else if (auto* b = qobject_cast<QAbstractButton*>(control(name))) {
        b->setChecked(on);
    }
}

QPlainTextEdit* MainWindow::memo(const QString& name) const {
    if (name == QLatin1String("MChat")) return MChat;
    return qobject_cast<QPlainTextEdit*>(control(name));
}

void MainWindow::appendLine(const QString& name, const QString& line) {
    if (QPlainTextEdit* m = memo(name)) m->appendPlainText(line);
}

void MainWindow::appendLines(const QString& name, const QStringList& lines) {
    QPlainTextEdit* m = memo(name);
    if (!m || lines.isEmpty()) return;
    // One insertion for them all: the layout, the scroll bar and the scrolling are done
    // once. The lines hold no line breaks (PlainShown), so each stays one paragraph.
    m->appendPlainText(lines.join(QLatin1Char('\n')));
}

// --- Size -----------------------------------------------------------------------

int MainWindow::ClientHeight() const { return centralWidget()->height(); }

void MainWindow::SetClientHeight(int h) {
    QWidget* client = centralWidget();
    const int w =
        client->width() > 0 && client->minimumWidth() > 0 ? client->minimumWidth() : kClientWidth;
    client->setFixedSize(w, h);
    setFixedSize(w, h + menuBar()->sizeHint().height());
    KeepOnScreen();
}

void MainWindow::RescaleWindow(int multiplier, int divisor) {
    RescaleWidgetTree(this, multiplier, divisor);
    for (QGroupBox* g : {GLoc, GAdv, GBChat})
        if (g) RefitTitle(g);
    KeepOnScreen();
}

QRect MainWindow::AvailableArea() const {
    if (availableArea) return availableArea();
    const QScreen* s = screen();
    return s ? s->availableGeometry() : QRect();
}

void MainWindow::KeepOnScreen() {
    // Before the first showing FormShow centres the window at the size it then has.
    if (!isVisible()) return;
    const QRect area = AvailableArea();
    if (area.isEmpty()) return;
    const QRect frame = frameGeometry();
    const int up = std::min(frame.bottom() - area.bottom(), frame.top() - area.top());
    if (up > 0) move(pos() - QPoint(0, up));
}

// --- Menu commands --------------------------------------------------------------

void MainWindow::MScClick() {
    if (windows_.games) windows_.games->get().show();
}

void MainWindow::MIesClick() { close(); }

void MainWindow::MConectareClick() {
    match_->OfferEndMatch([this](bool ended) {
        if (ended && windows_.connect) windows_.connect->get().show();
    });
}

void MainWindow::MCreareClick() {
    match_->OfferEndMatch([this](bool ended) {
        if (ended && windows_.server) windows_.server->get().show();
    });
}

void MainWindow::MCalculatorClick() {
    match_->OfferEndMatch([this](bool ended) {
        if (ended && windows_.computer) windows_.computer->get().show();
    });
}

void MainWindow::MDeconectareClick() { match_->OfferEndMatch(); }

void MainWindow::MMdClick() {
    QAction* a = action(QStringLiteral("MMd"));
    a->setChecked(!a->isChecked());
    if (match_) match_->SetEnlarged(a->isChecked());
    if (a->isChecked()) {
        sound_.PlayCue(cue::Opens);
        RescaleWindow(3, 2);
    } else {
        sound_.PlayCue(cue::Closes);
        RescaleWindow(2, 3);
    }
}

void MainWindow::MRFClick() {
    QAction* a = action(QStringLiteral("MRF"));
    const bool had = a->isChecked();
    const int m = had ? 2 : 3;
    const int d = had ? 3 : 2;
    a->setChecked(!had);
    const Windows& w = windows_;
    for (DeferredWindow* window : {w.server, w.connect, w.computer, w.colours, w.games})
        if (window && window->made()) window->made()->RescaleWindow(m, d);
}

void MainWindow::FitNewWindow(SecondaryWindow& window) const {
    if (action(QStringLiteral("MRF"))->isChecked()) window.RescaleWindow(3, 2);
}

void MainWindow::MSndClick() { korvalis::MSndClick(*this, sound_); }

void MainWindow::MComClick() { korvalis::MComClick(*this, sound_); }

void MainWindow::MColClick() {
    if (windows_.colours) windows_.colours->get().show();
}

void MainWindow::MSalOClick() {
    korvalis::MSalOClick({*this, sound_, display_.state, host_, dataFolder_,
                          isChecked(QStringLiteral("MMd")), isChecked(QStringLiteral("MRF"))});
}

void MainWindow::MGenClick() { help_.ShowContents(); }

void MainWindow::MDesClick() {
    if (!windows_.about) return;
    // Transient for the main window, so a compositor (which places the windows itself
    // on Wayland) shows it over the main window; set before the window is shown.
    windows_.about->winId();
    if (QWindow* own = windows_.about->windowHandle()) own->setTransientParent(windowHandle());
    windows_.about->show();
    windows_.about->raise();
}

void MainWindow::MLimbaRoClick() { ChooseLanguage(Language::Romanian); }
void MainWindow::MLimbaEnClick() { ChooseLanguage(Language::English); }

void MainWindow::ChooseLanguage(Language language) {
    action(QStringLiteral("MLimbaRo"))->setChecked(language == Language::Romanian);
    action(QStringLiteral("MLimbaEn"))->setChecked(language == Language::English);
    QString error;
    if (!settings_.SetText(setting::Language, SettingOf(language), &error)) {
        host_.ask({Tr("Limba aleasa nu a putut fi pastrata: ") + error, Tr("Limba"), Buttons::Ok,
                   Icon::Warning, objectName()},
                  {});
        return;
    }
    if (language != CurrentLanguage())
        host_.ask({Tr("Limba aleasa se va folosi de la urmatoarea pornire a programului."),
                   Tr("Limba"), Buttons::Ok, Icon::Information, objectName()},
                  {});
}

void MainWindow::MHelpPagClick() {
    help_.ShowTopic(QStringLiteral("h_w_princ"));
    sound_.PlayCue(cue::HelpOpened);
}

void MainWindow::MenuSelect() { sound_.PlayCue(cue::MenuMove); }

// --- Chat -----------------------------------------------------------------------

namespace {}  // namespace

// A step of the slide every 20 ms by the host's clock: each wait is what is left of its
// 20 ms once the steps before (resizing and painting the window) have taken their time.
class MainWindow::SlideClock {
public:
    explicit SlideClock(Host& host) : host_(host), start_(host.now()) {}
    int NextWait() {
        const qint64 due = 20LL * ++steps_ - start_.msecsTo(host_.now());
        return static_cast<int>(std::clamp<qint64>(due, 0, 20));
    }

private:
    Host& host_;
    const QDateTime start_;
    int steps_ = 0;
};

void MainWindow::BChatClick() {
    if (ChatSlideBusy) return;
    ChatSlideBusy = true;
    // Client heights: the panel (y 280 to 405) out of view at 279, in view at 411;
    // 421 and 616 when the window is enlarged.
    const bool big = isChecked(QStringLiteral("MMd"));
    const bool show = BChat->text() == Tr(kShowChat);
    const int target = show ? (big ? 616 : 411) : (big ? 421 : 279);
    sound_.PlayCue(show ? cue::Opens : cue::Closes);
    if (show) GBChat->show();
    SlideStep(std::make_shared<SlideClock>(host_), ClientHeight() / 5, show, target);
}

void MainWindow::SlideStep(std::shared_ptr<SlideClock> slide, int h, bool show, int target) {
    // One step of 5 pixels a tick, each on the host's clock; the window takes input
    // between them.
    if (show ? h <= target / 5 : h >= target / 5) {
        QPointer<MainWindow> self(this);
        host_.after(slide->NextWait(), [self, slide, h, show, target] {
            if (!self) return;
            self->SetClientHeight(5 * h);
            self->SlideStep(slide, show ? h + 1 : h - 1, show, target);
        });
        return;
    }
    if (show) {
        BChat->setText(Tr(kHideChat));
        setBold(QStringLiteral("BChat"), false);
    } else {
        BChat->setText(Tr(kShowChat));
        GBChat->hide();
    }
    if (match_) match_->SetChatPanelShown(show);
    SetClientHeight(target);
    ChatSlideBusy = false;
}

bool MainWindow::EChatKeyPress(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (!match_->SendChat(EChat->text())) return false;
    EChat->clear();
    return true;
}

void MainWindow::EChatChange() { sound_.PlayCueNoStop(cue::Typing); }

// --- Help -----------------------------------------------------------------------

void MainWindow::HelpForFocus() { help_.ShowForFocus(); }

// --- Events ---------------------------------------------------------------------

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!shownOnce_ && !e->spontaneous()) {
        shownOnce_ = true;
        FormShow();
    }
}

void MainWindow::FormShow() {
    match_->MainWindowShown();
    QAction* md = action(QStringLiteral("MMd"));
    if (md->isChecked()) {
        // The saved enlargement is applied quietly: off, then on again.
        const Sound::Mute mute(sound_);
        md->setChecked(false);
        MMdClick();
    }
    // Centred on the desktop at the size the window now has, the saved
    // enlargement included.
    const QRect area = AvailableArea();
    if (!area.isEmpty()) PlaceOverCentre(this, area, Centred::WholeFrame);
}

void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Enabled again (a transition or a dialog over it has ended): the caption catches up.
    if (e->type() == QEvent::EnabledChange) UpdateStateCaption();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // A match, over the network or against the computer, is not dropped by a stray
    // Ctrl+X or close button: the player is asked first, and "Nu" keeps everything as
    // it was.
    if (!destroyed_ && match_ && GameRuns(match_->State())) {
        e->ignore();
        // The window closes once the player has ended the match.
        QPointer<MainWindow> self(this);
        match_->OfferEndMatch([self](bool ended) {
            if (ended && self) self->close();
        });
        return;
    }
    // The window goes out of sight first; the closing cue then plays to its end.
    e->accept();
    hide();
    FormDestroy();
    emit finished();
}

void MainWindow::FormDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    sound_.PlayCueSync(cue::Closing);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == menuBar() && e->type() == QEvent::MouseButtonPress) {
        // A click on an entry of the bar starts the menu's loop with that entry.
        QAction* a = menuBar()->actionAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (a && a->isEnabled() && !QApplication::activePopupWidget()) {
            lastHighlighted_ = nullptr;
            Highlighted(a);
        }
    }
    if (e->type() == QEvent::ShortcutOverride &&
        IsEditingKey(watched, *static_cast<QKeyEvent*>(e))) {
        // In a text field the editing keys edit, as in every program; the menu's
        // shortcuts for the same keys (Ctrl+X ends the program, Ctrl+C opens the
        // colours) work everywhere else.
        e->accept();
        return true;
    }
    if (watched == EChat && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (EChatKeyPress(k->key())) return true;
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1 &&
        !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
        // F1 in this window or the About box opens the focused control's help; the
        // secondary windows have their own.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w == QApplication::focusWidget()) {
            QWidget* win = w->window();
            const QList<QWidget*> mine{this, windows_.about};
            if (mine.contains(win)) {
                HelpForFocus();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

}  // namespace korvalis
