// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/own_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/tr.h"
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvalis {

QString LinkRefusal() { return Tr("fisierul este o legatura simbolica"); }

QString OwnerRefusal() { return Tr("fisierul apartine altui utilizator"); }

QString ReplaceRefusal(const QString& path) {
#ifdef Q_OS_UNIX
    // lstat, not QFileInfo: the link itself is looked at, and its owner.
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};  // a new file
    if (S_ISLNK(st.st_mode)) return LinkRefusal();
    if (st.st_uid != ::geteuid()) return OwnerRefusal();
#else
    if (QFileInfo(path).isSymLink()) return LinkRefusal();
#endif
    return {};
}

void RemoveSaveLeftovers(const QString& path, qint64 maxSize) {
    const QFileInfo target(path);
    const QDir dir = target.absoluteDir();
    // QSaveFile's template is the name and ".XXXXXX", the X's drawn from A-Z and a-z.
    const QRegularExpression leftover(
        QStringLiteral("^%1\\.[A-Za-z]{6}$").arg(QRegularExpression::escape(target.fileName())));
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (!leftover.match(entry).hasMatch()) continue;
        const QString file = dir.filePath(entry);
#ifdef Q_OS_UNIX
        struct stat st {};
        if (::lstat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid() || st.st_size > maxSize)
            continue;
#else
        const QFileInfo info(file);
        if (info.isSymLink() || !info.isFile() || info.size() > maxSize) continue;
#endif
        QFile::remove(file);
    }
}

}  // namespace korvalis
