#pragma once
// Where the picture drivers (tests run by hand to look at tables and windows) leave
// their pictures: a folder in the build tree beside the test programs, never the
// system's temporary folder.
#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace testsupport {

// build/bin/pictures/<name>, created when missing.
inline QString PictureFolder(const QString& name)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pictures/") + name);
    QDir().mkpath(path);
    return path;
}

} // namespace testsupport
