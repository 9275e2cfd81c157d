#include "app/QtShell.h"

#include <unistd.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QUrl>

namespace korvex {

bool QtShell::open(const std::filesystem::path& folder, const std::filesystem::path& file) {
    if (file.empty()) return false;
    const std::filesystem::path full = file.is_absolute() ? file : folder / file;
    const QString path = QString::fromStdString(full.string());
    const QFileInfo info(path);
    if (!info.exists()) return false;
    // A program is started in the given folder; anything else goes to the
    // desktop's handler for its type.
    // On FAT and NTFS mounts every file carries the execute bit: a document
    // that will not start as a program still opens with its handler.
    if (info.isFile() && ::access(full.c_str(), X_OK) == 0 &&
        QProcess::startDetached(path, {}, QString::fromStdString(folder.string())))
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtShell::openUrl(const std::string& url) {
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    if (!u.isValid() || (u.scheme() != QLatin1String("https") && u.scheme() != QLatin1String("http")))
        return false;
    return QDesktopServices::openUrl(u);
}

}  // namespace korvex
