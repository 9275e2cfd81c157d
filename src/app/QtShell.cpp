#include "app/QtShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace korvex {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

bool openWithDesktop(const std::string& target) {
    // A Link entry's address; everything else here is a local path.
    const QUrl url = target.rfind('/', 0) == 0 ? QUrl::fromLocalFile(qs(target)) : QUrl(qs(target));
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace

QtShell::QtShell(LaunchEnvironment environment) : m_environment(std::move(environment)) {}

ShellResult QtShell::open(const std::filesystem::path& folder, const std::filesystem::path& file) {
    if (file.empty()) return {false, KORVEX_TEXT("Launch", "There is no file to open.")};
    const Launch launch = planLaunch(folder, file, m_environment);
    switch (launch.kind) {
        case Launch::Kind::Refused:
            return {false, launch.message};
        case Launch::Kind::Open:
            if (openWithDesktop(launch.target)) return {true, {}};
            return {false,
                    KORVEX_TEXT("Launch", "No application of the desktop opened %1.").arg(launch.target)};
        case Launch::Kind::Start: {
            QStringList arguments;
            for (std::size_t i = 1; i < launch.argv.size(); ++i) arguments << qs(launch.argv[i]);
            if (QProcess::startDetached(qs(launch.argv[0]), arguments, qs(launch.folder.string())))
                return {true, {}};
            if (launch.openIfStartFails && openWithDesktop(launch.argv[0])) return {true, {}};
            return {false, KORVEX_TEXT("Launch", "%1 could not be started.").arg(launch.argv[0])};
        }
    }
    return {false, {}};
}

bool QtShell::openUrl(const std::string& url) {
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    // Other schemes, such as file, are refused, so this opens web addresses alone. QUrl lowers the
    // scheme's case, so "HTTPS" passes too.
    if (!u.isValid() || (u.scheme() != QLatin1String("https") && u.scheme() != QLatin1String("http")))
        return false;
    return QDesktopServices::openUrl(u);
}

}  // namespace korvex
