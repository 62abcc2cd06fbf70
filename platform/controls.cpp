#include "platform/controls.h"

#include <QApplication>
#include <QGuiApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <climits>
#include <cstdlib>
#include <optional>

#include "platform/application.h"

#include <xcb/xcb.h>

namespace plat {

// ---------------------------------------------------------------------------
// Placement and hints

namespace {

constexpr int kHintDelayMs = 500;     // pointer at rest on a control before its hint shows
constexpr int kHintDurationMs = 2500;  // how long the hint stays on screen
constexpr int kVisibleContrast = 40;   // grey levels between a line and what it is drawn on, to be seen at once
constexpr int kFrameLookIntervalMs = 20;  // how often a new window's frame is looked for
constexpr int kFrameLookTries = 100;      // for two seconds at most (no window manager: no frame)
constexpr int kLargestFrame = 200;        // pixels: no window manager draws a wider side
constexpr const char* kCompactSpacing = "plat_compactSpacing";  // gap after a radio button, in pixels

// The look the layouts were drawn for, on every desktop: titles in the frame
// line, etched frames, sunken fields, one button-face background. Qt's own
// "Windows" style draws all of that; this adds our hint timing, the radio
// items' gap and the frame of an untitled group, which sits where a title's
// middle would be, as in a titled one, so that the groups stacked in the
// option selector stay clear of each other's frames.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return kHintDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing && widget != nullptr) {
            const QVariant gap = widget->property(kCompactSpacing);
            if (gap.isValid()) return gap.toInt();
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control == CC_GroupBox && sub == SC_GroupBoxFrame) {
            const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
            if (box != nullptr && box->text.isEmpty()) r.setTop(r.top() + box->fontMetrics.height() / 2);
        }
        return r;
    }
    // Windows and their containers share the button face; panels that set a
    // colour of their own keep it.
    void polish(QPalette& palette) override {
        QProxyStyle::polish(palette);
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setBrush(group, QPalette::Window, palette.brush(group, QPalette::Button));
    }
    using QProxyStyle::polish;
    // A disabled group still shows its frame in full; only its items are greyed.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameGroupBox && option != nullptr && !(option->state & State_Enabled)) {
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
                QStyleOptionFrame enabled(*frame);
                enabled.state |= State_Enabled;
                enabled.palette.setCurrentColorGroup(QPalette::Active);
                QProxyStyle::drawPrimitive(element, &enabled, painter, widget);
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

};

std::optional<QFont>& programFontSetting() {
    static std::optional<QFont> font;
    return font;
}

}  // namespace

void place(QWidget* w, int left, int top, int width, int height) { w->setGeometry(left, top, width, height); }

void installStyle(QApplication& app) {
    if (dynamic_cast<ProgramStyle*>(app.style()) != nullptr) return;
    QApplication::setStyle(new ProgramStyle);
}

void prepareApplication(QApplication& app) {
    // Forms never count for Qt's "last window closed"; an error box does,
    // and closing it must not end the program. The main window's close
    // event ends it instead.
    QApplication::setQuitOnLastWindowClosed(false);
    installStyle(app);
}

void setProgramFont(const std::string& face, int pixelSize) {
    QFont font(QString::fromStdString(face));
    font.setPixelSize(pixelSize);
    programFontSetting() = font;
    QApplication::setFont(font);
    QToolTip::setFont(font);
}

QFont programFont() { return programFontSetting().value_or(QApplication::font()); }

void setIndicatorGap(QWidget* w, int pixels) {
    w->setProperty(kCompactSpacing, pixels);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) installStyle(*app);
    w->updateGeometry();
}

void setHint(QWidget* w, const std::string& hint) {
    w->setToolTip(QString::fromStdString(hint));
    w->setToolTipDuration(kHintDurationMs);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) installStyle(*app);
}

// ---------------------------------------------------------------------------
// Form

