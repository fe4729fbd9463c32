#pragma once
// A photo upload body as the client sends it: text parts first (values as code page 1251
// bytes), then the file part named "file".
#include <QByteArray>
#include <QList>
#include <QPair>

namespace testsupport {

inline QByteArray MultipartBody(const QList<QPair<QByteArray, QByteArray>>& texts, const QByteArray& fileName,
                                const QByteArray& file, QByteArray& contentType)
{
    const QByteArray boundary = "----VardelinTestBoundary";
    QByteArray body;
    for (const auto& [name, value] : texts)
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + fileName +
            "\"\r\nContent-Type: image/jpeg\r\n\r\n" + file + "\r\n--" + boundary + "--\r\n";
    contentType = "multipart/form-data; boundary=" + boundary;
    return body;
}

} // namespace testsupport
