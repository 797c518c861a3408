#pragma once

#include <QString>
#include <QStringList>

// The file name a save dialog offers: the non-empty parts joined by " - ",
// with what a file name cannot hold on any system (/ \ : * ? " < > | and
// control characters) turned into spaces ("Ann - English report.pdf").
QString offeredFileName(const QStringList &parts, const QString &suffix);
