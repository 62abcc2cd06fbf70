#include "platform/qt/style.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QToolTip>
#include <optional>

#include "platform/controls.h"
#include "platform/qt/caption_sizes.h"

namespace plat::qt {

namespace {

// Marks the style as ours, to tell it from one installed over it.
constexpr const char* kProgramStyleProperty = "plat_programStyle";

// The look the layouts were drawn for, on every desktop: titles in the frame
// line, etched frames, sunken fields, one button-face background. Qt's own
// "Windows" style draws all of that; this adds our hint timing, the radio
// items' gap and the frame of an untitled group, which sits where a title's
// middle would be, as in a titled one, so that the groups stacked in the
// option selector stay clear of each other's frames.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {
        setProperty(kProgramStyleProperty, true);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return kHintDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing && widget != nullptr) {
            const QVariant gap = widget->property(kIndicatorGap);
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

void installStyle(QApplication& app) {
    if (app.style() != nullptr && app.style()->property(kProgramStyleProperty).toBool()) return;
    QApplication::setStyle(new ProgramStyle);
}

void prepareApplication(QApplication& app) {
    // Forms never count for Qt's "last window closed"; an error box does,
    // and closing it must not end the program. The main window's close
    // event ends it instead.
    QApplication::setQuitOnLastWindowClosed(false);
    installStyle(app);
}

QFont toQt(const Font& font) {
    QFont f(QString::fromStdString(font.face));
    if (font.pixelSize > 0) f.setPixelSize(font.pixelSize);
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    return f;
}

void applyProgramFont(const Font& font) {
    const QFont f = toQt(font);
    programFontSetting() = f;
    forgetCaptionSizes();  // measured in the font that was
    QApplication::setFont(f);
    QToolTip::setFont(f);
}

QFont programFont() { return programFontSetting().value_or(QApplication::font()); }

void setIndicatorGap(QWidget* w, int pixels) {
    w->setProperty(kIndicatorGap, pixels);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) installStyle(*app);
    w->updateGeometry();
}

void setHint(QWidget* w, const std::string& hint) {
    w->setToolTip(QString::fromStdString(hint));
    w->setToolTipDuration(kHintDurationMs);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) installStyle(*app);
}

}  // namespace plat::qt
