// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of the games-list window as a table model: the games stay in the file and
// a row's record is read from it (in blocks of a few hundred) and its six texts made
// only when the view asks for them, so a list of any length costs a few blocks and
// the games added in this run.
#pragma once

#include <QAbstractTableModel>
#include <QBrush>
#include <QByteArray>
#include <QStringList>
#include <array>

#include "records/game_record.h"
#include "records/games_file.h"

namespace korvalis {

// The six texts of a game's row: number, player, opponent, result, bombs, date and
// time (the system's short date and long time formats).
QStringList GameRowTexts(qint64 number, const GameRecord& record);

class GamesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 6;
    // The most games listed: the newest of a longer file. A view measures its rows in
    // pixels as an int (at most 89 million rows of 24 pixels), and the wins are
    // counted by reading every listed record once, which for a million (120 MB) takes
    // a fraction of a second; a longer list would only make the window slow to open.
    static constexpr int kMaxListedGames = 1000000;
    explicit GamesModel(QObject* parent = nullptr);

    // The number column is drawn like the header, in these colours.
    void SetFixedColumnColours(const QBrush& background, const QBrush& text);

    // Lists the games of the games-list file of dir, the newest kMaxListedGames of
    // them, and counts their wins; the rows added before are dropped. The file stays
    // open and unchanged.
    GamesLoad Open(const QDir& dir);
    // The whole records the file held when opened; more than rowCount() when the
    // list shows only the newest of them.
    qint64 FileGames() const { return reader_.Count(); }
    bool ListsTheWholeFile() const { return FileGames() == listed_; }
    // The number the last row shows (0 with no rows): the widest of the number column.
    qint64 LastNumber() const { return fileFirst_ + rowCount(); }
    // A game of this run, after those of the file.
    void Append(const GameRecord& record);
    // No rows; the file is closed.
    void Clear();
    // The game of a row; an empty record when its bytes cannot be read.
    GameRecord Game(int row) const;
    int WinCount() const { return wins_; }
    // The bytes of games the model holds: the blocks read and this run's games.
    qint64 HeldBytes() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // The 120 bytes of a row's record, or none when they cannot be read.
    QByteArray RecordBytes(int row) const;

    static constexpr int kBlockRecords = 256;
    struct Block {
        qint64 first = -1;  // the file's record the block starts at
        QByteArray bytes;
    };
    mutable GamesFileReader reader_;
    // A few blocks, so a view whose rows cross a block's end does not read again.
    mutable std::array<Block, 4> blocks_;
    mutable size_t nextBlock_ = 0;
    qint64 fileFirst_ = 0;  // the file's record in row 0
    int listed_ = 0;        // the rows from the file
    QByteArray added_;      // this run's games, after them
    int wins_ = 0;
    QBrush fixedBackground_, fixedText_;
};

}  // namespace korvalis
