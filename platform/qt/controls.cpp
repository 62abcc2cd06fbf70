#include "platform/qt/controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QSignalBlocker>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/application.h"
#include "platform/bevel.h"
#include "platform/placement.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/caption_sizes.h"

#include <xcb/xcb.h>

namespace plat::qt {

namespace {

constexpr int kTightIndicatorGap = 3;            // pixels after a crowded radio item's round button
constexpr int kTightLetterSpacingPercent = 98;  // and its letters set that much closer
constexpr int kFrameLookIntervalMs = 20;  // how often a new window's frame is looked for
constexpr int kFrameLookTries = 100;      // for two seconds at most (no window manager: no frame)
constexpr int kLargestFrame = 200;        // pixels: no window manager draws a wider side

}  // namespace

// Every peer of this back end is one of our widgets (Widget<W, Peer>).
QWidget* widget(ControlPeer& peer) { return static_cast<QWidget*>(peer.backEndObject()); }
QWidget* widget(const Control& control) { return widget(control.peer()); }

// ---------------------------------------------------------------------------
// What every control does

template <typename W, typename Peer>
bool Widget<W, Peer>::hasFocus() const {
    // A list's focus is in its own text field.
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == this || W::isAncestorOf(focus));
}

template <typename W, typename Peer>
void Widget<W, Peer>::setHint(const std::string& hint) {
    plat::qt::setHint(this, hint);
}

template <typename W, typename Peer>
void Widget<W, Peer>::setTextColour(Colour colour) {
    QPalette p = W::palette();
    p.setColor(QPalette::WindowText, QColor(colour.red, colour.green, colour.blue));
    W::setPalette(p);
}

template <typename W, typename Peer>
void Widget<W, Peer>::setUnderline(bool underline) {
    QFont f = W::font();
    f.setUnderline(underline);
    W::setFont(f);
    // A caption keeps its height and fits its width to the new font.
    if constexpr (std::is_base_of_v<QLabel, W>) W::resize(W::sizeHint().width(), W::height());
}

// ---------------------------------------------------------------------------
// Form

namespace {

// The frame extents an X11 window manager has set on a window, read from
// the server: Qt caches the frame it saw first, which can be none when it
// looked before the window manager had framed the window.
QMargins x11FrameExtents(const QWidget& w) {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || !w.testAttribute(Qt::WA_WState_Created)) return {};
    // Qt's offscreen platform offers the X11 interface with no connection.
    xcb_connection_t* c = x11->connection();
    if (c == nullptr) return {};
    static constexpr char kName[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr);
    if (atom == nullptr) return {};
    const xcb_atom_t extents = atom->atom;
    std::free(atom);
    if (extents == XCB_ATOM_NONE) return {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(w.winId()), extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    QMargins m;
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        m = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
    }
    std::free(reply);
    return m;
}

// The frame's widths in device pixels, the screen's own.
QMargins frameMargins(const QWidget& w, const QWidget* reference, bool* guessed) {
    const auto margins = [](const QWidget& x) {
        const QRect outer = x.frameGeometry();
        const QRect inner = x.geometry();
        const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        // While the window manager takes a window in, Qt can briefly pair
        // the frame of one moment with the client area of another, which
        // gives frames of negative or outlandish widths and also frames that
        // look right but are not (no title bar above a titled window). So
        // the window manager's own word, its frame extents, comes first, and
        // what Qt saw counts only where the manager gives none.
        const auto plausible = [](const QMargins& m) {
            return !m.isNull() && std::min({m.left(), m.top(), m.right(), m.bottom()}) >= 0 &&
                   std::max({m.left(), m.top(), m.right(), m.bottom()}) <= kLargestFrame;
        };
        if (const QMargins told = x11FrameExtents(x); plausible(told)) return told;
        if (!plausible(known)) return QMargins();
        // Qt's are in its own pixels; the window manager's, and ours here,
        // in the screen's.
        const double scale = x.devicePixelRatioF();
        const auto device = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
        return QMargins(device(known.left()), device(known.top()), device(known.right()), device(known.bottom()));
    };
    const QMargins own = margins(w);
    *guessed = own.isNull();
    if (own.isNull() && reference != nullptr) return margins(*reference);
    return own;
}

}  // namespace

