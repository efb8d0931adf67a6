// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/games_list_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "platform/host.h"
#include "platform/tr.h"
#include "records/games_file.h"
#include "sound/cues.h"
#include "sound/sound.h"
#include "ui/games_model.h"
#include "ui/window_parts.h"

namespace korvalis {

namespace {

constexpr int kColumns = 6;
constexpr int kWidths[kColumns] = {30, 110, 110, 40, 40, 115};
constexpr int kRowHeight = 16;
constexpr int kRowHeightEnlarged = 24;

}  // namespace

GamesListWindow::GamesListWindow(QWidget& mainWindow, Sound& sound, HelpViewer& help, Host& host,
                                 GamesLog& log)
    : SecondaryWindow(mainWindow, sound, help,
                      {"TGListF", Tr("Lista de Jocuri"), QSize(489, 353), Centred::ClientArea,
                       QStringLiteral("h_w_lst"), NoHelpButton}),
      host_(host),
      log_(log) {
    games = new GamesModel(this);
    games->SetFixedColumnColours(palette().button(), palette().buttonText());
    SGgl = new QTableView(this);
    SGgl->setModel(games);
    SGgl->setObjectName(QStringLiteral("SGgl"));
    SGgl->setGeometry(8, 8, 473, 310);
    SGgl->setProperty("helpContext", 140);
    SGgl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGgl->setSelectionMode(QAbstractItemView::SingleSelection);
    SGgl->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Needed only when the number column grows for numbers past 99,999.
    SGgl->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SGgl->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SGgl->setShowGrid(true);
    SGgl->setWordWrap(false);
    SGgl->setTextElideMode(Qt::ElideNone);
    SGgl->verticalHeader()->hide();
    QHeaderView* header = SGgl->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setMinimumSectionSize(1);
    SGgl->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SGgl->verticalHeader()->setMinimumSectionSize(1);
    connect(SGgl->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) { SGglSelectCell(now.row(), now.column()); });
    connect(SGgl, &QTableView::clicked, this,
            [this](const QModelIndex& at) { SGglSelectCell(at.row(), at.column()); });

    LFull = MakeLabel(this, "LFull", QString(), {11, 328, 225, 13});

    LTjc = MakeLabel(this, "LTjc", Tr("Castigate :"), {240, 328, 50, 13});
    FitLabelTexts(this, {LTjc});

    ETjc = MakeEdit(this, "ETjc", {296, 328, 33, 17}, 141);
    ETjc->setReadOnly(true);
    ETjc->setFrame(false);
    ETjc->setFocusPolicy(Qt::ClickFocus);  // not a tab stop

    BRes = MakeButton(this, "BRes", Tr("Reseteaza"), {344, 328, 73, 17}, 142);
    BInc = MakeButton(this, "BInc", Tr("Inchide"), {424, 328, 57, 17}, 143);
    AddHelpButton(472);
    connect(BRes, &QPushButton::clicked, this, [this] { BResClick(); });
    connect(BInc, &QPushButton::clicked, this, [this] { BIncClick(); });

    FormCreate();
}

void GamesListWindow::FormCreate() { WinCount = 0; }

int GamesListWindow::GameCount() {
    LoadGames();
    return games->rowCount();
}

// The grid's rows and columns are not scaled with the window: FormShow sets them anew.
void GamesListWindow::Rescaled() { FitLabelTexts(this, {LTjc}); }

void GamesListWindow::FormShow() {
    LoadGames();
    TellWhatIsNotListed();
    const bool enlarged = Enlarged();
    const int rowHeight = enlarged ? kRowHeightEnlarged : kRowHeight;
    // Every row has the default height: nothing is set row by row in a long list.
    SGgl->verticalHeader()->setDefaultSectionSize(rowHeight);
    SGgl->horizontalHeader()->setFixedHeight(rowHeight);
    for (int c = 0; c < kColumns; ++c)
        SGgl->setColumnWidth(c, enlarged ? kWidths[c] * 15 / 10 : kWidths[c]);
    FitNumberColumn();
}

void GamesListWindow::FitNumberColumn() {
    // The games' numbers show whole: a long list's numbers widen their column.
    const int base = Enlarged() ? kWidths[0] * 15 / 10 : kWidths[0];
    const int needed =
        SGgl->fontMetrics().horizontalAdvance(QString::number(games->LastNumber())) + 8;
    SGgl->setColumnWidth(0, std::max(base, needed));
}

