// Windows: frames, closing, and where a window first appears.

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/controls.h"
#include "support.h"

namespace {

using plat::Form;

class FormTest : public PlatformTest {};

TEST_F(FormTest, ClosingASecondaryWindowOnlyHidesIt) {
    auto* window = new Form(Form::Frame::Dialog);
    QPointer<Form> alive = window;
    window->showModeless();
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(window->close());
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
    main.show();
    other.show();
    QTimer::singleShot(0, &main, [&] { main.close(); });
    QTimer giveUp;  // ends the loop with 99 if the close did not
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    giveUp.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(FormTest, DialogFrameHasOnlyACloseButtonAndAFixedSize) {
    Form dialog(Form::Frame::Dialog);
    dialog.setClientSize(253, 204);
    dialog.setCaption("Cabo \"Outro ...\"");
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog.minimumSize(), QSize(253, 204));
    EXPECT_EQ(dialog.maximumSize(), QSize(253, 204));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Cabo \"Outro ...\""));

    Form main;  // the ordinary frame: resizable, with minimise and maximise
    main.setClientSize(761, 505);
    EXPECT_EQ(main.windowType(), Qt::Window);
    EXPECT_FALSE(main.windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_EQ(main.size(), QSize(761, 505));
    EXPECT_NE(main.minimumSize(), main.maximumSize());
}

// Where a window centred over owner appears: half the difference of the
// outer widths from the owner's left, rounded toward zero, never below 0.
QPoint centredOver(const QRect& owner, const QSize& outer) {
    return {std::max(owner.left() + (owner.width() - outer.width()) / 2, 0),
            std::max(owner.top() + (owner.height() - outer.height()) / 2, 0)};
}

TEST_F(FormTest, FirstShowingCentresOverTheOwnerLaterOnesKeepThePlace) {
    Form owner;
    owner.setClientSize(101, 91);  // odd: the halves are negative and odd
    owner.move(500, 300);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    Form about(Form::Frame::Dialog);
    about.setClientSize(300, 200);
    about.centreOverOnFirstShow(&owner);
    about.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.frameGeometry().topLeft(), centredOver(owner.frameGeometry(), about.frameGeometry().size()));
    EXPECT_EQ(about.frameGeometry().left(), 500 + (101 - 300) / 2);  // 401: -199 / 2 is -99 here

    // Moved by the user, closed, shown again: where the user left it.
    about.move(40, 30);
    about.close();
    owner.move(200, 200);
    about.showModeless();
    EXPECT_EQ(about.frameGeometry().topLeft(), QPoint(40, 30));
}

TEST_F(FormTest, CentringNeverGoesBelowZero) {
    Form owner;
    owner.setClientSize(100, 80);
    owner.move(10, 10);
    owner.show();
    Form help(Form::Frame::Dialog);
    help.setClientSize(400, 300);
    help.centreOverOnFirstShow(&owner);
    help.showModeless();
    EXPECT_EQ(help.frameGeometry().topLeft(), QPoint(0, 0));
}

TEST_F(FormTest, FirstShowingAtAGivenPlaceAndTheMainWindowAtTheScreenCentre) {
    Form cable(Form::Frame::Dialog);
    cable.setClientSize(253, 204);
    cable.placeOnFirstShow(287, 73);
    cable.showModeless();
    EXPECT_EQ(cable.frameGeometry().topLeft(), QPoint(287, 73));

    Form main;
    main.setMainWindow(true);
    main.setClientSize(400, 300);
    main.show();
    const QRect screen = main.screen()->geometry();
    const QSize outer = main.frameGeometry().size();
    EXPECT_EQ(main.frameGeometry().topLeft(),
              QPoint(screen.left() + (screen.width() - outer.width()) / 2,
                     screen.top() + (screen.height() - outer.height()) / 2));
}

TEST_F(FormTest, ShowModelessBringsTheWindowToTheFront) {
    Form first, second;
    first.showModeless();
    second.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    first.showModeless();  // already shown: comes to the front
    EXPECT_TRUE(QTest::qWaitForWindowActive(&first));
}

}  // namespace