FormWidget::FormWidget(Form& owner, Form::Frame frame) : owner_(owner), frame_(frame) {
    if (frame_ == Form::Frame::Dialog) {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint);
    } else {
        setWindowFlags(Qt::Window);
    }
    // The program ends when the main window closes (closeEvent), not when
    // the last visible window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Set on the window itself, the font reaches every control on it, whatever
    // font the desktop's theme gives the application or a kind of control.
    setFont(programFont());
    // F1 wherever the focus is in the window: no field of ours takes it.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { report::windowKeyPressed(owner_, WindowKey::F1); });
}

void FormWidget::setClosesOnEscape(bool closes) {
    // Only such a window listens for Escape: as a shortcut of the main
    // window it would never reach a field, whose key filter sees it.
    if (closes && escape_ == nullptr) {
        escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(escape_, &QShortcut::activated, this, [this] { report::windowKeyPressed(owner_, WindowKey::Escape); });
    }
    if (escape_ != nullptr) escape_->setEnabled(closes);
}

void FormWidget::setCaption(const std::string& caption) { setWindowTitle(toQt(caption)); }

std::string FormWidget::caption() const { return fromQt(windowTitle()); }

void FormWidget::setClientSize(int width, int height) {
    if (frame_ == Form::Frame::Dialog)
        setFixedSize(width, height);
    else
        resize(width, height);
}

void FormWidget::showModeless() {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void FormWidget::centreOverOnFirstShow(FormPeer* owner) { centreOver_ = owner != nullptr ? widget(*owner) : nullptr; }

void FormWidget::placeOnFirstShow(int x, int y) { requestedCorner_ = QPoint(x, y); }

void FormWidget::setTabOrder(const std::vector<ControlPeer*>& order) {
    // A caption in the tab order is a link, which Tab reaches too.
    for (ControlPeer* peer : order) {
        QWidget* w = widget(*peer);
        if (w->focusPolicy() == Qt::NoFocus && dynamic_cast<StaticTextWidget*>(w) != nullptr)
            w->setFocusPolicy(Qt::TabFocus);
    }
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(widget(*order[i - 1]), widget(*order[i]));
}

void FormWidget::closeEvent(QCloseEvent* e) {
    // Accepting hides the window; it is never deleted by closing.
    e->accept();
    if (isMain_) QCoreApplication::quit();
}

void FormWidget::contextMenuEvent(QContextMenuEvent* e) {
    if (menu_.empty()) {
        e->ignore();
        return;
    }
    e->accept();
    QMenu menu(this);
    for (const std::string& caption : menu_) menu.addAction(toQt(caption));
    // Opened from the keyboard, the menu stands at the control that has the
    // focus rather than wherever the pointer happens to rest.
    QPoint at = e->globalPos();
    if (e->reason() == QContextMenuEvent::Keyboard) {
        if (const QWidget* focus = QApplication::focusWidget(); focus != nullptr && focus->window() == this)
            at = focus->mapToGlobal(QPoint(0, focus->height()));
    }
    const QAction* picked = menu.exec(at);
    if (picked == nullptr) return;
    const int index = static_cast<int>(menu.actions().indexOf(const_cast<QAction*>(picked)));
    report::chosen(owner_, index);
}

void FormWidget::showEvent(QShowEvent* e) {
    // Runs before the window appears on screen, so a move here is where it
    // first shows up. Later showings keep wherever the user left it.
    if (!shownBefore_) {
        shownBefore_ = true;
        belongToMainWindow();
        placeForFirstShow();
    }
    QWidget::showEvent(e);
}

void FormWidget::belongToMainWindow() {
    // Told before the window is first mapped, which is when the desktop
    // reads it. A transient parent, unlike a parent widget, leaves the
    // window's lifetime to its peer.
    const FormWidget* main = mainFormWidget();
    if (isMain_ || main == nullptr || main == this || windowHandle() == nullptr) return;
    windowHandle()->setTransientParent(main->windowHandle());
}

FormWidget* mainFormWidget() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<FormWidget*>(w);
        if (form != nullptr && form->isMainWindow()) return form;
    }
    return nullptr;
}

