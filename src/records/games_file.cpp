// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/games_file.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <cstring>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/files.h"
#include "records/byte_order.h"
#include "records/own_files.h"

namespace korvalis {

namespace {
constexpr int kPlayerLen = 0;
constexpr int kPlayerName = 1;
constexpr int kOpponentLen = 51;
constexpr int kOpponentName = 52;
constexpr int kEndTime = 104;
constexpr int kWon = 112;
constexpr int kBombs = 113;
static_assert(kOpponentLen == kPlayerName + MaxRecordName && kOpponentName == kOpponentLen + 1);
static_assert(kEndTime % 8 == 0 && kBombs < GameRecordSize);

constexpr qint64 kMsPerDay = 24LL * 60 * 60 * 1000;
// The day numbers of 1 January 0001 and 31 December 9999.
constexpr double kFirstDay = -693593;
constexpr double kLastDay = 2958465;

QDate DayZero() { return QDate(1899, 12, 30); }

void PutName(QByteArray& out, int lenAt, const QByteArray& name) {
    const int n = static_cast<int>(std::min<qsizetype>(name.size(), MaxRecordName));
    out[lenAt] = static_cast<char>(n);
    for (int i = 0; i < n; ++i) out[lenAt + 1 + i] = name[i];
}

QByteArray GetName(const QByteArray& bytes, int lenAt) {
    const int n = std::min<int>(static_cast<uint8_t>(bytes[lenAt]), MaxRecordName);
    return bytes.mid(lenAt + 1, n);
}
}  // namespace

double DateTimeToDays(const QDateTime& when) {
    const QDateTime local = when.toLocalTime();
    const double days = static_cast<double>(DayZero().daysTo(local.date()));
    const double fraction = local.time().msecsSinceStartOfDay() / static_cast<double>(kMsPerDay);
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime DaysToDateTime(double days) {
    if (!std::isfinite(days) || days < kFirstDay - 1 || days >= kLastDay + 1) return {};
    const double whole = std::trunc(days);
    qint64 ms = std::llround(std::fabs(days - whole) * kMsPerDay);
    if (ms >= kMsPerDay) ms = kMsPerDay - 1;  // rounding never carries into the next day
    const QDate date = DayZero().addDays(static_cast<qint64>(whole));
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) return {};
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QByteArray EncodeGameRecord(const GameRecord& r) {
    QByteArray out(GameRecordSize, '\0');
    PutName(out, kPlayerLen, r.PlayerName);
    PutName(out, kOpponentLen, r.OpponentName);
    PutDouble(out, kEndTime, r.EndTime);
    out[kWon] = r.Won ? 1 : 0;
    out[kBombs] = static_cast<char>(r.Bombs);
    return out;
}

GameRecord DecodeGameRecord(const QByteArray& bytes, int at) {
    const QByteArray b = bytes.mid(at, GameRecordSize);
    GameRecord r;
    r.PlayerName = GetName(b, kPlayerLen);
    r.OpponentName = GetName(b, kOpponentLen);
    r.EndTime = GetDouble(b, kEndTime);
    r.Won = b[kWon] != 0;
    r.Bombs = static_cast<uint8_t>(b[kBombs]);
    return r;
}

std::vector<GameRecord> DecodeGameRecords(const QByteArray& bytes) {
    std::vector<GameRecord> out;
    const qsizetype whole = bytes.size() / GameRecordSize;
    out.reserve(whole);
    for (qsizetype i = 0; i < whole; ++i)
        out.push_back(DecodeGameRecord(bytes, static_cast<int>(i * GameRecordSize)));
    return out;
}

GamesLoad GamesFileReader::Open(const QDir& dir) {
    Close();
    if (!DataFileExists(GamesFileName, dir)) return GamesLoad::Missing;
    file_.setFileName(ResolveDataFile(GamesFileName, dir));
    if (!file_.open(QIODevice::ReadOnly)) return GamesLoad::Unreadable;
    count_ = file_.size() / GameRecordSize;
    return GamesLoad::Loaded;
}

void GamesFileReader::Close() {
    file_.close();
    count_ = 0;
}

QByteArray GamesFileReader::Read(qint64 first, qint64 count) {
    if (first < 0 || first >= count_ || count <= 0 || !file_.isOpen()) return {};
    count = std::min(count, count_ - first);
    if (!file_.seek(first * GameRecordSize)) return {};
    QByteArray bytes = file_.read(count * GameRecordSize);
    bytes.truncate(bytes.size() / GameRecordSize * GameRecordSize);
    return bytes;
}

LoadedGameBytes ReadGamesFileBytes(const QDir& dir) {
    LoadedGameBytes result;
    GamesFileReader reader;
    result.status = reader.Open(dir);
    if (result.status != GamesLoad::Loaded) return result;
    // In blocks of whole records, so a file that fails half way keeps the games read
    // so far.
    constexpr qint64 kBlock = 8192;
    while (result.records.size() / GameRecordSize < reader.Count()) {
        const qint64 next = result.records.size() / GameRecordSize;
        const QByteArray block = reader.Read(next, kBlock);
        result.records += block;
        if (block.size() < std::min(kBlock, reader.Count() - next) * GameRecordSize) {
            result.status = GamesLoad::Unreadable;
            break;
        }
    }
    return result;
}

LoadedGames ReadGamesFile(const QDir& dir) {
    const LoadedGameBytes bytes = ReadGamesFileBytes(dir);
    return {DecodeGameRecords(bytes.records), bytes.status};
}

bool AppendGameRecord(const GameRecord& record, const QDir& dir, QString* error) {
    const QString path = ResolveDataFile(GamesFileName, dir);
    const bool existed = QFileInfo::exists(path);
    const QByteArray bytes = EncodeGameRecord(record);
    QFile file(path);
    errno = 0;
#ifdef Q_OS_UNIX
    // Opened without following a link, and its owner looked at on the open file, so
    // nothing can be swapped in between: the record never goes into a file the link
    // points at or into a file of another user.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int cause = errno;
        if (error)
            *error = cause == ELOOP
                         ? LinkRefusal()
                         : FileFailureReason(cause, QString::fromLocal8Bit(::strerror(cause)));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
        ::close(fd);
        if (error) *error = OwnerRefusal();
        return false;
    }
    const bool opened =
        file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
#else
    const bool opened = file.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
#endif
    if (!opened) {
        if (error) *error = FileFailureReason(errno, file.errorString());
        return false;
    }
    const qint64 oldSize = file.size();
    const qint64 end = oldSize / GameRecordSize * GameRecordSize;
    // The incomplete record the file may end in is overwritten by this one; it is
    // kept here to be put back should this record not be written whole.
    const QByteArray tail = file.seek(end) ? file.read(oldSize - end) : QByteArray();
    errno = 0;
    bool ok = tail.size() == oldSize - end && file.seek(end) && file.write(bytes) == bytes.size() &&
              file.flush();
    int cause = errno;
#ifdef Q_OS_UNIX
    // On the disk, not only in the system's cache: a disk that fills late says so here.
    if (ok && ::fsync(file.handle()) != 0) {
        ok = false;
        cause = errno;
    }
#endif
    // Read back: the record, whole, is now the file's last.
    ok = ok && file.size() == end + bytes.size() && file.seek(end) &&
         file.read(bytes.size()) == bytes;
    if (ok) return true;

    if (error) *error = FileFailureReason(cause ? cause : EIO, file.errorString());
    // The games before it stay as they were: whatever part of the record got onto the
    // disk is taken off again.
    file.resize(end);
    if (!tail.isEmpty() && file.seek(end)) file.write(tail);
    file.close();
    if (!existed) QFile::remove(path);
    return false;
}

bool DeleteGamesFile(const QDir& dir) {
    bool allGone = true;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(GamesFileName, Qt::CaseInsensitive) != 0) continue;
        if (!QFile::remove(dir.filePath(entry))) allGone = false;
    }
    return allGone;
}

}  // namespace korvalis
