#include "weblink.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

void openWebLink(const QUrl &url, std::function<void(WebLinkResult)> told)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt hands web addresses to xdg-open here, and takes its start for
    // success; xdg-open only says when it ends whether it found a browser
    // (status 3: no program opens web pages).
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        told(WebLinkResult::NoBrowser);
        return;
    }
    // No parent: a browser that xdg-open waits for must outlive the program,
    // and a QProcess ends its process when it is deleted.
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, told](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status == QProcess::NormalExit && code == 0)
                             told(WebLinkResult::Opened);
                         else
                             told(status == QProcess::NormalExit && code == 3 ? WebLinkResult::NoBrowser
                                                                               : WebLinkResult::Failed);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, told](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        told(WebLinkResult::NoBrowser);
    });
    process->start();
#else
    told(QDesktopServices::openUrl(url) ? WebLinkResult::Opened : WebLinkResult::Failed);
#endif
}