namespace {

// The sizes of the frame around a top-level window: its own once the window
// manager has framed it, else the reference window's, else none.
// The frame extents an X11 window manager has set on a window, read from
// the server: Qt caches the frame it saw first, which can be none when it
// looked before the window manager had framed the window.
QMargins x11FrameExtents(const QWidget& w) {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || !w.testAttribute(Qt::WA_WState_Created)) return {};
    xcb_connection_t* c = x11->connection();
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

QMargins frameMargins(const QWidget& w, const QWidget* reference, bool* guessed) {
    const auto margins = [](const QWidget& x) {
        const QRect outer = x.frameGeometry();
        const QRect inner = x.geometry();
        const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        // While the window manager takes a window in, Qt can briefly pair
        // the frame of one moment with the client area of another: a frame
        // of negative or outlandish widths is no frame.
        const auto plausible = [](const QMargins& m) {
            return std::min({m.left(), m.top(), m.right(), m.bottom()}) >= 0 &&
                   std::max({m.left(), m.top(), m.right(), m.bottom()}) <= kLargestFrame;
        };
        if (!known.isNull() && plausible(known)) return known;
        const QMargins read = x11FrameExtents(x);
        return plausible(read) ? read : QMargins();
    };
    const QMargins own = margins(w);
    *guessed = own.isNull();
    if (own.isNull() && reference != nullptr) return margins(*reference);
    return own;
}

}  // namespace

Form::Form(Frame frame) : QWidget(nullptr), frame_(frame) {
    if (frame_ == Frame::Dialog) {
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
}

void Form::setCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void Form::setClientSize(int width, int height) {
    if (frame_ == Frame::Dialog)
        setFixedSize(width, height);
    else
        resize(width, height);
}

void Form::showModeless() {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form::placeOnFirstShow(int x, int y) {
    hasFirstPos_ = true;
    firstX_ = x;
    firstY_ = y;
}

void Form::closeEvent(QCloseEvent* e) {
    // Accepting hides the window; it is never deleted by closing.
    e->accept();
    if (isMain_) QCoreApplication::quit();
}

void Form::showEvent(QShowEvent* e) {
    // Runs before the window appears on screen, so a move here is where it
    // first shows up. Later showings keep wherever the user left it.
    if (!shownBefore_) {
        shownBefore_ = true;
        placeForFirstShow();
    }
    QWidget::showEvent(e);
}

void Form::correctPlaceOnceFramed() {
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

std::optional<QPoint> Form::firstFramePosition() const {
    if (hasFirstPos_) return QPoint(firstX_, firstY_);
    const QWidget* reference = centreOver_;
    const QRect area = reference != nullptr ? reference->frameGeometry()
                       : isMain_ && screen() != nullptr ? screen()->geometry()
                                                        : QRect();
    if (area.isNull()) return std::nullopt;
    bool guessed = false;
    const QSize outer = size().grownBy(frameMargins(*this, reference, &guessed));
    const QPoint corner(area.left() + (area.width() - outer.width()) / 2,
                        area.top() + (area.height() - outer.height()) / 2);
    // Never above or left of the screen's (or the owner's screen's) origin.
    const QPoint origin = reference != nullptr ? QPoint(0, 0) : area.topLeft();
    return QPoint(std::max(corner.x(), origin.x()), std::max(corner.y(), origin.y()));
}

void Form::placeForFirstShow() {
    const std::optional<QPoint> corner = firstFramePosition();
    if (!corner) return;
    bool guessed = false;
    const QMargins frame = frameMargins(*this, centreOver_, &guessed);
    // The client area goes where the outer frame's corner plus the frame's
    // left and top widths put it; the window manager puts the frame around
    // it. Set as the client area's own rectangle, so that no half-known
    // frame is added a second time.
    setGeometry(QRect(*corner + QPoint(frame.left(), frame.top()), size()));
    if (guessed) correctPlaceOnceFramed();
}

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

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    // The whole text counts, however long: a pasted text is never cut.
    setMaxLength(INT_MAX);
    connect(this, &QLineEdit::textEdited, this, [this] { textWasEdited(); });
    // Keeps last_ right when the text changes in ways the user did not
    // type, such as a setText called on the QLineEdit itself. Reads the
    // text now: the signal's argument can be older when a change handler
    // has rewritten the text in the meantime.
    connect(this, &QLineEdit::textChanged, this, [this] { last_ = text(); });
}

std::string Edit::text() const { return QLineEdit::text().toStdString(); }

void Edit::setText(const std::string& text) {
    const QString newText = QString::fromStdString(text);
    if (newText == QLineEdit::text()) return;
    {
        const QSignalBlocker quiet(this);
        QLineEdit::setText(newText);
    }
    last_ = this->text();
    dispatch(onChange);  // runs now, before the caller goes on
}

void Edit::setInitialText(const std::string& text) {
    {
        const QSignalBlocker quiet(this);
        QLineEdit::setText(QString::fromStdString(text));
    }
    last_ = this->text();
}

void Edit::textWasEdited() {
    std::string now = text();
    if (now == last_) return;  // an edit that left the text as it was
    last_ = std::move(now);
    dispatch(onChange);
}

namespace {

// Gives each character to the key filter in turn. Returns the characters
// to type, or nothing when they are exactly the ones given. A refused
// character (set to 0) beeps; one whose filter failed has had its error
// shown; neither is typed.
std::optional<std::u32string> filterCharacters(const std::function<void(char32_t&)>& filter,
                                               const std::u32string& typed) {
    std::u32string kept;
    bool altered = false;
    for (const char32_t c : typed) {
        char32_t key = c;
        bool filtered = false;
        dispatch([&] {
            filter(key);
            filtered = true;
        });
        if (!filtered) {
            altered = true;
        } else if (key == 0) {
            Application::instance().beep();
            altered = true;
        } else {
            altered = altered || key != c;
            kept += key;
        }
    }
    if (!altered) return std::nullopt;
    return kept;
}

}  // namespace

void Edit::keyPressEvent(QKeyEvent* e) {
    const std::u32string typed = onKeyPress && !isReadOnly() ? typedCharacters(*e) : std::u32string{};
    if (typed.empty()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const std::optional<std::u32string> kept = filterCharacters(onKeyPress, typed);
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
    textWasEdited();  // no second event if the edits above already reported the change
}

void Edit::inputMethodEvent(QInputMethodEvent* e) {
    const QString commit = e->commitString();
    if (!onKeyPress || isReadOnly() || commit.isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    std::u32string typed;
    for (const char32_t c : commit.toUcs4()) typed += c;
    const std::optional<std::u32string> kept = filterCharacters(onKeyPress, typed);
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

// A static text's caption sits this much below its top, on the baseline of
// the text in an edit field beside it (the layouts put a field 3 px above
// its caption and make it 4 px taller).
constexpr int kStaticTextTopMargin = 2;

void setUpCaption(QLabel& label, const std::string& caption) {
    label.setTextFormat(Qt::PlainText);  // blanks kept, nothing read as markup
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setMargin(0);
    label.setWordWrap(false);
    label.setText(QString::fromStdString(caption));
    label.adjustSize();
}

}  // namespace

StaticText::StaticText(QWidget* parent, const std::string& caption) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setContentsMargins(0, kStaticTextTopMargin, 0, 0);
    setUpCaption(*this, caption);
}

void StaticText::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) dispatch(onClick);
}

Label::Label(QWidget* parent, const std::string& caption, bool bold) : QLabel(parent) {
    if (bold) {
        // Only the weight is set: face and size still come from the parent.
        QFont f;
        f.setBold(true);
        setFont(f);
    }
    setUpCaption(*this, caption);
}

std::string Label::caption() const { return text().toStdString(); }

void Label::setCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
    adjustSize();  // a label grows and shrinks with its caption, from its left top corner
}