void GamesListWindow::AddGame(const GameRecord& record, bool append) {
    if (append)
        log_.Record(record);
    else
        ShowGame(record);
}

void GamesListWindow::GameRecorded(const GameRecord& record, bool saved, const QString& error) {
    // A list read only now has read the game from the file already.
    const bool listed = loaded_;
    LoadGames();
    if (saved) {
        saveFailureTold_ = false;
    } else if (!saveFailureTold_) {
        // The game still shows in the list for this run; only the file missed it.
        saveFailureTold_ = true;
        host_.ask({Tr("Jocul nu a putut fi salvat in lista de jocuri "
                      "(%1): %2")
                       .arg(QString::fromLatin1(GamesFileName), error),
                   Tr("Lista de Jocuri"), Buttons::Ok, Icon::Warning, QStringLiteral("Mainf")},
                  {});
    }
    if (listed || !saved) games->Append(record);
    ShowCounts();
    FitNumberColumn();
}

void GamesListWindow::ShowGame(const GameRecord& record) {
    LoadGames();  // the games before it first, so that it comes last
    games->Append(record);
    ShowCounts();
    FitNumberColumn();
}

void GamesListWindow::ShowCounts() {
    WinCount = static_cast<uint16_t>(games->WinCount());
    // The whole count shows, past the 65535 the field holds too.
    ETjc->setText(QStringLiteral(" ") + QString::number(games->WinCount()));
    if (!SGgl->currentIndex().isValid() && games->rowCount() > 0) {
        // The grid's cell starts on the first game's name, as a grid with a fixed
        // column and row does; only the player's own choice of a cell shows in LFull.
        const QSignalBlocker quiet(SGgl->selectionModel());
        SGgl->selectionModel()->setCurrentIndex(games->index(0, 1), QItemSelectionModel::NoUpdate);
    }
}

void GamesListWindow::LoadGames() {
    if (loaded_) return;
    loaded_ = true;
    // A file that cannot be read leaves the list empty; the program goes on all the same.
    games->Open(log_.Folder());
    if (games->rowCount() > 0) ShowCounts();
}

void GamesListWindow::TellWhatIsNotListed() {
    if (games->ListsTheWholeFile() || cutTold_) return;
    cutTold_ = true;
    // After the window has come up, not from inside its showing.
    QTimer::singleShot(0, this, [this] {
        host_.ask(
            {Tr("Fisierul %1 are %2 jocuri, prea multe pentru a fi aratate "
                "toate: lista arata ultimele %3. Fisierul ramane intreg, "
                "iar jocurile noi se adauga la sfarsitul lui.")
                 .arg(QString::fromLatin1(GamesFileName))
                 .arg(games->FileGames())
                 .arg(GamesModel::kMaxListedGames),
             Tr("Lista de Jocuri"), Buttons::Ok, Icon::Information, QStringLiteral("TGListF")},
            {});
    });
}

void GamesListWindow::SGglSelectCell(int row, int column) {
    // The fixed column is never selected.
    if (column < 1 || row < 0 || row >= games->rowCount()) return;
    SetStatusText(LFull, games->index(row, column).data().toString());
}

void GamesListWindow::BResClick() {
    sound().PlayCue(cue::Cancel);
    host_.ask({Tr("Suntei sigur ca vreti sa stergeti toate jocurile din lista ?"), Tr("Resetare"),
               Buttons::YesNo, Icon::Question, QStringLiteral("TGListF")},
              [this](Answer a) { ResetAnswered(a); });
}

void GamesListWindow::ResetAnswered(Answer a) {
    if (a != Answer::Yes) {
        sound().PlayCue(cue::Confirm);
        return;
    }
    sound().PlayCue(cue::Cancel);
    log_.Erase();  // the list is cleared when the log tells it
}

void GamesListWindow::Erased() {
    loaded_ = true;  // nothing left to load
    games->Clear();
    WinCount = 0;
    ETjc->clear();
    SetStatusText(LFull, QString());
}

void GamesListWindow::BIncClick() {
    sound().PlayCue(cue::Cancel);
    hide();
}

}  // namespace korvalis
