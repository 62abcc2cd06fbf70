#pragma once

// Qt's own texts (a field's context menu, a message box's buttons) in the
// user's language: our captions are Portuguese whatever the locale, but
// what Qt itself writes follows the desktop's language, from Qt's catalogues.

#include <QLocale>
#include <QString>

namespace plat::qt {

// Qt's catalogues as the system installs them.
QString qtTranslationsDirectory();

// Puts Qt's catalogue for locale's languages, from directory, in place of
// the one put there before. False when there is none for them: Qt's own
// English texts stay.
bool installQtTranslations(const QLocale& locale, const QString& directory = qtTranslationsDirectory());

}  // namespace plat::qt
