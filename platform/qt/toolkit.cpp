#include "platform/qt/toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/style.h"
#include "platform/qt/controls.h"
#include "platform/qt/translations.h"

// Qt's entry for a key as the window system delivers it (the one its own
// test library uses), exported by Qt GUI.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);
QT_END_NAMESPACE

namespace plat::qt {

namespace {

bool haveWidgetApplication() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// The window an error box belongs to: the program's window that is active,
// else the main window while it shows. The desktop puts the box over it and
// gives it the focus (a Wayland compositor places a window that belongs to
// none wherever it likes).
QWidget* errorBoxOwner() {
    QWidget* active = QApplication::activeWindow();
    if (dynamic_cast<FormWidget*>(active) != nullptr) return active;
    FormWidget* main = mainFormWidget();
    return main != nullptr && main->isVisible() ? main : nullptr;
}

// Holds back the repaints of the program's windows, and their exposures on
// the screen, until the first event that `until` names has been dealt with,
// or kLongestHoldMs at most; then asks for them again. A field holding a
// pasted page takes most of a second to draw (Qt lays out and measures its
// whole line at every paint): what is held back is drawn later in one paint
// with whatever else asked for a repaint meanwhile. An exposure is held too
// because Qt draws every pending repaint of the window when one comes (as
// the window shows again where a box covered it).
class HeldRepaints final : public QObject {
public:
    using Until = std::function<bool(const QObject*, const QEvent*)>;
    explicit HeldRepaints(Until until) : until_(std::move(until)) {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(kLongestHoldMs, this, [this] { release(); });
    }
    ~HeldRepaints() override { release(); }
    HeldRepaints(const HeldRepaints&) = delete;
    HeldRepaints& operator=(const HeldRepaints&) = delete;
    // Held by no one: gone once released, or with the application.
    void deleteOnceReleased() {
        setParent(QCoreApplication::instance());
        deleteOnRelease_ = true;
        if (released_) deleteLater();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (released_) return false;
        if (e->type() == QEvent::UpdateRequest) {
            if (auto* form = dynamic_cast<FormWidget*>(o)) {
                const QPointer<QWidget> window(form);
                if (std::find(repaints_.begin(), repaints_.end(), window) == repaints_.end())
                    repaints_.push_back(window);
                return true;
            }
        }
        if (e->type() == QEvent::Expose && o->isWindowType() && isProgramWindow(static_cast<QWindow*>(o))) {
            exposures_.push_back({static_cast<QWindow*>(o), std::unique_ptr<QEvent>(e->clone())});
            return true;
        }
        if (until_(o, e)) QMetaObject::invokeMethod(this, [this] { release(); }, Qt::QueuedConnection);
        return false;
    }

private:
    static constexpr int kLongestHoldMs = 500;

    static bool isProgramWindow(const QWindow* window) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [window](const QWidget* w) {
            return w->windowHandle() == window && dynamic_cast<const FormWidget*>(w) != nullptr;
        });
    }

    void release() {
        if (std::exchange(released_, true)) return;
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr) return;  // gone with the application, which has ended
        app->removeEventFilter(this);
        for (const Exposure& exposure : exposures_)
            if (exposure.window != nullptr) QCoreApplication::sendEvent(exposure.window, exposure.event.get());
        // What Qt posts for a window with something to repaint.
        for (const QPointer<QWidget>& window : repaints_)
            if (window != nullptr)
                QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        if (deleteOnRelease_) deleteLater();
    }

    struct Exposure {
        QPointer<QWindow> window;
        std::unique_ptr<QEvent> event;
    };
    Until until_;
    std::vector<QPointer<QWidget>> repaints_;
    std::vector<Exposure> exposures_;
    bool released_ = false;
    bool deleteOnRelease_ = false;
};

// The box comes up inside the change that raised the error, which had asked
// for its field's repaint already, and Qt would deliver that first: the box
// came up only after the field was drawn. So the program's windows wait for
// the box's first paint, and the field is drawn right after it, together
// with the focus it has just lost to the box. Once the box is closed, the
// change goes on (Qt's field asks for a repaint for the caret it moved) and
// the focus comes back to the field when the desktop activates its window
// again: the windows wait for that, and the field is drawn once for both.
void showModalErrorBox(QMessageBox& box) {
    {
        const HeldRepaints untilTheBoxIsDrawn(
            [&box](const QObject* o, const QEvent* e) { return o == &box && e->type() == QEvent::Paint; });
        box.exec();
    }
    if (dynamic_cast<FormWidget*>(QApplication::activeWindow()) != nullptr) return;
    (new HeldRepaints([](const QObject* o, const QEvent* e) {
        return e->type() == QEvent::WindowActivate && dynamic_cast<const FormWidget*>(o) != nullptr;
    }))->deleteOnceReleased();
}

