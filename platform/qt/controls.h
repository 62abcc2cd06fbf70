#pragma once

// The Qt back end's controls: each is the Qt widget that draws one of our
// controls, reports the user's actions to it and gives it the behaviour the
// windows rely on.

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "platform/back_end.h"
#include "platform/qt/group_ink.h"
#include "platform/qt/style.h"

class QAccessibleInterface;
class QButtonGroup;
class QShortcut;

namespace plat::qt {

inline QString toQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string fromQt(const QString& text) { return text.toStdString(); }

// The widget that draws a control.
QWidget* widget(const Control& control);
QWidget* widget(ControlPeer& peer);

// A widget of ours that a screen reader is told of in its own way, where Qt's
// account of the Qt widget it is falls short.
class Accountable {
public:
    virtual ~Accountable() = default;
    virtual QAccessibleInterface* account() = 0;
};

// What every Qt peer does the same way, on the widget W it is.
template <typename W, typename Peer>
class Widget : public W, public Peer {
public:
    using W::W;
    void setName(const std::string& name) override { W::setObjectName(toQt(name)); }
    void setGeometry(const Rect& r) override { W::setGeometry(r.left, r.top, r.width, r.height); }
    Rect geometry() const override {
        const QRect g = W::geometry();
        return {g.left(), g.top(), g.width(), g.height()};
    }
    void setVisible(bool visible) override { W::setVisible(visible); }
    bool isVisible() const override { return W::isVisible(); }
    bool isHidden() const override { return W::isHidden(); }
    void setEnabled(bool enabled) override { W::setEnabled(enabled); }
    bool isEnabled() const override { return W::isEnabled(); }
    bool hasFocus() const override;
    void setHint(const std::string& hint) override;
    void setTextColour(Colour colour) override;
    void setUnderline(bool underline) override;
    // Qt announces each name it is given to AT-SPI itself (a name-change
    // event), the first one too, which no screen reader has heard of yet; so
    // a changed name waits for its announcement.
    void setAccessibleName(const std::string& name) override { W::setAccessibleName(toQt(name)); }
    void changeAccessibleName(const std::string&) override {}
    void announceAccessibleName(const std::string& name) override { W::setAccessibleName(toQt(name)); }
    void setAccessibleDescription(const std::string& description) override {
        W::setAccessibleDescription(toQt(description));
    }
    void* backEndObject() override { return static_cast<QWidget*>(this); }
};

// A top-level window. Closing the main window ends the program; closing any
// other window only hides it. Every other window belongs to the main one,
// which opens them all: the desktop keeps it in front of the main window
// and places it over it (a Wayland compositor places nothing else).
class FormWidget : public Widget<QWidget, FormPeer>, public Accountable {
public:
    FormWidget(Form& owner, Form::Frame frame);
    void setCaption(const std::string& caption) override;
    std::string caption() const override;
    void setClientSize(int width, int height) override;
    void setMainWindow(bool isMain) override { isMain_ = isMain; }
    bool isMainWindow() const { return isMain_; }
    void showModeless() override;
    void close() override { QWidget::close(); }
    void centreOverOnFirstShow(FormPeer* owner) override;
    void placeOnFirstShow(int x, int y) override;
    void setTabOrder(const std::vector<ControlPeer*>& order) override;
    void setContextMenu(const std::vector<std::string>& captions) override { menu_ = captions; }
    void setClosesOnEscape(bool closes) override;
    QAccessibleInterface* account() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // Reaches the window from every control on it that has no menu of its
    // own: Qt hands a context-menu event on to the parent of a widget that
    // ignores it.
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void belongToMainWindow();
    void placeForFirstShow();
    void correctPlaceOnceFramed();
    Form& owner_;
    Form::Frame frame_;
    std::vector<std::string> menu_;
    QShortcut* escape_ = nullptr;
    bool isMain_ = false;
    bool shownBefore_ = false;
    QWidget* centreOver_ = nullptr;
    std::optional<QPoint> requestedCorner_;
};

// The program's main window, or null before it is made.
FormWidget* mainFormWidget();

class EditWidget : public Widget<QLineEdit, EditPeer> {
public:
    EditWidget(Edit& owner, QWidget* parent);
    ~EditWidget() override;
    std::string text() const override { return fromQt(QLineEdit::text()); }
    void setTextQuietly(const std::string& text) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    // Text composed through an input method goes through the key filter too.
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Whether the caret blinks: not in a focused field whose text is too
    // long to draw twice a second. Only the field with the focus, or the
    // one losing it, decides.
    void updateCaretBlinking(bool focused);
    // Whether this field has the focus and holds its caret still.
    bool caretStandsStill() const;
    // Whether Qt lays out and measures the text without shaping it.
    void skipShaping(bool skip);
    // The shaping and the blinking for a text of that length, held now.
    void followTextLength(qsizetype length);

