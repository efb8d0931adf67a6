// The rows of the games-list window as a table model: the games are kept as the file's
// 120-byte records and a row's six texts are made only when the view asks for them,
// so a list of a hundred thousand games costs its bytes and the rows in sight.
#pragma once

#include <QAbstractTableModel>
#include <QBrush>
#include <QByteArray>
#include <QStringList>

#include "records/game_record.h"

namespace korvalis {

// The six texts of a game's row: number, player, opponent, result, bombs, date and
// time (the system's short date and long time formats).
QStringList GameRowTexts(int number, const GameRecord& record);

class GamesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 6;
    explicit GamesModel(QObject* parent = nullptr);

    // The number column is drawn like the header, in these colours.
    void SetFixedColumnColours(const QBrush& background, const QBrush& text);

    // Replaces the rows with the whole records of bytes (a multiple of 120 long).
    void SetRecords(QByteArray records);
    void Append(const GameRecord& record);
    void Clear();
    GameRecord Game(int row) const;
    int WinCount() const { return wins_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QByteArray records_;
    int wins_ = 0;
    QBrush fixedBackground_, fixedText_;
};

}  // namespace korvalis
