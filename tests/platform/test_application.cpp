// The application object: its title, the error box text, dispatch and the
// system services.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <stdexcept>
#include <vector>

#include "model/erro.h"
#include "platform/application.h"
#include "platform/qt/toolkit.h"
#include "support.h"

namespace {

using plat::Application;
using plat::dispatch;

TEST(Title, FromProgramPath) {
    // The file name without its directory and without everything from its
    // first "."; the first letter as it is, every other in lower case.
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"/usr/bin/CALC.EXE", "Calc"},
        {"vatrel", "vatrel"},
        {"./build/app/Vatrel", "Vatrel"},
        {"/opt/VaTrel.v2.bin", "Vatrel"},          // cut at the first "."
        {"/home/a.b/pROG", "prog"},                 // dots in a directory do not count
        {"/usr/bin/ÉTÉ.EXE", "Été"},               // letters beyond ASCII too
        {"/usr/bin/.hidden", ""},                   // nothing before the first "."
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::titleFromProgramPath(c.path), c.title) << c.path;

    Application::instance().setTitleFromProgramPath("/usr/local/bin/VATREL.exe");
    EXPECT_EQ(Application::instance().title(), "Vatrel");
}

TEST(ErrorBox, TextGetsAFullStopWhenItsLastCharacterSortsAfterIt) {
    struct Case {
        const char* message;
        const char* text;
    };
    const Case cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"value 9", "value 9."},   // "9" sorts after "."
        {"a path/", "a path/."},   // "/" is the first character after "."
        {"café", "café."},         // beyond ASCII sorts after "."
        {"Done.", "Done."},        // "." itself: no second one
        {"Stop!", "Stop!"},        // "!" sorts before "."
        {"minus -", "minus -"},    // "-" sorts before "."
        {"(note)", "(note)"},      // ")" sorts before "."
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::errorBoxText(c.message), c.text) << c.message;
}

class Dispatch : public PlatformTest {};

TEST_F(Dispatch, ShowsTheErrorAndTheCallerGoesOn) {
    Application::instance().setTitleFromProgramPath("/usr/bin/CALC.EXE");
    struct Case {
        std::function<void()> handler;
        std::string shown;
    };
    const Case cases[] = {
        {[] { throw model::Erro(model::kEstouro); }, "Floating point overflow."},
        {[] { throw model::Erro("'abc' is not a valid floating point value"); },
         "'abc' is not a valid floating point value."},
        {[] { throw std::runtime_error("Out of range"); }, "Out of range."},
        {[] { throw 42; }, "An unexpected error occurred."},  // no text of its own
    };
    for (const Case& c : cases) {
        recorded() = Recorded{};
        dispatch(c.handler);  // returns: the caller goes on
        ASSERT_EQ(recorded().errors.size(), 1u);
        EXPECT_EQ(recorded().errorTitles[0], "Calc");
        EXPECT_EQ(recorded().errors[0], c.shown);
    }

    recorded() = Recorded{};
    dispatch([] {});
    dispatch(nullptr);  // an event with no handler bound
    EXPECT_TRUE(recorded().errors.empty());
}

TEST_F(Dispatch, TheApplicationWordsItsOwnErrors) {
    struct OwnError {
        std::string words;
    };
    plat::setErrorMessage([](std::exception_ptr error) -> std::optional<std::string> {
        try {
            std::rethrow_exception(error);
        } catch (const OwnError& e) {
            return e.words;
        } catch (...) {
            return std::nullopt;
        }
    });
    dispatch([] { throw OwnError{"Own words"}; });
    dispatch([] { throw std::runtime_error("Standard words"); });  // not its own: what() says
    plat::setErrorMessage(nullptr);
    dispatch([] { throw OwnError{"Own words"}; });  // no one to word it
    plat::setErrorMessage(model::mensagemDoErro);
    EXPECT_EQ(recorded().errors,
              (std::vector<std::string>{"Own words.", "Standard words.", "An unexpected error occurred."}));
}

