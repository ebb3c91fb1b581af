#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// Copies the files below `from` into `to`, making the folders they need; only the top level
// without QDirIterator::Subdirectories. A file already at its target is kept (QFile::copy
// never overwrites).
inline void copyFiles(const QString &from, const QString &to,
                      QDirIterator::IteratorFlags flags = QDirIterator::Subdirectories) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files, flags);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}
