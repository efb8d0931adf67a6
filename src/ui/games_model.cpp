// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/games_model.h"

#include <QLocale>
#include <algorithm>

#include "platform/text.h"
#include "platform/tr.h"
#include "records/games_file.h"

namespace korvalis {

namespace {
// The order is the column order that GameRowTexts fills and data() picks from by index, so a
// column moved here must move there too. The texts are marked for translation here and translated
// in headerData().
const char* const kHeader[GamesModel::kColumns] = {"  #",
                                                   QT_TRID_NOOP("Nume (nick)"),
                                                   QT_TRID_NOOP("Adversar"),
                                                   QT_TRID_NOOP("Victorie"),
                                                   QT_TRID_NOOP("Lovituri"),
                                                   QT_TRID_NOOP("Data si Ora")};
// The result byte of a record: any value but 0 is a win.
constexpr int kWonAt = 112;

// The system's long time format without the time zone, which the clock of a game's
// end does not carry.
QString LongTimeFormat(const QLocale& locale) {
    // Example: "HH:mm:ss t" loses its t and, once simplified, reads "HH:mm:ss". A t between single
    // quotes is literal text and stays; the quotes are copied as well, so QLocale still reads that
    // part as literal.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        out += c;
    }
    return out.simplified();
}

QString ShownName(const QByteArray& name) { return PlainShown(FromSingleByte(name)); }

}  // namespace

QStringList GameRowTexts(qint64 number, const GameRecord& r) {
    const QLocale locale = QLocale::system();
    const QDateTime when = DaysToDateTime(r.EndTime);
    // One text per column, in the order of kHeader.
    return {QString::number(number),
            ShownName(r.PlayerName),
            ShownName(r.OpponentName),
            r.Won ? Tr("   DA") : Tr("   NU"),
            QStringLiteral("   ") + QString::number(r.Bombs),
            QStringLiteral(" ") + locale.toString(when.date(), QLocale::ShortFormat) +
                QStringLiteral(" - ") + locale.toString(when.time(), LongTimeFormat(locale))};
}

GamesModel::GamesModel(QObject* parent) : QAbstractTableModel(parent) {}

void GamesModel::SetFixedColumnColours(const QBrush& background, const QBrush& text) {
    fixedBackground_ = background;
    fixedText_ = text;
}

GamesLoad GamesModel::Open(const QDir& dir) {
    beginResetModel();
    // Blocks are found by record number alone, so one kept from the file before would pass for the
    // new file's. An empty block starts at -1, which matches no record.
    blocks_ = {};
    added_.clear();
    const GamesLoad status = reader_.Open(dir);
    listed_ = static_cast<int>(std::min<qint64>(reader_.Count(), kMaxListedGames));
    // Example: of 1,000,250 records, 1,000,000 are listed and fileFirst_ is 250, so row 0 is
    // record 250 and shows the number 251.
    fileFirst_ = reader_.Count() - listed_;
    // The wins, read in blocks of a megabyte that are let go at once: the system's
    // cache holds the file, not this program.
    wins_ = 0;
    constexpr qint64 kCountBlock = 8192;
    for (qint64 at = 0; at < listed_; at += kCountBlock) {
        // For 20,000 listed games the reads are of 8192, 8192 and 3616 records. Within a block the
        // result bytes lie at 112, 232, 352 and so on, one record apart.
        const QByteArray bytes = reader_.Read(fileFirst_ + at, std::min(kCountBlock, listed_ - at));
        for (qsizetype won = kWonAt; won < bytes.size(); won += GameRecordSize)
            wins_ += bytes[won] != 0;
        // A read that brings nothing ends the count; the wins found until then stay.
        if (bytes.isEmpty()) break;
    }
    endResetModel();
    return status;
}

void GamesModel::Append(const GameRecord& record) {
    // Taken before added_ grows, because rowCount() is worked out from its size and the view must
    // hear of the new row first.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    added_ += EncodeGameRecord(record);
    wins_ += record.Won;
    endInsertRows();
}

void GamesModel::Clear() {
    beginResetModel();
    reader_.Close();
    blocks_ = {};
    fileFirst_ = 0;
    listed_ = 0;
    added_.clear();
    wins_ = 0;
    endResetModel();
}

qint64 GamesModel::HeldBytes() const {
    qint64 held = added_.size();
    for (const Block& b : blocks_) held += b.bytes.size();
    return held;
}

QByteArray GamesModel::RecordBytes(int row) const {
    // This run's games are served from added_, which follows the file's rows without a gap.
    if (row < 0 || row >= rowCount()) return {};
    if (row >= listed_)
        return added_.mid(qsizetype(row - listed_) * GameRecordSize, GameRecordSize);
    const qint64 record = fileFirst_ + row;
    // Blocks start at multiples of 256. With fileFirst_ 250, row 0 is record 250, in block 0 at
    // byte 30,000; row 6 is record 256, the first of the next block.
    const qint64 first = record / kBlockRecords * kBlockRecords;
    auto block = std::find_if(blocks_.begin(), blocks_.end(),
                              [first](const Block& b) { return b.first == first; });
    if (block == blocks_.end()) {
        // Not held: the four places are refilled in turn, whichever was used last.
        block = blocks_.begin() + static_cast<std::ptrdiff_t>(nextBlock_);
        nextBlock_ = (nextBlock_ + 1) % blocks_.size();
        *block = {first, reader_.Read(first, kBlockRecords)};
    }
    const qsizetype at = qsizetype(record - first) * GameRecordSize;
    // The file's last block may be short: with 300 records, block 256 holds 44 of them, 5280
    // bytes, and record 299 ends exactly there.
    if (at + GameRecordSize > block->bytes.size()) return {};
    return block->bytes.mid(at, GameRecordSize);
}

GameRecord GamesModel::Game(int row) const {
    const QByteArray bytes = RecordBytes(row);
    // The size tells a failed read from a record, so the decoder gets whole records.
    return bytes.size() == GameRecordSize ? DecodeGameRecord(bytes) : GameRecord{};
}

int GamesModel::rowCount(const QModelIndex& parent) const {
    // A table has no rows below a cell, hence 0 for a valid parent.
    return parent.isValid() ? 0 : listed_ + static_cast<int>(added_.size() / GameRecordSize);
}

int GamesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant GamesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
        case Qt::DisplayRole: {
            const QByteArray bytes = RecordBytes(index.row());
            if (bytes.size() != GameRecordSize) return {};  // the file failed to read there
            // Numbers count from 1 over the whole file, not over the rows listed.
            return GameRowTexts(fileFirst_ + index.row() + 1, DecodeGameRecord(bytes))
                .value(index.column());
        }
        case Qt::BackgroundRole:
            if (index.column() == 0) return fixedBackground_;
            break;
        case Qt::ForegroundRole:
            if (index.column() == 0) return fixedText_;
            break;
        default:
            break;
    }
    return {};
}

QVariant GamesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumns)
        return {};
    return Tr(kHeader[section]);
}

Qt::ItemFlags GamesModel::flags(const QModelIndex& index) const {
    // The number column is a fixed column: never selected, and the keys and clicks
    // pass it by.
    if (!index.isValid() || index.column() == 0) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace korvalis
