#pragma once

#include <QLocale>
#include <QString>

// Loads the program's translation for locale from folder (the languages the
// program carries), and Qt's own for its standard dialogs when the system has
// it. A language without a translation stays in the program's own English,
// silently. Call once the application object exists.
void installTranslations(const QLocale &locale = QLocale(), const QString &folder = QStringLiteral(":/i18n"));