TEST_F(Dispatch, AnErrorEndsOnlyTheInnermostHandler) {
    std::vector<std::string> steps;
    dispatch([&] {
        steps.push_back("outer begins");
        dispatch([&] {
            steps.push_back("inner begins");
            throw model::Erro(model::kDivisaoPorZero);
        });
        steps.push_back("outer goes on");
        throw model::Erro(model::kOperacaoInvalida);
    });
    EXPECT_EQ(steps, (std::vector<std::string>{"outer begins", "inner begins", "outer goes on"}));
    EXPECT_EQ(recorded().errors, (std::vector<std::string>{"Floating point division by zero.",
                                                           "Invalid floating point operation."}));
}

TEST_F(Dispatch, ServicesFromTheApplication) {
    Application::instance().beep();
    Application::instance().openUrl("http://example.org/");
    EXPECT_EQ(recorded().beeps, 1);
    EXPECT_EQ(recorded().urls, std::vector<std::string>{"http://example.org/"});

    // A member left empty is the desktop's own: here the real error box,
    // closed by its OK button as soon as it is up.
    int otherBeeps = 0;
    Application::instance().setServices({nullptr, [&] { ++otherBeeps; }, nullptr, nullptr});
    QString shown;
    {
        const ErrorBoxCloser closeBox([&](QMessageBox& box) { shown = box.text(); });
        Application::instance().beep();
        Application::instance().showError("x");
    }
    installRecorders();
    EXPECT_EQ(otherBeeps, 1);
    EXPECT_EQ(recorded().beeps, 1);
    EXPECT_EQ(shown, QStringLiteral("x."));
    EXPECT_TRUE(recorded().errors.empty());
}

TEST(DefaultErrorBox, ModalStopIconOneOkButtonTitledWithTheApplication) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    bool found = false;
    // Looks at the box once it is up, then closes it as the user would.
    auto look = std::make_unique<ErrorBoxCloser>([&](QMessageBox& box) {
        found = true;
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
        modality = box.windowModality();
    });
    QPointer<QTimer> giveUp = new QTimer;  // never leave the test hanging on an open box
    giveUp->setSingleShot(true);
    QObject::connect(giveUp, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w)) box->reject();
    });
    giveUp->start(5000);

    plat::qt::services().showErrorBox("Calc", "Floating point overflow.");
    look.reset();
    delete giveUp;

    ASSERT_TRUE(found);
    EXPECT_EQ(title, "Calc");
    EXPECT_EQ(text, "Floating point overflow.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(modality, Qt::ApplicationModal);
}

// A pasted page of text: the box shows its quote cut in the middle, as plain
// text, fits on the screen with its button, and its text label still names
// the whole message for a screen reader.
TEST(DefaultErrorBox, ALongQuoteIsCutOnTheBoxAndWholeForAScreenReader) {
    const std::string quote = std::string(300000, '7') + "<b>8</b>";
    const std::string message = "'" + quote + "' is not a valid floating point value.";
    QString text, accessibleName;
    Qt::TextFormat format = Qt::AutoText;
    QRect frame, button, screen;
    auto look = std::make_unique<ErrorBoxCloser>([&](QMessageBox& box) {
        text = box.text();
        format = box.textFormat();
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            accessibleName = label->accessibleName();
        frame = box.frameGeometry();
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        screen = box.screen()->geometry();
    });
    plat::qt::services().showErrorBox("vatrel", message);
    look.reset();

    EXPECT_EQ(text.toStdString(), "'" + std::string(100, '7') + "\u2026" + std::string(91, '7') + "<b>8</b>" +
                                      "' is not a valid floating point value.");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(accessibleName.toStdString(), message);
    EXPECT_TRUE(screen.contains(frame)) << frame.width() << "x" << frame.height();
    EXPECT_TRUE(screen.contains(button));
}

}  // namespace