// ---------------------------------------------------------------------------
// Panel, GroupBox

Panel::Panel(QWidget* parent, bool loweredBevel) : QFrame(parent) {
    if (loweredBevel) {
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setLineWidth(1);
    } else {
        setFrameShape(QFrame::NoFrame);
    }
}

void Panel::paintEvent(QPaintEvent* e) {
    if (frameShape() != QFrame::Panel || frameShadow() != QFrame::Sunken) {
        QFrame::paintEvent(e);
        return;
    }
    // The lowered bevel: dark at the top and left, light at the bottom and
    // right. Where the light edge would hardly differ from the panel's own
    // colour (white on a near-white face, or on cream) it takes the palette's
    // mid tone instead, so that the box reads closed on every side.
    const QPalette& p = palette();
    const QColor light = p.color(QPalette::Light);
    const int contrast = std::abs(qGray(light.rgb()) - qGray(p.color(backgroundRole()).rgb()));
    const QRect r = rect().adjusted(0, 0, -1, -1);
    QPainter painter(this);
    painter.setPen(p.color(QPalette::Dark));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(contrast >= kVisibleContrast ? light : p.color(QPalette::Mid));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void Panel::setBackground(int red, int green, int blue) {
    const QColor background(red, green, blue);
    QPalette p;  // sets these roles only; the rest still follows the parent
    p.setColor(backgroundRole(), background);
    // The desktop's text colour may not read on a colour of our own (white
    // text on a cream panel under a dark palette): black or white instead.
    p.setColor(foregroundRole(), background.lightnessF() >= 0.5 ? Qt::black : Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
}

GroupBox::GroupBox(QWidget* parent, const std::string& title) : QGroupBox(QString::fromStdString(title), parent) {}

// ---------------------------------------------------------------------------
// RadioGroup

RadioGroup::RadioGroup(QWidget* parent, const std::string& title, const std::vector<std::string>& items)
    : QGroupBox(QString::fromStdString(title), parent), buttons_(new QButtonGroup(this)) {
    buttons_->setExclusive(true);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(QString::fromStdString(items[i]), this);
        buttons_->addButton(button, static_cast<int>(i));
        items_.push_back(button);
    }
    // Mouse, Space and the arrow keys all end in an item being checked.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked || id == index_) return;
        index_ = id;
        dispatch(onClick);
    });
    layoutItems();
}

