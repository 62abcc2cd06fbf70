#pragma once

// Qt's own texts (a field's context menu, a message box's buttons) in the
// user's language, from Qt's catalogues: our own captions come from the
// program's catalogues (model/idioma.h), what Qt itself writes from these.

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
