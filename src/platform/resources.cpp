// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korvalis {

QString ResourcePath(const QString& type, const QString& name) {
    // WAVE becomes :/korvalis/wave; a folder that does not exist lists nothing, which ends in the
    // empty path.
    const QDir dir(QStringLiteral(":/korvalis/") + type.toLower());
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& entry : entries) {
        // The name matches the entry as stored, or the entry without its extension.
        if (entry.compare(name, Qt::CaseInsensitive) == 0 ||
            QFileInfo(entry).completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

std::optional<QByteArray> LoadResource(const QString& type, const QString& name) {
    const QString path = ResourcePath(type, name);
    if (path.isEmpty()) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // A resource of zero bytes gives an empty array; nullopt means it was not found or not opened.
    return f.readAll();
}

}  // namespace korvalis
