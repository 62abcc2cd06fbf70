#pragma once

// Thin controls over Qt Widgets with the behaviour the windows rely on.
// Positions and sizes are pixels at 96 dpi, relative to the parent.
// Every event handler is run through plat::dispatch.

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QApplication;
class QButtonGroup;

namespace plat {

using Handler = std::function<void()>;

void place(QWidget* w, int left, int top, int width, int height);
// Hint shown as a tooltip (500 ms to appear, 2500 ms on screen).
void setHint(QWidget* w, const std::string& hint);
// The gap between a radio button's round button and its text, in pixels.
void setIndicatorGap(QWidget* w, int pixels);
// Gives the application the look the layouts were drawn for and the hint
// timing above. setHint does it on its first call; calling it before any
// window is built spares a restyle of live widgets.
void installStyle(QApplication& app);
// Everything the application needs before its first window: the style, and
// an event loop that ends only when the main window closes (an error box or
// a hidden window closing never ends it).
void prepareApplication(QApplication& app);

// The program's own font, given to every window, error box and hint. It holds
// whatever font the desktop's theme sets, since the layouts are drawn for it.
void setProgramFont(const std::string& face, int pixelSize);
// The program's font, or the application's until one is set.
QFont programFont();

// A top-level window. Closing the main window ends the program; closing any
// other window only hides it.
class Form : public QWidget {
    Q_OBJECT
public:
    enum class Frame { Sizeable, Dialog };
    explicit Form(Frame frame = Frame::Sizeable);
    void setCaption(const std::string& caption);
    void setClientSize(int width, int height);
    void setMainWindow(bool isMain) { isMain_ = isMain; }
    // Modeless show: returns at once and brings the window to the front.
    void showModeless();
    // Centres over owner the first time it is shown (outer frames, clamped at 0).
    void centreOverOnFirstShow(QWidget* owner) { centreOver_ = owner; }
    // Places the outer frame's top left corner at (x, y) when first shown.
    void placeOnFirstShow(int x, int y);

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Where the outer frame's top left corner goes on the first showing,
    // given the frame's size as far as it is known.
    std::optional<QPoint> firstFramePosition() const;
    void placeForFirstShow();
    void correctPlaceOnceFramed();
    Frame frame_;
    bool isMain_ = false;
    bool shownBefore_ = false;
    QWidget* centreOver_ = nullptr;
    bool hasFirstPos_ = false;
    int firstX_ = 0, firstY_ = 0;
};

// One-line text field. onChange runs synchronously whenever the text changes:
// typed, pasted, or set by code through setText (only when the text differs).
// onKeyPress, when set, sees each typed character first and may refuse it by
// setting it to 0 (the field then beeps and types nothing).
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent);
    std::string text() const;
    void setText(const std::string& text);
    // The start text as the window loads: raises no change event.
    void setInitialText(const std::string& text);

    Handler onChange;
    std::function<void(char32_t& key)> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Text composed through an input method goes through onKeyPress too.
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    void textWasEdited();
    std::string last_;
};

// A fixed caption that can show a hint; clicking it runs onClick.
class StaticText : public QLabel {
    Q_OBJECT
public:
    StaticText(QWidget* parent, const std::string& caption);
    Handler onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A caption drawn on its parent that sizes itself to its text.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const std::string& caption, bool bold = false);
    std::string caption() const;
    void setCaption(const std::string& caption);
};

class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent, bool loweredBevel = false);
    // A colour of its own; captions on it are then drawn in black or white,
    // whichever reads on that colour, unless they set their own.
    void setBackground(int red, int green, int blue);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    GroupBox(QWidget* parent, const std::string& title);
};

// Framed list of mutually exclusive items. onClick runs only when the user
// selects an item other than the selected one, after itemIndex has changed.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(QWidget* parent, const std::string& title, const std::vector<std::string>& items);
    int itemIndex() const { return index_; }
    void setItemIndex(int index);  // no event
    int count() const;
    QWidget* itemWidget(int index) const;
    Handler onClick;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void layoutItems();
    QButtonGroup* buttons_;
    std::vector<QWidget*> items_;
    int index_ = -1;
};

// Drop-down list whose text field accepts typing. onChange runs when the
// user picks an entry (also the selected one) and on every edit of the text,
// which leaves no entry selected; never when code sets the index.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const std::vector<std::string>& items);
    int itemIndex() const { return index_; }
    // Selects entry index (or none, for -1, clearing the text) and shows its
    // text; nothing when it is already selected; never runs onChange.
    void setItemIndex(int index);
    std::string text() const;
    // The start text with no entry selected: raises no event.
    void setInitialText(const std::string& text);
    Handler onChange;

private:
    void picked(int index);
    void textWasEdited();
    void showText(const QString& text);
    int index_ = -1;
    QString shown_;  // the text field's text as it was before the edit being reported
};

// A push button that takes no keyboard focus.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    SpeedButton(QWidget* parent, const std::string& caption);
    Handler onClick;
};

}  // namespace plat