int RadioGroup::count() const { return static_cast<int>(items_.size()); }

QWidget* RadioGroup::itemWidget(int index) const {
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

void RadioGroup::setItemIndex(int index) {
    if (index < -1 || index >= count()) index = -1;
    if (index == index_) return;
    const QSignalBlocker quiet(buttons_);
    index_ = index;
    if (index >= 0) {
        buttons_->button(index)->setChecked(true);
    } else if (QAbstractButton* checked = buttons_->checkedButton()) {
        // An exclusive group never lets its last checked item go.
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

void RadioGroup::resizeEvent(QResizeEvent* e) {
    QGroupBox::resizeEvent(e);
    layoutItems();
}

void RadioGroup::changeEvent(QEvent* e) {
    QGroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) layoutItems();
}

void RadioGroup::layoutItems() {
    // One column. The height below the title line is shared equally among
    // the items, what does not divide evenly split above and below them;
    // each item starts 8 px from the left and reaches 2 px short of the
    // right edge.
    const int n = count();
    if (n == 0) return;
    const int titleHeight = fontMetrics().height();
    const int room = std::max(height() - titleHeight - 5, 0);
    const int itemHeight = room / n;
    const int firstTop = titleHeight + 1 + (room % n) / 2;
    const int itemWidth = std::max(width() - 10, 0);
    for (int i = 0; i < n; ++i) items_[static_cast<std::size_t>(i)]->setGeometry(8, firstTop + i * itemHeight, itemWidth, itemHeight);
}

// ---------------------------------------------------------------------------
// ComboBox

ComboBox::ComboBox(QWidget* parent, const std::vector<std::string>& items) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // no completion while typing
    for (const std::string& item : items) addItem(QString::fromStdString(item));
    setMaxVisibleItems(std::max(count(), 1));  // the open list shows every entry

    QLineEdit* field = lineEdit();
    // QComboBox selects the entry that equals the typed text when the field
    // loses focus or Enter is pressed. Here only a pick from the list (or
    // the arrow keys, which pick the next entry) selects one.
    disconnect(field, &QLineEdit::editingFinished, this, nullptr);
    disconnect(field, &QLineEdit::returnPressed, this, nullptr);

    field->setMaxLength(INT_MAX);  // as in an edit field, nothing typed or pasted is cut
    QComboBox::setCurrentIndex(-1);  // no entry selected, empty text
    shown_ = field->text();
    connect(field, &QLineEdit::textEdited, this, [this] { textWasEdited(); });
    // After textEdited: keeps the text from before the next edit.
    connect(field, &QLineEdit::textChanged, this, [this] { shown_ = lineEdit()->text(); });
    connect(this, &QComboBox::activated, this, [this](int index) { picked(index); });
}

void ComboBox::showText(const QString& text) {
    if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void ComboBox::setItemIndex(int index) {
    if (index < -1 || index >= count()) index = -1;
    if (index == index_) return;
    index_ = index;
    QComboBox::setCurrentIndex(index);
    showText(index >= 0 ? itemText(index) : QString());
}

std::string ComboBox::text() const { return lineEdit()->text().toStdString(); }

void ComboBox::setInitialText(const std::string& text) {
    index_ = -1;
    QComboBox::setCurrentIndex(-1);
    showText(QString::fromStdString(text));
}

void ComboBox::picked(int index) {
    index_ = index;
    // Picking the entry that is already current leaves the text to us.
    showText(index >= 0 ? itemText(index) : QString());
    dispatch(onChange);
}

void ComboBox::textWasEdited() {
    const QString now = lineEdit()->text();
    if (now == shown_) return;  // an edit that left the text as it was
    shown_ = now;
    index_ = -1;  // what is typed stays; no entry is selected any more
    dispatch(onChange);
}

// ---------------------------------------------------------------------------
// SpeedButton

SpeedButton::SpeedButton(QWidget* parent, const std::string& caption) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setText(QString::fromStdString(caption));
    connect(this, &QToolButton::clicked, this, [this] { dispatch(onClick); });
}

}  // namespace plat
