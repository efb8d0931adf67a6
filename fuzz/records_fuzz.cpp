// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as a damaged or foreign options or games-list file: through the
// codecs, and through the real reading, saving, appending and deleting of the files in
// a temporary folder (the appending and deleting through the games log, as the match
// and the games-list window reach them), and the games-list window's loading into its
// table model, which follows what the log tells.
// Nothing may read past the bytes given, a name never grows past 50 bytes, what is
// read writes back to bytes that read the same, a save or an append leaves exactly
// the bytes it should, and the list shows every whole record and counts its wins.
#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "records/games_file.h"
#include "records/games_log.h"
#include "records/options.h"
#include "ui/games_model.h"
// Last: its Check macro would rename the members called Check of the headers above.
#include "check.h"

using namespace korvalis;

namespace {

QTemporaryDir* folder = nullptr;

// The games-list window's part: its model follows what the log tells.
class ModelFollows : public GamesLogObserver {
public:
    explicit ModelFollows(GamesModel& model) : model_(model) {}
    void GameRecorded(const GameRecord& record, bool saved, const QString& error) override {
        Check(saved && error.isEmpty());
        model_.Append(record);
        ++told;
    }
    void Erased() override {
        model_.Clear();
        ++told;
    }
    int told = 0;

private:
    GamesModel& model_;
};

QDir Folder() { return QDir(folder->path()); }

void Write(const QString& name, const QByteArray& bytes) {
    QFile f(Folder().filePath(name));
    Check(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
}

QByteArray Read(const QString& name) {
    QFile f(Folder().filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Codecs(const QByteArray& bytes) {
    if (const auto options = DecodeOptions(bytes)) {
        Check(DecodeOptions(EncodeOptions(*options)) == options);
    } else {
        Check(bytes.size() < OptionsRecordSize);
    }
    const std::vector<GameRecord> games = DecodeGameRecords(bytes);
    Check(games.size() == size_t(bytes.size() / GameRecordSize));
    for (const GameRecord& game : games) {
        Check(game.PlayerName.size() <= MaxRecordName && game.OpponentName.size() <= MaxRecordName);
        const GameRecord again = DecodeGameRecord(EncodeGameRecord(game));
        // The end time is compared by its bits: a NaN from the file must survive too.
        Check(again.PlayerName == game.PlayerName && again.OpponentName == game.OpponentName &&
              again.Won == game.Won && again.Bombs == game.Bombs &&
              EncodeGameRecord(again) == EncodeGameRecord(game));
        const QDateTime when = DaysToDateTime(game.EndTime);
        if (when.isValid()) (void)DateTimeToDays(when);
    }
}

// The options file under either spelling: read, saved over, read back.
void OptionsFile(const QByteArray& bytes, bool lowerCase) {
    const QString name =
        lowerCase ? QStringLiteral("brevo.opt") : QString::fromLatin1(OptionsFileName);
    Write(name, bytes);
    const LoadedOptions loaded = ReadOptionsFile(Folder());
    const auto decoded = DecodeOptions(bytes);
    Check(loaded.status == (decoded ? OptionsLoad::Loaded : OptionsLoad::Damaged));
    if (decoded) Check(loaded.options == *decoded);
    QString error;
    Check(SaveOptionsFile(loaded.options, Folder(), &error));
    Check(Read(name) == EncodeOptions(loaded.options));  // saved over the file read
    Check(QFile::remove(Folder().filePath(name)));
}

// The games list: read as the window reads it, a game appended, then reset.
void GamesFile(const QByteArray& bytes, bool lowerCase, uint8_t pick) {
    const QString name =
        lowerCase ? QStringLiteral("brevo.gls") : QString::fromLatin1(GamesFileName);
    Write(name, bytes);
    const qsizetype whole = bytes.size() / GameRecordSize * GameRecordSize;

    const LoadedGameBytes raw = ReadGamesFileBytes(Folder());
    Check(raw.status == GamesLoad::Loaded && raw.records == bytes.left(whole));
    const std::vector<GameRecord> records = DecodeGameRecords(raw.records);

    GamesModel model;
    Check(model.Open(Folder()) == GamesLoad::Loaded && model.ListsTheWholeFile());
    const int rows = static_cast<int>(whole / GameRecordSize);
    Check(model.rowCount() == rows && model.columnCount() == GamesModel::kColumns);
    int wins = 0;
    for (const GameRecord& g : records) wins += g.Won;
    Check(model.WinCount() == wins);
    if (rows > 0) {
        const int row = pick % rows;
        Check(EncodeGameRecord(model.Game(row)) ==
              EncodeGameRecord(DecodeGameRecord(bytes, row * GameRecordSize)));
        for (int c = 0; c < GamesModel::kColumns; ++c) {
            const QModelIndex at = model.index(row, c);
            const QString text = at.data().toString();
            Check(c == 0 ? text == QString::number(row + 1) : text.size() < 200);
            // The number column is fixed: drawn like the header, never selected.
            Check((model.flags(at) == Qt::NoItemFlags) == (c == 0));
            Check(at.data(Qt::BackgroundRole).isValid() == (c == 0));
            Check(at.data(Qt::ForegroundRole).isValid() == (c == 0));
            Check(!model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty());
        }
        Check(!model.index(rows, 0).isValid() &&
              !model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    }

    // The next game goes after the last whole record, over an incomplete tail.
    GameRecord next = rows > 0 ? records[size_t(pick % rows)] : GameRecord{};
    next.PlayerName += "x";
    next.Won = !next.Won;
    GamesLog log(Folder());
    ModelFollows window(model);
    log.Observe(&window);
    log.Observe(&window);  // once is enough: told once
    log.Record(next);
    Check(window.told == 1);
    const QByteArray expected = bytes.left(whole) + EncodeGameRecord(next);
    Check(Read(name) == expected);
    Check(model.rowCount() == rows + 1 && model.WinCount() == wins + next.Won);

    log.Erase();
    Check(window.told == 2);
    Check(!QFile::exists(Folder().filePath(name)));
    Check(model.rowCount() == 0 && model.WinCount() == 0);
    log.Unobserve(&window);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    // In memory where the system has a tmpfs: the saves' syncs then cost nothing, and a
    // million saves leave no trace on a disk.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/korvalis-records-fuzz-XXXXXX")
                                 : QDir::tempPath() +
                                       QStringLiteral("/korvalis-records-fuzz-XXXXXX"));
    folder = &dir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Codecs(bytes);
    // The first byte, when there is one, also picks the spelling and a row to look at.
    const uint8_t flags = size > 0 ? data[0] : 0;
    // The files, on every input of an even length, one file each: a round of either
    // costs some sixty system calls, the codecs a few microseconds, and the codecs, the
    // options file and the games list each get their share of the inputs.
    if (size % 4 == 0) OptionsFile(bytes, flags & 1);
    if (size % 4 == 2) GamesFile(bytes, flags & 2, flags);
    return 0;
}
