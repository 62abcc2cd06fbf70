#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace plat::qt {

QString qtTranslationsDirectory() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool installQtTranslations(const QLocale& locale, const QString& directory) {
    // One at a time: a later call (the desktop's language changed) replaces it.
    static QPointer<QTranslator> installed;
    if (installed != nullptr) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    // Owned by the application object, which may end before this file's statics.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The widgets' texts live in the "qtbase" catalogue; its file names run
    // qtbase_pt_BR.qm, qtbase_pt.qm, and Qt tries each of the locale's
    // languages in turn.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), directory) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

}  // namespace plat::qt
