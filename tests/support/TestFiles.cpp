/*
 * Reads whole files and decodes little-endian 16- and 32-bit fields at a byte offset; readAll
 * returns an empty array when the file cannot be opened, and le16 and le32 read directly from the
 * data, so callers must keep `at` plus 2 or 4 within the array.
 */
#include "TestFiles.h"

#include <QFile>
#include <QtEndian>

namespace testfiles {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint16 le16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

}  // namespace testfiles
