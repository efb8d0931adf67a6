#include "platform/files.h"

#include <QFileInfo>

namespace korvalis {

namespace {
QString findExisting(const QString& name, const QDir& dir) {
    // An exact match wins when both spellings exist side by side.
    if (QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return {};
}
}  // namespace

QString ResolveDataFile(const QString& name, const QDir& dir) {
    const QString existing = findExisting(name, dir);
    return existing.isEmpty() ? dir.filePath(name) : existing;
}

bool DataFileExists(const QString& name, const QDir& dir) {
    return !findExisting(name, dir).isEmpty();
}

}  // namespace korvalis
