#include "platform/qt/caption_sizes.h"

#include <QCache>
#include <QFont>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QLabel>
#include <QSize>
#include <QString>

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

void fitToCaption(QLabel& label) {
    CaptionKey key{label.text(), label.font(), label.devicePixelRatioF(), label.logicalDpiY()};
    QCache<CaptionKey, QSize>& known = sizes();
    if (const QSize* size = known.object(key)) {
        label.resize(*size);
        return;
    }
    label.adjustSize();
    known.insert(std::move(key), new QSize(label.size()));
}

void forgetCaptionSizes() { sizes().clear(); }

int captionSizesKnown() { return static_cast<int>(sizes().size()); }

}  // namespace plat::qt
