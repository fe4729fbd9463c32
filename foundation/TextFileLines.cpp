/*
 * Splits raw bytes into lines and joins lines back with CR LF, and reads or writes a whole file
 * with one retry each. Reading is capped at MaxFileBytes. Writing is left to
 * platform::writeFileAtomically.
 */
#include "foundation/TextFileLines.h"

#include "platform/AtomicFile.h"

#include <QFile>

namespace TextFileLines {

QList<QByteArray> SplitLines(const QByteArray& bytes, qsizetype maxLines)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    // When maxLines is reached, the rest of the input is dropped unread.
    while (start < n && (maxLines < 0 || lines.size() < maxLines)) {
        qsizetype i = start;
        while (i < n && bytes[i] != '\r' && bytes[i] != '\n')
            ++i;
        lines.append(bytes.mid(start, i - start));
        // For "a\r\nb\n", the CR LF after "a" moves start from 1 to 3 and the LF after "b" moves
        // it to 5, which equals n. The result is two lines and no empty third one.
        if (i < n && bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            start = i + 2;
        else
            start = i + 1;
    }
    return lines;
}

QByteArray JoinLines(const QList<QByteArray>& lines)
{
    QByteArray out;
    qsizetype size = 0;
    for (const auto& l : lines)
        size += l.size() + 2;
    out.reserve(size);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

bool ReadFileBytes(const QString& path, QByteArray& bytes)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) {
            // An oversized file breaks out of the loop, so it gets no second attempt.
            if (f.size() > MaxFileBytes)
                break;
            // The size a file reports may lie (a device, a growing file): read one byte past it.
            bytes = f.read(MaxFileBytes + 1);
            if (f.error() == QFileDevice::NoError && bytes.size() <= MaxFileBytes)
                return true;
        }
    }
    bytes.clear();
    return false;
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    return platform::writeFileAtomically(path, bytes) || platform::writeFileAtomically(path, bytes);
}

} // namespace TextFileLines
