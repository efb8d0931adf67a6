// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving onto a disk that runs out of room: the options file and the games list keep
// what they held, byte for byte, and the failure is reported with its reason. Two
// real failures of the system's writes: a tiny tmpfs filled to the brim (needs the
// right to mount, so as root only), and a file-size limit (RLIMIT_FSIZE), which makes
// a write beyond it fail with EFBIG on any file system and for any user.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <map>

#include "records/games_file.h"
#include "records/options.h"

namespace korvalis {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

GameRecord Game(int i) {
    GameRecord r;
    r.PlayerName = "Ana" + QByteArray::number(i);
    r.OpponentName = "Ion";
    r.EndTime = 46000.5 + i;
    r.Won = i % 2 == 0;
    r.Bombs = static_cast<uint8_t>(20 + i % 50);
    return r;
}

QByteArray Games(int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i) out += EncodeGameRecord(Game(i));
    return out;
}

OptionsRecord Saved() {
    OptionsRecord o;
    o.BodyColour = 0x123456;
    o.SoundOn = false;
    return o;
}

OptionsRecord Changed() {
    OptionsRecord o;
    o.CommentaryOn = true;
    return o;
}

// The files of a folder and their bytes, to see that nothing changed at all.
std::map<QString, QByteArray> Contents(const QDir& d) {
    std::map<QString, QByteArray> out;
    for (const QString& name : d.entryList(QDir::Files | QDir::Hidden))
        out[name] = ReadAll(d.filePath(name));
    return out;
}

// A 64 KiB tmpfs in a temporary folder, unmounted at the end.
class TinyDisk {
public:
    TinyDisk() {
        mounted_ = dir_.isValid() && ::mount("tmpfs", dir_.path().toLocal8Bit().constData(),
                                             "tmpfs", 0, "size=64k") == 0;
    }
    ~TinyDisk() {
        if (mounted_) ::umount(dir_.path().toLocal8Bit().constData());
    }
    bool mounted() const { return mounted_; }
    QDir dir() const { return QDir(dir_.path()); }
    // Takes every free byte of the disk.
    void fill() {
        QFile filler(dir().filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
        const QByteArray one(1, 'x');
        while (filler.write(one) == 1) {
        }
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

#define SKIP_UNLESS_MOUNTED(disk)                                                     \
    if (!(disk).mounted())                                                            \
    GTEST_SKIP() << "no tmpfs could be mounted (needs root): the full disk is tried " \
                    "through the file-size limit instead"

TEST(FullDisk, AnOptionsSaveFailsAndKeepsTheOldFile) {
    TinyDisk disk;
    SKIP_UNLESS_MOUNTED(disk);
    const QDir d = disk.dir();
    ASSERT_TRUE(SaveOptionsFile(Saved(), d));
    disk.fill();
    const auto before = Contents(d);

    QString error;
    EXPECT_FALSE(SaveOptionsFile(Changed(), d, &error));
    EXPECT_EQ(Contents(d), before);
    EXPECT_EQ(ReadOptionsFile(d).options, Saved());
    EXPECT_TRUE(error.contains("nu mai este loc pe disc")) << error.toStdString();
}

TEST(FullDisk, AnAppendThatFindsNoRoomLeavesTheListAsItWas) {
    // 512 records fill 15 pages of 4 KiB whole: no byte of the next one has room. 34
    // and 68 records leave 16 and 32 bytes of their last page: part of it has.
    for (const int count : {512, 34, 68}) {
        SCOPED_TRACE(count);
        TinyDisk disk;
        SKIP_UNLESS_MOUNTED(disk);
        const QDir d = disk.dir();
        WriteAll(d.filePath("Brevo.gls"), Games(count));
        disk.fill();
        const auto before = Contents(d);

        QString error;
        EXPECT_FALSE(AppendGameRecord(Game(count), d, &error));
        EXPECT_EQ(Contents(d), before);
        EXPECT_TRUE(error.contains("nu mai este loc pe disc")) << error.toStdString();
    }
}

TEST(FullDisk, ANewGamesListThatFindsNoRoomIsNotLeftBehind) {
    TinyDisk disk;
    SKIP_UNLESS_MOUNTED(disk);
    disk.fill();
    const auto before = Contents(disk.dir());
    EXPECT_FALSE(AppendGameRecord(Game(1), disk.dir()));
    EXPECT_EQ(Contents(disk.dir()), before);
}

// While it lives, no file of this process may grow past limit bytes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a signal
        rlimit lower = old_;
        lower.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(FileTooLarge, AnOptionsSaveThatCannotBeWrittenWholeKeepsTheOldFile) {
    for (const rlim_t limit : {0, 7}) {
        SCOPED_TRACE(limit);
        QTemporaryDir dir;
        const QDir d(dir.path());
        ASSERT_TRUE(SaveOptionsFile(Saved(), d));
        const auto before = Contents(d);
        QString error;
        bool saved;
        {
            FileSizeLimit limited(limit);
            saved = SaveOptionsFile(Changed(), d, &error);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(Contents(d), before);
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(FileTooLarge, AnAppendWrittenInPartIsTakenBackAndReported) {
    // No byte of the record fits, part of it, all but its last byte.
    for (const int room : {0, 1, 60, GameRecordSize - 1}) {
        for (const int tail : {0, 7}) {  // a file that ends in an incomplete record
            SCOPED_TRACE(testing::Message() << "room " << room << ", tail " << tail);
            QTemporaryDir dir;
            const QDir d(dir.path());
            const QByteArray old = Games(3) + QByteArray(tail, 'z');
            WriteAll(d.filePath("Brevo.gls"), old);
            QString error;
            bool appended;
            {
                // The incomplete tail's own bytes are never beyond the limit.
                FileSizeLimit limited(std::max<rlim_t>(3 * GameRecordSize + room, old.size()));
                appended = AppendGameRecord(Game(9), d, &error);
            }
            EXPECT_FALSE(appended);
            EXPECT_EQ(ReadAll(d.filePath("Brevo.gls")), old);
            EXPECT_FALSE(error.isEmpty());
            // The next append, with room, is whole.
            ASSERT_TRUE(AppendGameRecord(Game(9), d));
            EXPECT_EQ(ReadAll(d.filePath("Brevo.gls")), Games(3) + EncodeGameRecord(Game(9)));
        }
    }
}

}  // namespace
}  // namespace korvalis
