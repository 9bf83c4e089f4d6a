/*
 * Writes and reads whole files as raw bytes, so line ends stay as given.
 */
#include "support/TempFolder.h"

#include <QFile>

namespace vyk::test {

void TempFolder::Write(const QString& name, const QByteArray& bytes) const {
    QFile file(File(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file");
}

QByteArray TempFolder::Read(const QString& name) const {
    QFile file(File(name));
    // A missing file and an empty one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace vyk::test