    Edit& owner_;
    QPointer<QObject> lineControl_;  // Qt's own, when found
    bool edited_ = false;  // the change under way came from the field's own editing
    bool skipsShaping_ = false;
};

class StaticTextWidget : public Widget<QLabel, StaticTextPeer>, public Accountable {
public:
    StaticTextWidget(StaticText& owner, QWidget* parent, const std::string& caption);
    std::string caption() const override { return fromQt(text()); }
    // Placed at the layout's corner and height, as wide as its caption. Our
    // font runs a few per cent wider than the one the layout was drawn with
    // on some long lines: such a caption sets its letters slightly closer,
    // to keep within the width the layout gives it, so nothing beside it is
    // overlapped or clipped.
    void setGeometry(const Rect& r) override;
    QAccessibleInterface* account() override;
    // A caption that runs something when clicked: a link.
    bool isClickable() const { return static_cast<bool>(owner_.onClick); }
    // What a click does, for a screen reader's action on the link.
    void press() { report::clicked(owner_); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    // A link with the focus: Enter and Space follow it, and it shows the
    // focus as the style draws it.
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    StaticText& owner_;
};

class LabelWidget : public Widget<QLabel, LabelPeer> {
public:
    LabelWidget(QWidget* parent, const std::string& caption, bool bold);
    std::string caption() const override { return fromQt(text()); }
    void setCaption(const std::string& caption) override;
    // A label keeps its corner and sizes itself to its caption.
    void setGeometry(const Rect& r) override;
};

class PanelWidget : public Widget<QFrame, PanelPeer>, public Accountable {
public:
    PanelWidget(QWidget* parent, bool loweredBevel);
    void setBackground(Colour colour) override;
    QAccessibleInterface* account() override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class GroupBoxWidget : public Widget<QGroupBox, GroupPeer> {
public:
    GroupBoxWidget(QWidget* parent, const std::string& title);

protected:
    // Draws only when the repaint reaches the frame or the title.
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    GroupInk ink_;
};

// Paints its whole rectangle, so that nothing made before it shows through
// (the alternatives stacked over the option selector).
class RadioGroupWidget : public Widget<QGroupBox, RadioGroupPeer> {
public:
    RadioGroupWidget(RadioGroup& owner, QWidget* parent, const std::string& title,
                     const std::vector<std::string>& items);
    void checkQuietly(int index) override;
    QAbstractButton* itemWidget(int index) const;

protected:
    // Draws only when the repaint reaches the frame or the title.
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    GroupInk ink_;
    void layoutItems();
    // Items whose texts run into a control laid over the group take a
    // tighter gap after the round button and slightly closer letters.
    void fitItems();
    bool fitted_ = false;
    QButtonGroup* buttons_;
    std::vector<QAbstractButton*> items_;
};

class ComboBoxWidget : public Widget<QComboBox, ComboBoxPeer>, public Accountable {
public:
    ComboBoxWidget(ComboBox& owner, QWidget* parent, const std::vector<std::string>& items);
    std::string text() const override { return fromQt(lineEdit()->text()); }
    void showQuietly(int index, const std::string& text) override;
    QAccessibleInterface* account() override;
    // Its text field, where the focus and the caret are, carries the list's
    // name: a screen reader reviewing the field reads what it is for.
    void setAccessibleName(const std::string& name) override;
    void announceAccessibleName(const std::string& name) override;

private:
    ComboBox& owner_;
};

// With an access key, its text marks the letter, which Qt underlines as the
// style says and makes the button's shortcut in its window; its account
// reports the key to screen readers.
class SpeedButtonWidget : public Widget<QToolButton, SpeedButtonPeer>, public Accountable {
public:
    SpeedButtonWidget(SpeedButton& owner, QWidget* parent, const std::string& caption);
    void setAccessKey(char key) override;
    QAccessibleInterface* account() override;
    std::string caption() const { return caption_; }
    // The access key as it is named to the user ("Alt+J"); empty for none.
    QString accessKeyName() const;

protected:
    bool event(QEvent* e) override;

private:
    SpeedButton& owner_;
    std::string caption_;
    char key_ = 0;
};

}  // namespace plat::qt
