// What a user meets in a desktop session: the error box closes without
// ending the program, the program's font holds whatever the desktop's theme
// sets, a pasted text is never cut, and captions read on a panel's own colour.

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <string>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/qt/toolkit.h"
#include "support.h"

namespace {

// Puts back what a test changed application-wide.
class ApplicationSettingsGuard {
public:
    ApplicationSettingsGuard()
        : style_(QApplication::style()->name()), font_(QApplication::font()), palette_(QApplication::palette()),
          quitOnLastWindowClosed_(QApplication::quitOnLastWindowClosed()) {}
    ~ApplicationSettingsGuard() {
        QApplication::setStyle(QStyleFactory::create(style_));
        QApplication::setFont(font_);
        QApplication::setFont(font_, "QLabel");
        QApplication::setPalette(palette_);
        QApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed_);
    }

private:
    QString style_;
    QFont font_;
    QPalette palette_;
    bool quitOnLastWindowClosed_;
};

TEST(Session, ClosingTheErrorBoxLeavesTheProgramRunning) {
    ApplicationSettingsGuard guard;
    plat::qt::prepareApplication(*qApp);
    plat::Form main;
    main.setMainWindow(true);
    qtOf(main)->show();

    bool boxSeen = false;
    bool wentOn = false;
    const ErrorBoxCloser closeBox([&](QMessageBox&) { boxSeen = true; });
    QTimer::singleShot(0, [&] {
        plat::qt::services().showErrorBox("vatrel", "'0.' is not a valid floating point value.");
        // The box has closed. This runs only if the event loop outlived it;
        // then the user closes the main window, which ends the program.
        QTimer::singleShot(0, [&] {
            wentOn = true;
            main.close();
        });
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    giveUp.start(10000);

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(boxSeen);
    EXPECT_TRUE(wentOn);
}

TEST(Session, TheProgramsFontHoldsWhateverTheThemeSets) {
    ApplicationSettingsGuard guard;
    plat::setProgramFont({"Liberation Sans", 11});
    plat::Form window;
    auto* caption = new plat::StaticText(window, "Freqüência :");
    auto* result = new plat::Label(window, "2,03 dB", true);
    // What a theme does once the program has started: another face and size
    // for the application and another for every label.
    QFont themeFont(QStringLiteral("Liberation Mono"));
    themeFont.setPointSize(10);
    QApplication::setFont(themeFont);
    QApplication::setFont(themeFont, "QLabel");
    QCoreApplication::sendPostedEvents();  // the font change reaches live widgets

    for (const QWidget* w : {qtOf(*caption), qtOf(*result)}) {
        const QFontInfo shown(w->font());
        EXPECT_EQ(shown.family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(shown.pixelSize(), 11);
    }
    EXPECT_TRUE(qtOf(*result)->font().bold());
}

TEST(Session, APastedTextLongerThanTheDefaultMaximumIsKeptWhole) {
    plat::Form window;
    plat::Edit& edit = *new plat::Edit(window);
    int changes = 0;
    edit.onChange = [&] { ++changes; };
    // 32,766 zeros and "12": a length of 12 m written the long way.
    const std::string pasted = std::string(32766, '0') + "12";
    qtOf(edit)->insert(QString::fromStdString(pasted));  // what a paste does
    EXPECT_EQ(edit.text(), pasted);
    EXPECT_EQ(changes, 1);
    plat::ComboBox& list = *new plat::ComboBox(window, {"RG 58 C/U"});
    qtOf(list)->lineEdit()->insert(QString::fromStdString(pasted));
    EXPECT_EQ(list.text(), pasted);
}

TEST(Session, CaptionsReadOnAPanelsOwnColour) {
    ApplicationSettingsGuard guard;
    struct Case {
        QColor windowText;  // the desktop's text colour: dark palette, light palette
        plat::Colour own;   // the panel's own colour
        QColor expected;
    };
    const Case cases[] = {
        {Qt::white, {255, 251, 240}, Qt::black},  // cream panel under a dark palette
        {Qt::black, {255, 251, 240}, Qt::black},
        {Qt::black, {0, 0, 128}, Qt::white},      // navy panel under a light palette
    };
    for (const Case& c : cases) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::WindowText, c.windowText);
        QApplication::setPalette(palette);
        plat::Form window;
        auto* panel = new plat::Panel(window);
        panel->setBackground(c.own);
        auto* caption = new plat::StaticText(*panel, "vatrel@example.org");
        EXPECT_EQ(qtOf(*caption)->palette().color(QPalette::WindowText), c.expected) << int(c.own.red) << "," << int(c.own.green) << "," << int(c.own.blue);
    }
}

}  // namespace
