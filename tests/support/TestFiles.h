#pragma once

// Reading the files that the tests check byte by byte: bitmaps, icons and compiled resources.

#include <QByteArray>
#include <QString>

namespace testfiles {

// The whole file; empty when it cannot be read.
QByteArray readAll(const QString& path);

// Little-endian fields at byte offset `at`.
quint16 le16(const QByteArray& bytes, qsizetype at);
quint32 le32(const QByteArray& bytes, qsizetype at);

}  // namespace testfiles