void FormWidget::correctPlaceOnceFramed() {
    // The window manager frames a window as it first appears and keeps its
    // client area where it was; Qt learns the frame's size a moment later
    // and reports no event for it. So it is looked for a few times a second
    // for a while, and the place worked out with a guessed frame is corrected
    // once it is known, before the user can have moved the window.
    auto* look = new QTimer(this);
    look->setInterval(kFrameLookIntervalMs);
    connect(look, &QTimer::timeout, this, [this, look, tries = 0]() mutable {
        // Only once the window is on screen: a move asked for while the
        // window manager is still taking the window in can make it place
        // the window by its own rules instead.
        bool guessed = true;
        if (windowHandle() != nullptr && windowHandle()->isExposed()) frameMargins(*this, nullptr, &guessed);
        if (guessed && ++tries < kFrameLookTries) return;
        look->deleteLater();
        if (!guessed) placeForFirstShow();
    });
    look->start();
}

void FormWidget::placeForFirstShow() {
    // Read once: two readings made while the window manager frames the
    // window could disagree, and the place would mix them.
    bool guessed = false;
    const QMargins frame = frameMargins(*this, centreOver_, &guessed);
    const QScreen* on = centreOver_ != nullptr ? centreOver_->screen() : screen();
    if (on == nullptr) return;
    const auto rectOf = [](const QRect& r) { return Rect{r.left(), r.top(), r.width(), r.height()}; };
    FirstPlacement asked;
    asked.workArea = rectOf(on->availableGeometry());
    asked.frame = {frame.left(), frame.top(), frame.right(), frame.bottom()};
    asked.scale = devicePixelRatioF();
    asked.clientWidth = width();
    asked.clientHeight = height();
    if (centreOver_ != nullptr) asked.owner = rectOf(centreOver_->frameGeometry());
    if (requestedCorner_) asked.requested = Point{requestedCorner_->x(), requestedCorner_->y()};
    asked.isMain = isMain_;
    const std::optional<Placement> placed = firstPlacement(asked);
    if (!placed) return;
    // Set as the client area's own rectangle, so that no half-known frame is
    // added a second time; the window manager puts the frame around it.
    QWidget::setGeometry(QRect(QPoint(placed->client.x, placed->client.y), size()));
    if (guessed) correctPlaceOnceFramed();
}

QAccessibleInterface* FormWidget::account() { return accountOf(*this); }

// ---------------------------------------------------------------------------
// Edit

namespace {

constexpr char32_t kBackspace = 8;

// The characters a key press types, as the field's key filter sees them:
// printable text as it is, and the keys that type a control character
// (Backspace 8, Enter 13, Escape 27, Ctrl+A to Ctrl+Z 1 to 26, Ctrl+Enter
// 10, Ctrl+Backspace 127). Empty for a
// key that types nothing (arrows, Home, Delete, Tab, a lone Shift, Alt
// combinations, Ctrl with a key other than a letter); such keys bypass the
// filter.
std::u32string typedCharacters(const QKeyEvent& e) {
    const Qt::KeyboardModifiers mods = e.modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    const int key = e.key();
    if (alt && !ctrl) return {};
    switch (key) {
    case Qt::Key_Backspace:
        return {ctrl ? char32_t{127} : kBackspace};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {ctrl ? char32_t{10} : char32_t{13}};
    case Qt::Key_Escape:
        return {char32_t{27}};
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {};
    default:
        break;
    }
    if (ctrl && !alt) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return {static_cast<char32_t>(key - Qt::Key_A + 1)};
        return {};
    }
    // A control code in the text of a named key (Delete gives 127 on some
    // systems) types nothing; an event that carries only a character, with
    // no key, types whatever it carries.
    const bool characterOnly = key == 0 || key == Qt::Key_unknown;
    std::u32string typed;
    for (const char32_t c : e.text().toUcs4()) {
        const bool control = c < 0x20 || (c >= 0x7f && c < 0xa0);
        if (control && !characterOnly) return {};
        typed += c;
    }
    return typed;
}

}  // namespace

EditWidget::EditWidget(Edit& owner, QWidget* parent) : Widget(parent), owner_(owner) {
    // Qt's field keeps its text, caret and layout in a child object of its
    // own, which asks the field for repaints (see keyReleaseEvent).
    for (QObject* child : children())
        if (std::strcmp(child->metaObject()->className(), "QWidgetLineControl") == 0) lineControl_ = child;
    // The whole text counts, however long: a pasted text is never cut.
    setMaxLength(INT_MAX);
    // Every caption and value is drawn from the top of its rectangle, and
    // the layouts put a field 3 px above its caption: the field's text
    // starts 3 px below its top (its 2 px frame and Qt's 1 px margin), on
    // the caption's baseline, however tall the field.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Qt tells of every change the field's own editing makes (typing,
    // pasting, undoing) first as an edit, then as a change; a change told
    // with no edit before it was set from outside, by a screen reader
    // through the accessibility interface (our own texts are set quietly).
    connect(this, &QLineEdit::textEdited, this, [this] {
        edited_ = true;
        report::edited(owner_);
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        followTextLength(text.size());
        if (std::exchange(edited_, false)) return;
        report::setFromOutside(owner_);
    });
}

