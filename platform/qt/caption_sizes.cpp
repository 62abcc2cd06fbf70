#include "platform/qt/caption_sizes.h"

#include <QCache>
#include <QFont>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QLabel>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>

namespace plat::qt {

namespace {

// Everything a caption's size follows from. The font is the label's own as
// resolved (face, size, weight, underline, spacing); the scale and the
// logical resolution are there because a window moved to another screen
// lays its text out for that screen, so a size measured on one is never
// taken for the other.
struct CaptionKey {
    QString text;
    QFont font;
    qreal scale;
    int dpi;
    bool operator==(const CaptionKey& o) const {
        return text == o.text && scale == o.scale && dpi == o.dpi && font == o.font;
    }
};

size_t qHash(const CaptionKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.text, k.font, k.scale, k.dpi);
}

QCache<CaptionKey, QSize>& sizes() {
    static QCache<CaptionKey, QSize> cache(kCaptionSizesKept);
    static const bool watching = [] {
        // A font installed or removed can change what face a font resolves
        // to, with the same request.
        if (qGuiApp != nullptr)
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { forgetCaptionSizes(); });
        return true;
    }();
    (void)watching;
    return cache;
}

}  // namespace

QSize captionSize(QLabel& label) {
    // A label that never had a text measures as one that shows none, which
    // sizeHint knows.
    const bool plain = label.textFormat() == Qt::PlainText && !label.wordWrap() && label.indent() < 0 &&
                       label.frameWidth() == 0 && label.minimumWidth() == 0 && label.buddy() == nullptr &&
                       !label.text().isEmpty();
    if (!plain) return label.sizeHint();
    // What sizeHint measures, in the font the label has once polished.
    label.ensurePolished();
    const QMargins margins = label.contentsMargins();
    const QSize around(margins.left() + margins.right() + 2 * label.margin(),
                       margins.top() + margins.bottom() + 2 * label.margin());
    const Qt::LayoutDirection direction = label.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // A label expands its tabs.
    const int flags = int(QStyle::visualAlignment(direction, label.alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter)) |
                      Qt::TextExpandTabs;
    const QRect text = label.fontMetrics().boundingRect(0, 0, 2000 - around.width(), 2000, flags, label.text());
    return (text.size() + around).expandedTo(label.minimumSize());
}

void fitToCaption(QLabel& label) {
    CaptionKey key{label.text(), label.font(), label.devicePixelRatioF(), label.logicalDpiY()};
    QCache<CaptionKey, QSize>& known = sizes();
    if (const QSize* size = known.object(key)) {
        label.resize(*size);
        return;
    }
    const QSize size = captionSize(label);
    label.resize(size);
    known.insert(std::move(key), new QSize(size));
}

void forgetCaptionSizes() { sizes().clear(); }

int captionSizesKnown() { return static_cast<int>(sizes().size()); }

}  // namespace plat::qt