void showErrorBoxWithQt(const std::string& title, const std::string& text) {
    if (!haveWidgetApplication()) {
        // No windows to show it in: the text still reaches someone.
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return;
    }
    QMessageBox box(QMessageBox::Critical, toQt(title), QString(), QMessageBox::Ok, errorBoxOwner());
    // What the user typed is shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(toQt(errorBoxShownText(text)));
    // A screen reader reads the whole message, however long: the text
    // label's name stands in for the shortened face.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setAccessibleName(toQt(text));
    box.setFont(programFont());
    box.setWindowModality(Qt::ApplicationModal);
    showModalErrorBox(box);
}

void beepWithQt() {
    if (haveWidgetApplication()) QApplication::beep();
}

void openUrlWithQt(const std::string& url) {
    // Hands the address to the desktop; no shell sees it. A failure is not
    // reported: the user simply sees no browser.
    QDesktopServices::openUrl(QUrl(toQt(url)));
}

void copyTextWithQt(const std::string& text) {
    // The clipboard (on X11 its CLIPBOARD selection), which the desktop's
    // paste reads; the text's lines already end as a Linux desktop ends them.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(toQt(text));
}

QLineEdit* textField(Control& field) {
    QWidget* w = widget(field);
    if (auto* list = qobject_cast<QComboBox*>(w)) return list->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

void sendKey(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(w, &release);
}

// A left click in the middle of the widget, as the mouse delivers it.
void clickWithMouse(QWidget* w) {
    const QPointF local = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// Input through Qt's own event path, as the keyboard and mouse deliver it.
class QtInput : public Input {
public:
    void typeCharacter(Control& field, char32_t c) override {
        QLineEdit* edit = textField(field);
        if (edit == nullptr) return;
        edit->end(false);
        const int key = c >= 0x20 && c < 0x7f ? static_cast<int>(QChar::toUpper(c)) : Qt::Key_unknown;
        sendKey(edit, key, Qt::NoModifier, QString::fromUcs4(&c, 1));
    }
    void pressKey(Control& field, Key key) override {
        struct Press {
            int key;
            Qt::KeyboardModifiers mods;
            QString text;
        };
        static const std::map<Key, Press> presses = {
            {Key::Backspace, {Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8))}},
            {Key::Enter, {Qt::Key_Return, Qt::NoModifier, QString(QChar(13))}},
            {Key::Escape, {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))}},
            {Key::Space, {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")}},
            {Key::CtrlC, {Qt::Key_C, Qt::ControlModifier, QString(QChar(3))}},
            {Key::CtrlV, {Qt::Key_V, Qt::ControlModifier, QString(QChar(22))}},
            {Key::CtrlX, {Qt::Key_X, Qt::ControlModifier, QString(QChar(24))}},
        };
        QLineEdit* edit = textField(field);
        if (edit == nullptr) return;
        edit->end(false);
        const Press& p = presses.at(key);
        sendKey(edit, p.key, p.mods, p.text);
    }
    void replaceText(Control& field, const std::string& text) override {
        QLineEdit* edit = textField(field);
        if (edit == nullptr) return;
        edit->selectAll();
        edit->insert(toQt(text));  // what a paste does
    }
    void clickItem(RadioGroup& group, int index) override {
        // A radio group's widget is always the RadioGroupWidget made for it.
        if (QAbstractButton* item = static_cast<RadioGroupWidget*>(widget(group))->itemWidget(index)) item->click();
    }
    void pickEntry(ComboBox& list, int index) override {
        auto* box = qobject_cast<QComboBox*>(widget(list));
        // What the drop-down does when an entry is clicked.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void click(Control& control) override {
        QWidget* w = widget(control);
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->click();
        else
            clickWithMouse(w);
    }
    void closeWindow(Form& window) override { widget(window)->close(); }
    void pressInWindow(Form& window, Keystroke key) override {
        struct Press {
            int key;
            Qt::KeyboardModifiers mods;
            QString text;
        };
        const QChar letter = QChar::fromLatin1(key.letter);
        Press p{};
        switch (key.name) {
        case Keystroke::Name::F1: p = {Qt::Key_F1, Qt::NoModifier, {}}; break;
        case Keystroke::Name::Escape: p = {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))}; break;
        case Keystroke::Name::Enter: p = {Qt::Key_Return, Qt::NoModifier, QString(QChar(13))}; break;
        case Keystroke::Name::Space: p = {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")}; break;
        case Keystroke::Name::Tab: p = {Qt::Key_Tab, Qt::NoModifier, QString(QChar(9))}; break;
        case Keystroke::Name::Alt:
            p = {static_cast<int>(letter.toUpper().unicode()), Qt::AltModifier, QString(letter.toLower())};
            break;
        }
        QWindow* handle = widget(window)->windowHandle();
        if (handle == nullptr) return;
        // Through the window system's own entry, as a real key comes:
        // shortcuts first, then the widget with the focus.
        qt_handleKeyEvent(handle, QEvent::KeyPress, p.key, p.mods, p.text);
        qt_handleKeyEvent(handle, QEvent::KeyRelease, p.key, p.mods, p.text);
        QCoreApplication::processEvents();
    }
    void processEvents() override { QCoreApplication::processEvents(); }
};

