/*
 * Finds data files by name without regard to case and words system errors for the player. Both
 * lookups go through findExisting, which reads the disk anew on each call.
 */
#include "platform/files.h"

#include <QFileInfo>
#include <cerrno>

namespace korvalis {

namespace {
QString findExisting(const QString& name, const QDir& dir) {
    // An exact match wins when both spellings exist side by side.
    if (QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
    // Hidden and system entries are listed too, or a file so marked would count as missing.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return {};
}
}  // namespace

QString ResolveDataFile(const QString& name, const QDir& dir) {
    // With brevo.gls on disk, a request for Brevo.gls returns the path of brevo.gls, so a write
    // reaches that file instead of starting a second one.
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
            return QStringLiteral("nu mai este loc pe disc");
        case EFBIG:
            return QStringLiteral("fisierul ar depasi marimea permisa");
        case EACCES:
        case EPERM:
            return QStringLiteral("acces interzis");
        case EROFS:
            return QStringLiteral("discul este protejat la scriere");
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("dosarul sau fisierul nu exista");
        case EIO:
            return QStringLiteral("eroare de scriere pe disc");
        // An errno of 0 also lands here, so a failure without a system cause still gets a text.
        default:
            return reported.isEmpty() ? QStringLiteral("eroare necunoscuta") : reported;
    }
}

}  // namespace korvalis