namespace {

// Qt lays out a field's whole line at each change, and lays it out, measures
// and draws it again at every paint, however little of it shows. A field
// holding more characters than this holds a pasted page, and is spared what
// it can be: its caret stands still (each blink would repaint it: a fifth of
// a core for a million digits while the program only waits), and its text
// is laid out without shaping.
constexpr qsizetype kHugeText = 50'000;

bool isHuge(qsizetype length) { return length > kHugeText; }

// The desktop's blinking while a long text's field holds it still.
std::optional<int>& desktopFlashTime() {
    static std::optional<int> saved;
    return saved;
}

}  // namespace

void EditWidget::setTextQuietly(const std::string& text) {
    const QString shown = toQt(text);
    // A huge text is laid out once, unshaped, when the font changes before
    // it comes; a short one comes first, so that the huge one it replaces is
    // not laid out again.
    if (isHuge(shown.size())) skipShaping(true);
    const QSignalBlocker quiet(this);
    QLineEdit::setText(shown);
    followTextLength(shown.size());
}

void EditWidget::updateCaretBlinking(bool focused) {
    // Qt's field restarts its caret, lit, whenever the blinking changes.
    QStyleHints* hints = QGuiApplication::styleHints();
    std::optional<int>& saved = desktopFlashTime();
    // The blinking is the desktop's, for the whole application; only one
    // field has the focus, so it is this field's while it has it.
    const bool still = focused && isHuge(QLineEdit::text().size());
    if (still && !saved) {
        saved = hints->cursorFlashTime();
        hints->setCursorFlashTime(0);
    } else if (!still && saved) {
        hints->setCursorFlashTime(*std::exchange(saved, std::nullopt));
    }
}

// Qt shapes a field's whole line (HarfBuzz) at each change, and again at each
// paint to measure its height: most of what a keystroke costs in a field
// holding a pasted page. Digits, signs and separators need no shaping, and Qt
// can skip it wherever a text needs none (PreferNoShaping), in half the time
// or less, with the same advances. A huge text asks Qt for that; an ordinary
// one keeps Qt's full shaping, kerning and marks as the desktop draws them.
void EditWidget::skipShaping(bool skip) {
    if (skip == skipsShaping_) return;
    skipsShaping_ = skip;
    // Only the strategy is set: face and size still come from the parent,
    // and an empty font gives the field the parent's whole again.
    QFont f;
    if (skip) f.setStyleStrategy(QFont::PreferNoShaping);
    setFont(f);
}

void EditWidget::followTextLength(qsizetype length) {
    skipShaping(isHuge(length));
    if (hasFocus()) updateCaretBlinking(true);
}

bool EditWidget::caretStandsStill() const { return desktopFlashTime().has_value() && QLineEdit::hasFocus(); }

EditWidget::~EditWidget() {
    if (hasFocus()) updateCaretBlinking(false);
}

void EditWidget::focusInEvent(QFocusEvent* e) {
    // Before Qt's field starts its caret.
    updateCaretBlinking(true);
    QLineEdit::focusInEvent(e);
}

void EditWidget::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    updateCaretBlinking(false);
}

void EditWidget::keyReleaseEvent(QKeyEvent* e) {
    // Qt's field restarts its caret at every key release: it lights it and
    // asks for its repaint, and Qt lays out and draws the field's whole line
    // at every paint, however little of it is asked for (most of a second
    // for a pasted page). A caret that stands still is lit already and stays
    // where it is: its field's line control is kept quiet meanwhile, so the
    // release changes nothing on the screen and asks for no repaint. The
    // release does nothing else that the control would tell.
    const QSignalBlocker quiet(caretStandsStill() ? lineControl_.data() : nullptr);
    QLineEdit::keyReleaseEvent(e);
}

