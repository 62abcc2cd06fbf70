// Windows: frames, closing, and where a window first appears.

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/controls.h"
#include "platform/qt/toolkit.h"
#include "support.h"

namespace {

using plat::Form;

class FormTest : public PlatformTest {};

TEST_F(FormTest, ClosingASecondaryWindowOnlyHidesIt) {
    auto* window = new Form(Form::Frame::Dialog);
    QPointer<QWidget> alive = qtOf(*window);
    window->showModeless();
    ASSERT_TRUE(window->isVisible());
    window->close();
    QApplication::processEvents();
    ASSERT_FALSE(alive.isNull());
    EXPECT_FALSE(window->isVisible());
    window->showModeless();  // shown again, same window
    EXPECT_TRUE(window->isVisible());
    delete window;
}

TEST_F(FormTest, ClosingTheMainWindowEndsTheEventLoop) {
    Form main;
    main.setMainWindow(true);
    Form other(Form::Frame::Dialog);
    qtOf(main)->show();
    qtOf(other)->show();
    QTimer::singleShot(0, qtOf(main), [&] { main.close(); });
    QTimer giveUp;  // ends the loop with 99 if the close did not
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    giveUp.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

// The desktop keeps a window over the one it belongs to and places it there
// (a Wayland compositor places nothing else): it learns that from the native
// window's transient parent.
TEST_F(FormTest, EveryOtherWindowAndTheErrorBoxBelongToAWindowOfTheProgram) {
    Form main;
    main.setMainWindow(true);
    showActive(main);
    Form dialog(Form::Frame::Dialog);
    showActive(dialog);
    EXPECT_EQ(qtOf(dialog)->windowHandle()->transientParent(), qtOf(main)->windowHandle());
    EXPECT_EQ(qtOf(main)->windowHandle()->transientParent(), nullptr);

    // An error box belongs to the window that is active as it comes up.
    for (Form* active : {&dialog, &main}) {
        showActive(*active);
        ASSERT_TRUE(QTest::qWaitFor([active] { return QApplication::activeWindow() == qtOf(*active); }));
        const QWindow* owner = nullptr;
        {
            ErrorBoxCloser closer([&owner](QMessageBox& box) { owner = box.windowHandle()->transientParent(); });
            plat::qt::services().showErrorBox("Calc", "Out of range.");
        }
        EXPECT_EQ(owner, qtOf(*active)->windowHandle()) << (active == &main ? "main window" : "dialog");
    }
}

// What the user meets when dragging an edge: a dialog keeps the size its
// layout gives it, the main window takes the new size. (Whether the window
// manager offers resizing and maximising at all is checked on a real desktop,
// tests/desktop/bordas.sh; the offscreen platform maximises any window.)
TEST_F(FormTest, ADialogKeepsItsSizeTheMainWindowCanBeResized) {
    Form dialog(Form::Frame::Dialog);
    dialog.setClientSize(253, 204);
    dialog.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtOf(dialog)));
    qtOf(dialog)->resize(400, 300);
    EXPECT_EQ(qtOf(dialog)->size(), QSize(253, 204));
    qtOf(dialog)->resize(100, 80);
    EXPECT_EQ(qtOf(dialog)->size(), QSize(253, 204));

    Form main;
    main.setMainWindow(true);
    main.setClientSize(400, 300);
    qtOf(main)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtOf(main)));
    qtOf(main)->resize(500, 350);
    EXPECT_EQ(qtOf(main)->size(), QSize(500, 350));
    qtOf(main)->resize(200, 150);
    EXPECT_EQ(qtOf(main)->size(), QSize(200, 150));
}

TEST_F(FormTest, FirstShowingCentresOverTheOwnerLaterOnesKeepThePlace) {
    Form owner;
    owner.setClientSize(101, 91);  // odd: the halves are negative and odd
    qtOf(owner)->move(500, 300);
    qtOf(owner)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtOf(owner)));

    Form about(Form::Frame::Dialog);
    about.setClientSize(300, 200);
    about.centreOverOnFirstShow(&owner);
    about.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtOf(about)));
    // Half the difference of the outer sizes (2 px of frame on every side on
    // this platform: 105 x 95 and 304 x 204) from the owner's corner, rounded
    // toward zero: 500 - 99 and 300 - 54.
    EXPECT_EQ(qtOf(about)->frameGeometry().topLeft(), QPoint(401, 246));

    // Moved by the user, closed, shown again: where the user left it.
    qtOf(about)->move(40, 30);
    about.close();
    qtOf(owner)->move(200, 200);
    about.showModeless();
    EXPECT_EQ(qtOf(about)->frameGeometry().topLeft(), QPoint(40, 30));
}

TEST_F(FormTest, CentringNeverGoesBelowZero) {
    Form owner;
    owner.setClientSize(100, 80);
    qtOf(owner)->move(10, 10);
    qtOf(owner)->show();
    Form help(Form::Frame::Dialog);
    help.setClientSize(400, 300);
    help.centreOverOnFirstShow(&owner);
    help.showModeless();
    EXPECT_EQ(qtOf(help)->frameGeometry().topLeft(), QPoint(0, 0));
}

TEST_F(FormTest, FirstShowingAtAGivenPlaceAndTheMainWindowAtTheScreenCentre) {
    Form cable(Form::Frame::Dialog);
    cable.setClientSize(253, 204);
    cable.placeOnFirstShow(287, 73);
    cable.showModeless();
    EXPECT_EQ(qtOf(cable)->frameGeometry().topLeft(), QPoint(287, 73));

    Form main;
    main.setMainWindow(true);
    main.setClientSize(400, 300);
    qtOf(main)->show();
    // The offscreen platform's one screen, 800 x 800 at the origin, and its
    // frame, 2 px on every side: the outer 404 x 304 centred is at 198, 248.
    ASSERT_EQ(qtOf(main)->screen()->geometry(), QRect(0, 0, 800, 800));
    ASSERT_EQ(qtOf(main)->frameGeometry().size(), QSize(404, 304));
    EXPECT_EQ(qtOf(main)->frameGeometry().topLeft(), QPoint(198, 248));
}

TEST_F(FormTest, ShowModelessBringsTheWindowToTheFront) {
    Form first, second;
    first.showModeless();
    second.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qtOf(second)));
    first.showModeless();  // already shown: comes to the front
    EXPECT_TRUE(QTest::qWaitForWindowActive(qtOf(first)));
}

}  // namespace
