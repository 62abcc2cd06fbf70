#pragma once

// The Qt back end's controls: each is the Qt widget that draws one of our
// controls, reports the user's actions to it and gives it the behaviour the
// windows rely on.

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "platform/back_end.h"
#include "platform/qt/style.h"

class QButtonGroup;

namespace plat::qt {

inline QString toQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string fromQt(const QString& text) { return text.toStdString(); }

// The widget that draws a control.
QWidget* widget(const Control& control);
QWidget* widget(ControlPeer& peer);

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
    void setHint(const std::string& hint) override;
    void setTextColour(Colour colour) override;
    void setUnderline(bool underline) override;
    // Qt announces each new name to AT-SPI itself (a name-change event).
    // The first name is given at once; a later one once the program is back
    // in its event loop. One keystroke can rewrite a result more than once
    // (a field that clears itself recalculates again): a screen reader then
    // hears where it ended, once, or nothing when it ended where it began.
    void setAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string& description) override {
        W::setAccessibleDescription(toQt(description));
    }

private:
    QString nextName_;
    bool nameDue_ = false;
};

// A top-level window. Closing the main window ends the program; closing any
// other window only hides it.
class FormWidget : public Widget<QWidget, FormPeer> {
public:
    explicit FormWidget(Form::Frame frame);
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

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Where the outer frame's top left corner goes on the first showing,
    // given the frame's widths as far as they are known.
    std::optional<QPoint> firstFramePosition(const QMargins& frame) const;
    void placeForFirstShow();
    void correctPlaceOnceFramed();
    Form::Frame frame_;
    bool isMain_ = false;
    bool shownBefore_ = false;
    QWidget* centreOver_ = nullptr;
    std::optional<QPoint> firstPos_;
};

class EditWidget : public Widget<QLineEdit, EditPeer> {
public:
    EditWidget(Edit& owner, QWidget* parent);
    std::string text() const override { return fromQt(QLineEdit::text()); }
    void setTextQuietly(const std::string& text) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Text composed through an input method goes through the key filter too.
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    void textWasEdited();
    Edit& owner_;
    QString last_;  // the text as last reported, or set
};

class StaticTextWidget : public Widget<QLabel, StaticTextPeer> {
public:
    StaticTextWidget(StaticText& owner, QWidget* parent, const std::string& caption);
    std::string caption() const override { return fromQt(text()); }
    void placeFitting(const Rect& r) override;
    // A caption that runs something when clicked: a link.
    bool isClickable() const { return static_cast<bool>(owner_.onClick); }
    // What a click does, for a screen reader's action on the link.
    void press() { report::clicked(owner_); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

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

class PanelWidget : public Widget<QFrame, PanelPeer> {
public:
    PanelWidget(QWidget* parent, bool loweredBevel);
    void setBackground(Colour colour) override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class GroupBoxWidget : public Widget<QGroupBox, GroupPeer> {
public:
    GroupBoxWidget(QWidget* parent, const std::string& title);
};

class RadioGroupWidget : public Widget<QGroupBox, RadioGroupPeer> {
public:
    RadioGroupWidget(RadioGroup& owner, QWidget* parent, const std::string& title,
                     const std::vector<std::string>& items);
    void checkQuietly(int index) override;
    void setItemSpacing(int indicatorGap, int letterSpacingPercent) override;
    void setOpaque(bool opaque) override { setAutoFillBackground(opaque); }
    QWidget* itemWidget(int index) const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void layoutItems();
    QButtonGroup* buttons_;
    std::vector<QWidget*> items_;
};

class ComboBoxWidget : public Widget<QComboBox, ComboBoxPeer> {
public:
    ComboBoxWidget(ComboBox& owner, QWidget* parent, const std::vector<std::string>& items);
    std::string text() const override { return fromQt(lineEdit()->text()); }
    void showQuietly(int index, const std::string& text) override;

private:
    void textWasEdited();
    ComboBox& owner_;
    QString shown_;  // the text field's text as it was before the edit being reported
};

class SpeedButtonWidget : public Widget<QToolButton, SpeedButtonPeer> {
public:
    SpeedButtonWidget(SpeedButton& owner, QWidget* parent, const std::string& caption);
};

}  // namespace plat::qt