void EditWidget::keyPressEvent(QKeyEvent* e) {
    // Alt with a letter is an access key's, and types nothing when it
    // presses no button (Qt's field would type the letter, past the key
    // filter); AltGr, which types, reaches us without Alt.
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier) && !e->text().isEmpty() &&
        e->text().front().isPrint()) {
        e->ignore();
        return;
    }
    const std::u32string typed =
        report::hasKeyFilter(owner_) && !isReadOnly() ? typedCharacters(*e) : std::u32string{};
    if (typed.empty()) {
        // A paste may bring a page, laid out once: unshaped, as the font is
        // before it comes (a short text is laid out again as it comes, which
        // costs nothing, where reading the clipboard to know would cost a
        // page's transfer more). What the field holds after decides.
        const bool paste = e->matches(QKeySequence::Paste) && !isReadOnly();
        if (paste) skipShaping(true);
        QLineEdit::keyPressEvent(e);
        if (paste) skipShaping(isHuge(QLineEdit::text().size()));
        return;
    }
    const std::optional<std::u32string> kept = report::typed(owner_, typed);
    if (!kept) {
        QLineEdit::keyPressEvent(e);  // typing, Backspace, the clipboard keys as usual
        return;
    }
    e->accept();
    // Some character was refused or replaced: type what the filter left.
    for (const char32_t key : *kept) {
        if (key == kBackspace)
            backspace();
        else if (key >= 0x20 && key != 0x7f)
            insert(QString::fromUcs4(&key, 1));
    }
    report::edited(owner_);  // no second event if the edits above already reported the change
}

void EditWidget::inputMethodEvent(QInputMethodEvent* e) {
    const QString commit = e->commitString();
    if (!report::hasKeyFilter(owner_) || isReadOnly() || commit.isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    std::u32string typed;
    for (const char32_t c : commit.toUcs4()) typed += c;
    const std::optional<std::u32string> kept = report::typed(owner_, typed);
    if (!kept) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    QString allowed;
    for (const char32_t key : *kept)
        if (key >= 0x20 && key != 0x7f) allowed += QString::fromUcs4(&key, 1);
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(allowed, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    e->accept();
}

// ---------------------------------------------------------------------------
// StaticText, Label

namespace {

void setUpCaption(QLabel& label, const std::string& caption) {
    label.setTextFormat(Qt::PlainText);  // blanks kept, nothing read as markup
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setMargin(0);
    label.setWordWrap(false);
    label.setText(toQt(caption));
}

}  // namespace

StaticTextWidget::StaticTextWidget(StaticText& owner, QWidget* parent, const std::string& caption)
    : Widget(parent), owner_(owner) {
    setFocusPolicy(Qt::NoFocus);
    setUpCaption(*this, caption);
    // Its size comes with its place (setGeometry), which a static text
    // always gets before it shows.
}

void StaticTextWidget::setGeometry(const Rect& r) {
    QWidget::setGeometry(r.left, r.top, r.width, r.height);
    int width = captionSize(*this).width();
    if (width > r.width && width > 0) {
        QFont f = font();
        f.setLetterSpacing(QFont::PercentageSpacing, std::max(94.0, 100.0 * r.width / width));
        setFont(f);
        width = captionSize(*this).width();
    }
    resize(width, r.height);
}

QAccessibleInterface* StaticTextWidget::account() { return accountOf(*this); }

void StaticTextWidget::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) report::clicked(owner_);
}

void StaticTextWidget::keyPressEvent(QKeyEvent* e) {
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    std::optional<Keystroke::Name> key;
    if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) key = Keystroke::Name::Enter;
    if (plain && e->key() == Qt::Key_Space) key = Keystroke::Name::Space;
    if (key && report::captionKeyPressed(owner_, *key)) {
        e->accept();
        return;
    }
    QLabel::keyPressEvent(e);
}

void StaticTextWidget::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!QWidget::hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

LabelWidget::LabelWidget(QWidget* parent, const std::string& caption, bool bold) : Widget(parent) {
    if (bold) {
        // Only the weight is set: face and size still come from the parent.
        QFont f;
        f.setBold(true);
        setFont(f);
    }
    setUpCaption(*this, caption);
    fitToCaption(*this);
}

void LabelWidget::setCaption(const std::string& caption) {
    setText(toQt(caption));
    fitToCaption(*this);  // a label grows and shrinks with its caption, from its left top corner
}

void LabelWidget::setGeometry(const Rect& r) {
    QWidget::setGeometry(r.left, r.top, r.width, r.height);
    fitToCaption(*this);
}

// ---------------------------------------------------------------------------
// Panel, GroupBox

