#include "app/AddOnDownloads.h"

#include "app/Qyv_FOptions.h"
#include "foundation/DrawHelpers.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "platform/Http.h"
#include "platform/ProgramFolder.h"
#include "platform/Resources.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace AddOnDownloads {

namespace {

QString g_host = QStringLiteral("http://127.0.0.1:8080");


// Downloads into a file beside `path` as the bytes arrive, so a library never sits in
// memory whole, and renames it to `path` once the whole reply is there and is a valid
// bundle. `opened` tells whether the folder took the file at all.
bool downloadInto(const QString& path, const QString& url, bool& opened)
{
    QTemporaryFile part(path + QStringLiteral(".XXXXXX"));
    opened = part.open();
    if (!opened)
        return false;
    platform::HttpOptions options{{}, platform::HttpDefaultTimeoutMs, platform::HttpMaxDownloadBytes};
    options.sink = &part;
    if (!platform::httpGet(url, options).ok || !part.flush())
        return false;
    const qint64 size = part.size();
    uchar* mapped = size > 0 ? part.map(0, size) : nullptr;
    const bool valid =
        mapped && platform::resources::IsValidBundle(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size));
    if (mapped)
        part.unmap(mapped);
    if (!valid)
        return false;
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(), QFile::encodeName(path).toStdString(),
                            error);
    if (error)
        return false;
    part.setAutoRemove(false);
    return true;
}

} // namespace

QString DownloadHost()
{
    return g_host;
}

void SetDownloadHost(const QString& host)
{
    g_host = host;
    while (g_host.endsWith(QLatin1Char('/')))
        g_host.chop(1);
}

QString LibraryFileOf(int which)
{
    switch (which) {
    case 1: return QStringLiteral("QyvCards07A.dll");
    case 2: return QStringLiteral("QyvCards07B.dll");
    case 3: return QStringLiteral("QyvBackG03.dll");
    case 4: return QStringLiteral("QyvCalendar01.dll");
    case 8: return QStringLiteral("QyvCards07C.dll");
    default: return {};
    }
}

QString DownloadUrlOf(int which)
{
    const QString file = LibraryFileOf(which);
    return file.isEmpty() ? QString() : g_host + DownloadPath + file;
}

bool LibraryPresent(const QString& fileName)
{
    return !platform::existingLibraryPath(fileName).isEmpty();
}

bool DownloadAddOnLibrary(int which)
{
    const QString file = LibraryFileOf(which);
    if (file.isEmpty())
        return false;
    QGuiApplication::setOverrideCursor(Options::WaitCursors(Settings::YellowCursor ? 1 : 0));

    // The folder above the program's folder first, as the loaders look there; a folder
    // that cannot be written leaves the program's own folder. One request either way.
    const QString folder = platform::programFolder();
    bool opened = false;
    bool stored = downloadInto(QDir::cleanPath(folder + QStringLiteral("../") + file), DownloadUrlOf(which), opened);
    if (!opened)
        stored = downloadInto(folder + file, DownloadUrlOf(which), opened);
    DrawHelpers::PlayWavResource(stored ? QStringLiteral("WavKoGood") : QStringLiteral("WavKoBads"), false,
                                 Settings::SoundOn);

    QGuiApplication::restoreOverrideCursor();
    UpdateDownloadButtons();
    return stored;
}

void UpdateDownloadButtons()
{
    if (!FormOptions)
        return;
    static const int numbers[] = {1, 2, 8, 2, 3, 4};
    const auto buttons = FormOptions->DownloadButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool present = LibraryPresent(LibraryFileOf(numbers[i]));
        buttons[i]->setEnabled(!present);
        buttons[i]->SetKLightSB(present ? 50 : 0);
    }
}

} // namespace AddOnDownloads
