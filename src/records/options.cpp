// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/options.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>

#include "platform/files.h"
#include "records/byte_order.h"
#include "records/own_files.h"

namespace korvalis {

namespace {
constexpr int kBody = 0;
constexpr int kCockpit = 4;
constexpr int kIndex = 8;
constexpr int kMainEnlarged = 12;
constexpr int kOthersEnlarged = 13;
constexpr int kSoundOn = 14;
constexpr int kCommentaryOn = 15;
constexpr uint32_t kColourMask = 0x00FFFFFF;
}  // namespace

QByteArray EncodeOptions(const OptionsRecord& o) {
    QByteArray out(OptionsRecordSize, '\0');
    PutU32(out, kBody, o.BodyColour & kColourMask);
    PutU32(out, kCockpit, o.CockpitColour & kColourMask);
    PutU32(out, kIndex, o.IndexColour & kColourMask);
    out[kMainEnlarged] = o.MainEnlarged ? 1 : 0;
    out[kOthersEnlarged] = o.OthersEnlarged ? 1 : 0;
    out[kSoundOn] = o.SoundOn ? 1 : 0;
    out[kCommentaryOn] = o.CommentaryOn ? 1 : 0;
    return out;
}

std::optional<OptionsRecord> DecodeOptions(const QByteArray& bytes) {
    if (bytes.size() < OptionsRecordSize) return std::nullopt;
    OptionsRecord o;
    o.BodyColour = GetU32(bytes, kBody) & kColourMask;
    o.CockpitColour = GetU32(bytes, kCockpit) & kColourMask;
    o.IndexColour = GetU32(bytes, kIndex) & kColourMask;
    o.MainEnlarged = bytes[kMainEnlarged] != 0;
    o.OthersEnlarged = bytes[kOthersEnlarged] != 0;
    o.SoundOn = bytes[kSoundOn] != 0;
    o.CommentaryOn = bytes[kCommentaryOn] != 0;
    return o;
}

LoadedOptions ReadOptionsFile(const QDir& dir) {
    LoadedOptions result;
    if (!DataFileExists(OptionsFileName, dir)) return result;
    result.status = OptionsLoad::Damaged;
    QFile file(ResolveDataFile(OptionsFileName, dir));
    if (!file.open(QIODevice::ReadOnly)) return result;
    // A longer file is accepted: only its first record counts.
    const std::optional<OptionsRecord> record = DecodeOptions(file.read(OptionsRecordSize));
    if (!record) return result;
    result.options = *record;
    result.status = OptionsLoad::Loaded;
    return result;
}

bool SaveOptionsFile(const OptionsRecord& options, const QDir& dir, QString* error) {
    // An existing file keeps its spelling; a new one is created as "Brevo.opt".
    const QString path = ResolveDataFile(OptionsFileName, dir);
    const QByteArray bytes = EncodeOptions(options);
    const auto fail = [error](int cause, const QString& reported) {
        if (error) *error = FileFailureReason(cause, reported);
        return false;
    };
    // QSaveFile would follow a link and replace the file it points at.
    if (const QString refusal = ReplaceRefusal(path); !refusal.isEmpty()) {
        if (error) *error = refusal;
        return false;
    }
    RemoveSaveLeftovers(path, OptionsRecordSize);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Each step is looked at before the next: commit() alone can rename the new file
    // over the old one although its buffered bytes never reached the disk (a full
    // disk), so the bytes are flushed and checked first.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        const int cause = errno;
        const QString reported = file.errorString();
        file.cancelWriting();
        return fail(cause, reported);
    }
    errno = 0;
    if (!file.commit()) return fail(errno, file.errorString());
    // And what the name holds now is read back.
    QFile written(path);
    errno = 0;
    if (!written.open(QIODevice::ReadOnly)) return fail(errno, written.errorString());
    if (written.readAll() != bytes) return fail(EIO, written.errorString());
    return true;
}

}  // namespace korvalis
