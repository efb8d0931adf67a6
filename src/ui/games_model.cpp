#include "ui/games_model.h"

#include <QLocale>

#include "platform/text.h"
#include "platform/tr.h"
#include "records/games_file.h"

namespace korvalis {

namespace {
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

QStringList GameRowTexts(int number, const GameRecord& r) {
    const QLocale locale = QLocale::system();
    const QDateTime when = DaysToDateTime(r.EndTime);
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

void GamesModel::SetRecords(QByteArray records) {
    beginResetModel();
    records_ = std::move(records);
    records_.truncate(records_.size() / GameRecordSize * GameRecordSize);
    wins_ = 0;
    for (qsizetype at = kWonAt; at < records_.size(); at += GameRecordSize)
        wins_ += records_[at] != 0;
    endResetModel();
}

void GamesModel::Append(const GameRecord& record) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    records_ += EncodeGameRecord(record);
    wins_ += record.Won;
    endInsertRows();
}

void GamesModel::Clear() { SetRecords({}); }

GameRecord GamesModel::Game(int row) const {
    return DecodeGameRecord(records_, row * GameRecordSize);
}

int GamesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(records_.size() / GameRecordSize);
}

int GamesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant GamesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return GameRowTexts(index.row() + 1, Game(index.row())).value(index.column());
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