PanelWidget::PanelWidget(QWidget* parent, bool loweredBevel) : Widget(parent) {
    if (loweredBevel) {
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setLineWidth(1);
    } else {
        setFrameShape(QFrame::NoFrame);
    }
}

void PanelWidget::paintEvent(QPaintEvent* e) {
    if (frameShape() != QFrame::Panel || frameShadow() != QFrame::Sunken) {
        QFrame::paintEvent(e);
        return;
    }
    const QPalette& p = palette();
    const auto ours = [](const QColor& c) {
        return Colour{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                      static_cast<std::uint8_t>(c.blue())};
    };
    const BevelEdges edges =
        loweredBevel(ours(p.color(backgroundRole())), ours(p.color(QPalette::Light)), ours(p.color(QPalette::Dark)));
    const QRect r = rect().adjusted(0, 0, -1, -1);
    QPainter painter(this);
    painter.setPen(QColor(edges.topLeft.red, edges.topLeft.green, edges.topLeft.blue));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(QColor(edges.bottomRight.red, edges.bottomRight.green, edges.bottomRight.blue));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void PanelWidget::setBackground(Colour colour) {
    QPalette p;  // sets these roles only; the rest still follows the parent
    p.setColor(backgroundRole(), QColor(colour.red, colour.green, colour.blue));
    // The desktop's text colour may not read on a colour of our own (white
    // text on a cream panel under a dark palette): black or white instead.
    p.setColor(foregroundRole(), colour.isLight() ? Qt::black : Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
}

QAccessibleInterface* PanelWidget::account() { return accountOf(*this); }

GroupBoxWidget::GroupBoxWidget(QWidget* parent, const std::string& title) : Widget(toQt(title), parent) {}

namespace {

// What a group's frame and title depend on besides its size.
bool changesGroupInk(const QEvent& e) {
    return e.type() == QEvent::FontChange || e.type() == QEvent::StyleChange ||
           e.type() == QEvent::LayoutDirectionChange;
}

}  // namespace

void GroupBoxWidget::paintEvent(QPaintEvent* e) {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (ink_.touches(e->region(), *this, option)) QGroupBox::paintEvent(e);
}

void GroupBoxWidget::resizeEvent(QResizeEvent* e) {
    ink_.forget();
    QGroupBox::resizeEvent(e);
}

void GroupBoxWidget::changeEvent(QEvent* e) {
    if (changesGroupInk(*e)) ink_.forget();
    QGroupBox::changeEvent(e);
}

// ---------------------------------------------------------------------------
// RadioGroup

RadioGroupWidget::RadioGroupWidget(RadioGroup& owner, QWidget* parent, const std::string& title,
                                   const std::vector<std::string>& items)
    : Widget(toQt(title), parent), buttons_(new QButtonGroup(this)) {
    setAutoFillBackground(true);
    buttons_->setExclusive(true);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(toQt(items[i]), this);
        buttons_->addButton(button, static_cast<int>(i));
        items_.push_back(button);
    }
    // Mouse, Space and the arrow keys all end in an item being checked.
    connect(buttons_, &QButtonGroup::idToggled, this, [&owner](int id, bool checked) {
        if (checked) report::itemChecked(owner, id);
    });
    layoutItems();
}

QAbstractButton* RadioGroupWidget::itemWidget(int index) const {
    return index >= 0 && index < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(index)] : nullptr;
}

void RadioGroupWidget::checkQuietly(int index) {
    const QSignalBlocker quiet(buttons_);
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = buttons_->checkedButton()) {
        // An exclusive group never lets its last checked item go.
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

void RadioGroupWidget::showEvent(QShowEvent* e) {
    // By the first showing every control of the window exists, those laid
    // over the group included, and the fonts are final.
    if (!fitted_) {
        fitted_ = true;
        fitItems();
    }
    QGroupBox::showEvent(e);
}

void RadioGroupWidget::fitItems() {
    if (parentWidget() == nullptr) return;
    // Where each item's text must end: at the left edge of the first control
    // made after the group (so lying over it) that covers the item's line.
    const QObjectList& siblings = parentWidget()->children();
    const qsizetype own = siblings.indexOf(this);
    bool crowded = false;
    for (QAbstractButton* item : items_) {
        const QRect line(mapToParent(item->geometry().topLeft()), item->size());
        int end = line.right() + 1;
        for (qsizetype i = own + 1; i < siblings.size(); ++i) {
            const auto* over = qobject_cast<const QWidget*>(siblings[i]);
            if (over != nullptr && !over->isHidden() && over->geometry().intersects(line))
                end = std::min(end, over->geometry().left());
        }
        crowded = crowded || line.left() + item->sizeHint().width() > end;
    }
    if (!crowded) return;
    for (QAbstractButton* item : items_) {
        setIndicatorGap(item, kTightIndicatorGap);
        QFont f = item->font();
        f.setLetterSpacing(QFont::PercentageSpacing, kTightLetterSpacingPercent);
        item->setFont(f);
    }
}

void RadioGroupWidget::paintEvent(QPaintEvent* e) {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (ink_.touches(e->region(), *this, option)) QGroupBox::paintEvent(e);
}

void RadioGroupWidget::resizeEvent(QResizeEvent* e) {
    ink_.forget();
    QGroupBox::resizeEvent(e);
    layoutItems();
}

void RadioGroupWidget::changeEvent(QEvent* e) {
    if (changesGroupInk(*e)) ink_.forget();
    QGroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) layoutItems();
}

