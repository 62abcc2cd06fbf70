// Qt's own texts in the user's language: the catalogue for the locale's
// language is found in a directory of catalogues and Qt's widgets use it.

#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/translations.h"
#include "support.h"

namespace {

using plat::qt::installQtTranslations;

struct Message {
    QByteArray context;
    QByteArray source;
    QString translation;
};

// The hash Qt's catalogues index their messages by (source text, then the
// comment, here always empty).
quint32 catalogueHash(const QByteArray& source) {
    quint32 h = 0;
    for (const char c : source) {
        h = (h << 4) + static_cast<unsigned char>(c);
        const quint32 g = h & 0xf0000000u;
        if (g != 0) h ^= g >> 24;
        h &= ~g;
    }
    return h != 0 ? h : 1;
}

// A compiled Qt catalogue ("qm" file) holding messages: the file's magic
// number, then tagged blocks (hashes 0x42, messages 0x69), each message a
// run of tagged fields (translation 3, source 6, context 7, end 1).
QByteArray compiledCatalogue(const std::vector<Message>& messages) {
    QByteArray texts;
    std::vector<std::pair<quint32, quint32>> index;
    for (const Message& m : messages) {
        index.emplace_back(catalogueHash(m.source), static_cast<quint32>(texts.size()));
        QDataStream out(&texts, QIODevice::Append);  // big-endian, as the format is
        QByteArray utf16;
        for (const QChar c : m.translation) utf16.append(static_cast<char>(c.unicode() >> 8)).append(static_cast<char>(c.unicode() & 0xff));
        out << quint8(3) << quint32(utf16.size());
        out.writeRawData(utf16.constData(), static_cast<int>(utf16.size()));
        out << quint8(6) << quint32(m.source.size());
        out.writeRawData(m.source.constData(), static_cast<int>(m.source.size()));
        out << quint8(7) << quint32(m.context.size());
        out.writeRawData(m.context.constData(), static_cast<int>(m.context.size()));
        out << quint8(1);
    }
    std::sort(index.begin(), index.end());
    QByteArray hashes;
    QDataStream hashOut(&hashes, QIODevice::WriteOnly);
    for (const auto& [hash, offset] : index) hashOut << hash << offset;

    QByteArray file = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");
    QDataStream out(&file, QIODevice::Append);
    out << quint8(0x42) << quint32(hashes.size());
    out.writeRawData(hashes.constData(), static_cast<int>(hashes.size()));
    out << quint8(0x69) << quint32(texts.size());
    out.writeRawData(texts.constData(), static_cast<int>(texts.size()));
    return file;
}

// The texts of a field's own context menu, as the user sees them.
QStringList contextMenuTexts() {
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text().section(u'\t', 0, 0);
    return texts;
}

class QtTranslations : public PlatformTest {
protected:
    // Back to Qt's English for the tests after this one.
    void TearDown() override { installQtTranslations(QLocale::c(), dir_.path()); }
    QTemporaryDir dir_;
};

TEST_F(QtTranslations, TheCatalogueForTheLocalesLanguageTranslatesTheFieldsMenu) {
    ASSERT_TRUE(dir_.isValid());
    const std::vector<Message> messages = {
        {"QLineEdit", "&Undo", "&Desfazer"}, {"QLineEdit", "Cu&t", "Recor&tar"},
        {"QLineEdit", "&Copy", "&Copiar"},   {"QLineEdit", "&Paste", "C&olar"},
    };
    QFile file(QDir(dir_.path()).filePath(QStringLiteral("qtbase_pt_BR.qm")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(compiledCatalogue(messages));
    file.close();

    // A language with no catalogue there leaves Qt's own texts.
    EXPECT_FALSE(installQtTranslations(QLocale(QLocale::German, QLocale::Germany), dir_.path()));
    EXPECT_TRUE(contextMenuTexts().contains(QStringLiteral("&Undo")));

    ASSERT_TRUE(installQtTranslations(QLocale(QLocale::Portuguese, QLocale::Brazil), dir_.path()));
    const QStringList texts = contextMenuTexts();
    for (const Message& m : messages) EXPECT_TRUE(texts.contains(m.translation)) << m.translation.toStdString();

    // A later call replaces the catalogue: none of the Portuguese is left.
    EXPECT_FALSE(installQtTranslations(QLocale(QLocale::German, QLocale::Germany), dir_.path()));
    EXPECT_TRUE(contextMenuTexts().contains(QStringLiteral("&Undo")));
}

TEST_F(QtTranslations, QtsOwnPortugueseCatalogueIsFound) {
    // Installed with the program's dependencies (qt6-translations-l10n).
    const QDir system(plat::qt::qtTranslationsDirectory());
    if (!system.exists(QStringLiteral("qtbase_pt_BR.qm")) && !system.exists(QStringLiteral("qtbase_pt.qm")))
        GTEST_SKIP() << "no Portuguese catalogue of Qt's in " << system.path().toStdString()
                     << ": qt6-translations-l10n is not installed (scripts/deps.sh installs it)";
    ASSERT_TRUE(installQtTranslations(QLocale(QLocale::Portuguese, QLocale::Brazil)));
    const QStringList texts = contextMenuTexts();
    for (const char* english : {"&Undo", "Cu&t", "&Copy", "&Paste"})
        EXPECT_FALSE(texts.contains(QLatin1String(english))) << english << " is still in English: " << texts.join(u',').toStdString();
}

}  // namespace
