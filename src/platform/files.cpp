// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files.h"

#include <QFileInfo>
#include <cerrno>

#include "platform/tr.h"

namespace korvalis {

namespace {
// Tries the spelling as given first, then scans dir and takes the first entry that differs only in
// case; an empty string means no match.
QString findExisting(const QString& name, const QDir& dir) {
    // An exact match wins when both spellings exist side by side.
    if (QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
    // QDir leaves hidden and system entries out unless asked, and such a file would then count as
    // missing.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return {};
}
}  // namespace

// With "brevo.opt" on disk, asking for "Brevo.opt" gives the path of "brevo.opt", so a write
// reaches that file instead of creating a second one beside it.
QString ResolveDataFile(const QString& name, const QDir& dir) {
    const QString existing = findExisting(name, dir);
    return existing.isEmpty() ? dir.filePath(name) : existing;
}

bool DataFileExists(const QString& name, const QDir& dir) {
    return !findExisting(name, dir).isEmpty();
}

QString FileFailureReason(int systemError, const QString& reported) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
            return Tr("nu mai este loc pe disc");
        case EFBIG:
            return Tr("fisierul ar depasi marimea permisa");
        case EACCES:
        case EPERM:
            return Tr("acces interzis");
        case EROFS:
            return Tr("discul este protejat la scriere");
        case ENOENT:
        case ENOTDIR:
            return Tr("dosarul sau fisierul nu exista");
        case EIO:
            return Tr("eroare de scriere pe disc");
        // An errno of 0 also lands here, and reported is passed on without going through Tr.
        default:
            return reported.isEmpty() ? Tr("eroare necunoscuta") : reported;
    }
}

}  // namespace korvalis