void RadioGroupWidget::layoutItems() {
    const std::vector<Rect> places = radioItemPlaces(width(), height(), fontMetrics().height(), static_cast<int>(items_.size()));
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Rect& r = places[i];
        items_[i]->setGeometry(r.left, r.top, r.width, r.height);
    }
}

// ---------------------------------------------------------------------------
// ComboBox

ComboBoxWidget::ComboBoxWidget(ComboBox& owner, QWidget* parent, const std::vector<std::string>& items)
    : Widget(parent), owner_(owner) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // no completion while typing
    for (const std::string& item : items) addItem(toQt(item));
    setMaxVisibleItems(std::max(count(), 1));  // the open list shows every entry

    QLineEdit* field = lineEdit();
    // QComboBox selects the entry that equals the typed text when the field
    // loses focus or Enter is pressed. Here only a pick from the list (or
    // the arrow keys, which pick the next entry) selects one.
    disconnect(field, &QLineEdit::editingFinished, this, nullptr);
    disconnect(field, &QLineEdit::returnPressed, this, nullptr);

    field->setMaxLength(INT_MAX);  // as in an edit field, nothing typed or pasted is cut
    QComboBox::setCurrentIndex(-1);  // no entry selected, empty text
    connect(field, &QLineEdit::textEdited, this, [this] { report::edited(owner_); });
    connect(this, &QComboBox::activated, this, [this](int index) { report::picked(owner_, index); });
}

void ComboBoxWidget::showQuietly(int index, const std::string& text) {
    if (currentIndex() != index) QComboBox::setCurrentIndex(index);
    const QString shown = toQt(text);
    if (lineEdit()->text() != shown) lineEdit()->setText(shown);
}

QAccessibleInterface* ComboBoxWidget::account() { return accountOf(*this); }

void ComboBoxWidget::setAccessibleName(const std::string& name) {
    Widget::setAccessibleName(name);
    lineEdit()->setAccessibleName(toQt(name));
}

void ComboBoxWidget::announceAccessibleName(const std::string& name) {
    Widget::announceAccessibleName(name);
    lineEdit()->setAccessibleName(toQt(name));
}

// ---------------------------------------------------------------------------
// SpeedButton

SpeedButtonWidget::SpeedButtonWidget(SpeedButton& owner, QWidget* parent, const std::string& caption)
    : Widget(parent), owner_(owner), caption_(caption) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A "&" of the caption shows as itself, not as an access key.
    setText(toQt(captionWithAccessKey(caption, 0)));
    connect(this, &QToolButton::clicked, this, [&owner] { report::clicked(owner); });
}

void SpeedButtonWidget::setAccessKey(char key) {
    // The marked letter becomes the button's shortcut, Alt and the letter,
    // while its window is active.
    key_ = key;
    setText(toQt(captionWithAccessKey(caption_, key)));
}

QString SpeedButtonWidget::accessKeyName() const { return key_ != 0 ? toQt(plat::accessKeyName(key_)) : QString(); }

QAccessibleInterface* SpeedButtonWidget::account() { return accountOf(*this); }

bool SpeedButtonWidget::event(QEvent* e) {
    // What pressing the access key does is the platform's: here it only
    // reports it, with no press drawn and no focus moved.
    if (e->type() == QEvent::Shortcut) {
        report::accessKeyPressed(owner_);
        return true;
    }
    return QToolButton::event(e);
}

}  // namespace plat::qt
