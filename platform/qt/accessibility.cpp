#include "platform/qt/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

#include "platform/back_end.h"
#include "platform/qt/controls.h"

namespace plat::qt {

namespace {

// Qt reports a plain top-level widget as a filler; a screen reader tells
// the user which window is active by its frame or dialog.
class WindowAccount : public QAccessibleWidget {
public:
    explicit WindowAccount(FormWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
    // Asked each time: the main window is marked as such after it is made.
    QAccessible::Role role() const override {
        return static_cast<const FormWidget*>(widget())->isMainWindow() ? QAccessible::Window : QAccessible::Dialog;
    }
};

// Qt reports a frame widget as a border, which reaches a screen reader as a
// frame: a window of its own, where the fields on a panel would seem to sit
// apart from the window around them. A panel is a pane of its window.
class PanelAccount : public QAccessibleWidget {
public:
    explicit PanelAccount(PanelWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}
};

// A caption reads its own text, even an empty one (Qt would lend an empty
// caption the title of the group box around it); one that runs something
// when clicked is a link, which a screen reader can press.
class CaptionAccount : public QAccessibleWidget {
public:
    explicit CaptionAccount(StaticTextWidget* caption) : QAccessibleWidget(caption, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return caption()->isClickable() ? QAccessible::Link : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        return caption()->accessibleName().isEmpty() ? caption()->text() : caption()->accessibleName();
    }
    QStringList actionNames() const override {
        return caption()->isClickable() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && caption()->isClickable()) caption()->press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    StaticTextWidget* caption() const { return static_cast<StaticTextWidget*>(widget()); }
};

// Qt's own account of a combo box, but named as its window names it: on
// Linux Qt names a combo box by its text and leaves its label to a caption
// made its buddy, which our captions are not.
class ListAccount : public QAccessibleWidget {
public:
    explicit ListAccount(ComboBoxWidget* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !list()->accessibleName().isEmpty()) return list()->accessibleName();
        if (t == QAccessible::Name || t == QAccessible::Value)
            return list()->isEditable() ? list()->lineEdit()->text() : list()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        return s;
    }
    // The drop-down list, then the text field.
    int childCount() const override { return list()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->isEditable()) return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == list()->view()) return 0;
        if (list()->isEditable() && child->object() == list()->lineEdit()) return 1;
        return -1;
    }
    // The list has the keyboard focus, its text field the caret.
    QAccessibleInterface* focusChild() const override { return list()->isEditable() ? child(1) : nullptr; }
    // Qt's own account lacks the focus action, by which a screen reader
    // brings the keyboard focus to the object it reviews.
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() + QStringList{showMenuAction(), pressAction()};
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ComboBoxWidget* list() const { return static_cast<ComboBoxWidget*>(widget()); }
};

// A push button read by its caption as it shows, and pressed at once. Qt's
// own account names its access key by the letter as the caption has it
// ("Alt+j"); the key is named here as both desktops name it ("Alt+J"), as
// its accelerator and as the key of its press.
class ButtonAccount : public QAccessibleWidget {
public:
    explicit ButtonAccount(SpeedButtonWidget* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return button()->accessibleName().isEmpty() ? toQt(button()->caption()) : button()->accessibleName();
        if (t == QAccessible::Accelerator) return button()->accessKeyName();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        return s;
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() + QStringList{pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (button()->isEnabled()) button()->click();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction() || button()->accessKeyName().isEmpty()) return {};
        return {button()->accessKeyName()};
    }

private:
    SpeedButtonWidget* button() const { return static_cast<SpeedButtonWidget*>(widget()); }
};

QAccessibleInterface* accountFor(const QString&, QObject* object) {
    // Qt hands the factory a bare QObject, and our widgets carry no
    // meta-object of their own, so qobject_cast cannot see them: this one
    // cross-cast finds a widget of ours, which then says what it is.
    if (auto* ours = dynamic_cast<Accountable*>(object)) return ours->account();
    return nullptr;
}

}  // namespace

namespace {

// The desktop's bridge turns Qt's accessibility on when a screen reader (or
// any assistive program) starts listening, and tells the observers; the
// controls then give their names.
class ArrivalWatcher : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        const bool arrived = active && !listening;
        listening = active;
        if (arrived) report::assistiveClientArrived();
    }
    bool listening = false;
};

ArrivalWatcher& arrivalWatcher() {
    static ArrivalWatcher watcher;
    return watcher;
}

}  // namespace

bool assistiveClientListening() { return arrivalWatcher().listening || QAccessible::isActive(); }

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(accountFor);
    QAccessible::installActivationObserver(&arrivalWatcher());
}

}  // namespace plat::qt

namespace plat::qt {

QAccessibleInterface* accountOf(FormWidget& window) { return new WindowAccount(&window); }
QAccessibleInterface* accountOf(PanelWidget& panel) { return new PanelAccount(&panel); }
QAccessibleInterface* accountOf(StaticTextWidget& caption) { return new CaptionAccount(&caption); }
QAccessibleInterface* accountOf(ComboBoxWidget& list) { return new ListAccount(&list); }
QAccessibleInterface* accountOf(SpeedButtonWidget& button) { return new ButtonAccount(&button); }

}  // namespace plat::qt