namespace {

// The order in which widgets are painted: each paint event, as it comes.
class PaintOrder : public QObject {
public:
    PaintOrder() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintOrder() override { QCoreApplication::instance()->removeEventFilter(this); }
    std::vector<const QObject*> painted;
    bool has(const QObject* w) const { return std::find(painted.begin(), painted.end(), w) != painted.end(); }
    // Where w's first paint came (never: painted.size()).
    std::ptrdiff_t first(const QObject* w) const {
        return std::find(painted.begin(), painted.end(), w) - painted.begin();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted.push_back(o);
        return false;
    }
};

// Closes the error box by its OK button once it is up and `ready` holds
// (or after three seconds), first running `before`; looks every 5 ms and
// never waits inside the box's own loop.
class CloseBoxWhen {
public:
    CloseBoxWhen(std::function<bool()> ready, std::function<void()> before = {}) {
        QObject::connect(&timer_, &QTimer::timeout, [this, ready = std::move(ready), before = std::move(before)] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            if (!ready() && clock_.elapsed() < 3000) return;
            timer_.stop();
            if (before) before();
            box->button(QMessageBox::Ok)->click();
        });
        clock_.start();
        timer_.start(5);
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
};

// A change whose error opens the box asked for its field's repaint first;
// the box is drawn before it (a field holding a pasted page takes most of a
// second to draw), and the field right after, while the box is up.
TEST(DefaultErrorBox, IsDrawnBeforeTheRepaintOfTheWindowBehindIt) {
    plat::Form window;
    window.setClientSize(200, 60);
    auto& field = *new plat::Edit(window);
    field.place(10, 10, 100, 21);
    showActive(window);
    QLineEdit* qtField = qtOf(field);
    QCoreApplication::processEvents();  // every first paint done

    PaintOrder order;
    const QObject* box = nullptr;
    bool fieldDrawnWhileUp = false;
    {
        const CloseBoxWhen closeBox([&] { return order.has(qtField); },
                                    [&] {
                                        box = QApplication::activeModalWidget();
                                        fieldDrawnWhileUp = order.has(qtField);
                                    });
        qtField->setText(QStringLiteral("1e999"));  // as a keystroke does: the repaint is asked for
        plat::qt::services().showErrorBox("vatrel", "'1e999' is not a valid floating point value.");
    }
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(fieldDrawnWhileUp);
    const auto never = static_cast<std::ptrdiff_t>(order.painted.size());
    ASSERT_NE(order.first(box), never);
    EXPECT_LT(order.first(box), order.first(qtField));
}

}  // namespace

namespace {

// Once the box is closed, the change that raised the error goes on (Qt's
// field asks for a repaint for the caret it moved), and the focus comes back
// to the field when the desktop activates the window again, a moment later:
// the field is drawn once for both.
TEST(DefaultErrorBox, OnceClosedTheFieldBehindIsDrawnOnceForItsChangeAndItsFocus) {
    plat::Form window;
    window.setClientSize(200, 60);
    auto& field = *new plat::Edit(window);
    field.place(10, 10, 100, 21);
    field.onChange = [] { throw model::Erro("'5' is not a valid floating point value"); };
    struct RealErrorBox {
        RealErrorBox() { Application::instance().setServices({}); }
        ~RealErrorBox() { installRecorders(); }
    } realBox;
    showActive(window);
    QLineEdit* qtField = qtOf(field);
    qtField->setFocus();
    QCoreApplication::processEvents();

    PaintOrder order;
    bool fieldDrawnWhileUp = false;
    {
        // Counted from the field's paint while the box is up.
        const CloseBoxWhen closeBox([&] { return order.has(qtField); },
                                    [&] {
                                        fieldDrawnWhileUp = order.has(qtField);
                                        order.painted.clear();
                                    });
        QTest::keyClick(qtField, Qt::Key_5);
    }
    ASSERT_TRUE(fieldDrawnWhileUp);
    QCoreApplication::processEvents();  // the desktop takes a moment (the offscreen platform, for ever)
    qtOf(window)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qtOf(window)));
    // The field's paint comes; then a sentinel posted behind every repaint
    // asked for so far (Qt posts them at low priority too) ends the count.
    const auto paints = [&] { return std::count(order.painted.begin(), order.painted.end(), qtField); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints() >= 1; }, 5000));
    struct Sentinel : QObject {
        bool seen = false;
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User) return QObject::event(e);
            seen = true;
            return true;
        }
    } sentinel;
    QCoreApplication::postEvent(&sentinel, new QEvent(QEvent::User), Qt::LowEventPriority);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentinel.seen; }, 5000));
    EXPECT_TRUE(qtField->hasFocus());
    EXPECT_EQ(field.text(), "5");
    EXPECT_EQ(paints(), 1);
}

}  // namespace