// Runs its handler when Qt tells the application that the system's locale
// changed. Filtering the application object sees every object's events, so
// only the application's own notice counts.
class RegionalSettingsWatcher : public QObject {
public:
    RegionalSettingsWatcher(std::function<void()> handler, QObject* parent)
        : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (target == qApp && event->type() == QEvent::LocaleChange) dispatch(handler_);
        return QObject::eventFilter(target, event);
    }

private:
    std::function<void()> handler_;
};

// Shift+F10 asks for the context menu of the control with the focus, as the
// Menu key does (which Qt handles itself) and as both do on Windows: a
// keyboard user's way to a text field's edit menu and to the window's own.
class ContextMenuKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(target, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        QWidget* focus = QApplication::focusWidget();
        // The press reaches the window before the widget with the focus: it
        // is taken there, once.
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier || focus == nullptr ||
            target != focus)
            return QObject::eventFilter(target, event);
        const QPoint at = focus->rect().center();
        QContextMenuEvent asked(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at), key->modifiers());
        // Handed on to the parents of a control that has no menu, as Qt does
        // with the Menu key's.
        QApplication::sendEvent(focus, &asked);
        return true;
    }
};

class QtToolkit : public Toolkit {
public:
    std::unique_ptr<FormPeer> createForm(Form& owner, Form::Frame frame) override {
        return std::make_unique<FormWidget>(owner, frame);
    }
    std::unique_ptr<EditPeer> createEdit(Edit& owner, ControlPeer& parent) override {
        return std::make_unique<EditWidget>(owner, widget(parent));
    }
    std::unique_ptr<StaticTextPeer> createStaticText(StaticText& owner, ControlPeer& parent,
                                                     const std::string& caption) override {
        return std::make_unique<StaticTextWidget>(owner, widget(parent), caption);
    }
    std::unique_ptr<LabelPeer> createLabel(Label&, ControlPeer& parent, const std::string& caption,
                                           bool bold) override {
        return std::make_unique<LabelWidget>(widget(parent), caption, bold);
    }
    std::unique_ptr<PanelPeer> createPanel(Panel&, ControlPeer& parent, bool loweredBevel) override {
        return std::make_unique<PanelWidget>(widget(parent), loweredBevel);
    }
    std::unique_ptr<GroupPeer> createGroupBox(GroupBox&, ControlPeer& parent, const std::string& title) override {
        return std::make_unique<GroupBoxWidget>(widget(parent), title);
    }
    std::unique_ptr<RadioGroupPeer> createRadioGroup(RadioGroup& owner, ControlPeer& parent,
                                                     const std::string& title,
                                                     const std::vector<std::string>& items) override {
        return std::make_unique<RadioGroupWidget>(owner, widget(parent), title, items);
    }
    std::unique_ptr<ComboBoxPeer> createComboBox(ComboBox& owner, ControlPeer& parent,
                                                 const std::vector<std::string>& items) override {
        return std::make_unique<ComboBoxWidget>(owner, widget(parent), items);
    }
    std::unique_ptr<SpeedButtonPeer> createSpeedButton(SpeedButton& owner, ControlPeer& parent,
                                                       const std::string& caption) override {
        return std::make_unique<SpeedButtonWidget>(owner, widget(parent), caption);
    }
    void setProgramFont(const Font& font) override { applyProgramFont(font); }
    SystemServices services() override { return qt::services(); }
    void post(std::function<void()> job) override {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(job), Qt::QueuedConnection);
    }
    Input& input() override { return input_; }
    bool assistiveClientListening() const override { return qt::assistiveClientListening(); }

    std::string decimalSeparator() override { return QLocale::system().decimalPoint().toStdString(); }
    void onRegionalSettingsChange(std::function<void()> handler) override {
        delete regionalSettingsWatcher_;
        regionalSettingsWatcher_ = new RegionalSettingsWatcher(std::move(handler), qApp);
        qApp->installEventFilter(regionalSettingsWatcher_);
    }
    int runEventLoop() override { return QApplication::exec(); }

private:
    QtInput input_;
    // Owned by the application object, which may end before the toolkit.
    QPointer<RegionalSettingsWatcher> regionalSettingsWatcher_;
};

}  // namespace

SystemServices services() { return SystemServices{showErrorBoxWithQt, beepWithQt, openUrlWithQt, copyTextWithQt}; }

void install(QApplication& app) {
    static QtToolkit toolkit;
    prepareApplication(app);
    installQtTranslations(QLocale::system());
    // Once per application, however many times the windows are made anew.
    static QPointer<ContextMenuKey> contextMenuKey;
    if (contextMenuKey == nullptr) {
        contextMenuKey = new ContextMenuKey(&app);
        app.installEventFilter(contextMenuKey);
    }
    installAccessibility();
    setToolkit(&toolkit);
}

}  // namespace plat::qt
