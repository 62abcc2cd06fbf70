// The conformance suite on the Qt back end, with real widgets on Qt's
// offscreen platform: Qt's accessibility events as a desktop's bridge gets
// them, and the frame geometry Qt reports.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleBridge>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtPlugin>
#include <algorithm>
#include <vector>

#include "platform/qt/controls.h"
#include "platform/qt/toolkit.h"
#include "tests/ambiente_qt.h"
#include "tests/conformance/probe.h"

namespace {

// The widgets Qt announced a new name for, in order.
std::vector<const QObject*>& renamed() {
    static std::vector<const QObject*> objects;
    return objects;
}

class Recorder : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        if (event->type() == QAccessible::NameChanged) renamed().push_back(event->object());
    }
};

}  // namespace

// Qt hands every accessibility event to the bridges its plugins make, as it
// hands them to the desktop's; this one, built into the test, records them.
class RecorderPlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QAccessibleBridgeFactoryInterface" FILE "recorder.json")
public:
    // Qt never deletes the bridges it asks for: one that lives as long as
    // the program.
    QAccessibleBridge* create(const QString&) override {
        static Recorder recorder;
        return &recorder;
    }
};
Q_IMPORT_PLUGIN(RecorderPlugin)

namespace {

plat::Rect fromQt(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

class QtProbe : public conformance::Probe {
public:
    int announcements(const plat::Control& control) const override {
        return static_cast<int>(std::count(renamed().begin(), renamed().end(), plat::qt::widget(control)));
    }
    void clearAnnouncements() override { renamed().clear(); }
    // A desktop's bridge turns Qt's accessibility on when a reader starts.
    void screenReaderArrives() override { QAccessible::setActive(true); }
    std::string nameHeard(const plat::Control& control) const override {
        QAccessibleInterface* account = QAccessible::queryAccessibleInterface(plat::qt::widget(control));
        return account != nullptr ? account->text(QAccessible::Name).toStdString() : std::string("(none)");
    }
    std::string shortcutHeard(const plat::Control& control) const override {
        QAccessibleInterface* account = QAccessible::queryAccessibleInterface(plat::qt::widget(control));
        return account != nullptr ? account->text(QAccessible::Accelerator).toStdString() : std::string("(none)");
    }
    plat::Rect frame(const plat::Form& window) const override {
        return fromQt(plat::qt::widget(window)->frameGeometry());
    }
    plat::Rect workArea() const override { return fromQt(QGuiApplication::primaryScreen()->availableGeometry()); }
};

}  // namespace

conformance::Probe& conformance::probe() {
    static QtProbe probe;
    return probe;
}

int main(int argc, char** argv) {
    fixaAmbienteQt();
    QApplication app(argc, argv);
    plat::qt::install(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "probe.moc"
