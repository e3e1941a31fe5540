#include "Glyphs.h"

#include "Appearance.h"
#include "Scale.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace tk {

namespace {

// Every size the zoom steps need on screens of pixel ratio 1 and 2 has a
// picture made for it.
constexpr bool MadeForEveryStep()
{
    for (int step : kZoomSteps)
        for (int ratio : {1, 2}) {
            const int side = 16 * step * ratio;
            if (side % 100 != 0)
                return false;
            bool made = false;
            for (int size : kGlyphSizes)
                made = made || size == side / 100;
            if (!made)
                return false;
        }
    return true;
}
static_assert(MadeForEveryStep(), "a zoom step needs a glyph size that scripts/make-art.py does not draw");

// The made size nearest to `side` pixels; of two as near, the larger, from
// which lines are left out rather than repeated.
int NearestGlyphSize(int side)
{
    int nearest = kGlyphSizes.front();
    for (int size : kGlyphSizes)
        if (std::abs(size - side) <= std::abs(nearest - side))
            nearest = size;
    return nearest;
}

// The picture of a glyph made for `size` pixels: normal and disabled side
// by side, the background transparent; null where there is none.
QImage MadeGlyph(const QString& glyphPath, int size)
{
    if (size == 16) {
        QImage glyph = LoadPicture(glyphPath).convertToFormat(QImage::Format_ARGB32);
        if (glyph.isNull())
            return {};
        // The bottom-left pixel's colour is the background, drawn transparent.
        const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                if (glyph.pixel(x, y) == transparent)
                    glyph.setPixel(x, y, qRgba(0, 0, 0, 0));
        return glyph;
    }
    const int slash = glyphPath.lastIndexOf(QLatin1Char('/'));
    const int dot = glyphPath.lastIndexOf(QLatin1Char('.'));
    if (slash < 0 || dot < slash)
        return {};
    const QString path = QStringLiteral("%1/%2/%3.png")
                             .arg(glyphPath.left(slash))
                             .arg(size)
                             .arg(glyphPath.mid(slash + 1, dot - slash - 1));
    return LoadPicture(path).convertToFormat(QImage::Format_ARGB32);
}

// Whether line `a` of both pictures (rows, or columns of each half) is the
// same as line `b`.
bool SameLine(const QImage& pair, bool rows, int a, int b)
{
    const int side = pair.height();
    if (rows)
        return std::equal(reinterpret_cast<const QRgb*>(pair.constScanLine(a)),
                          reinterpret_cast<const QRgb*>(pair.constScanLine(a)) + pair.width(),
                          reinterpret_cast<const QRgb*>(pair.constScanLine(b)));
    for (int y = 0; y < side; ++y)
        if (pair.pixel(a, y) != pair.pixel(b, y) || pair.pixel(side + a, y) != pair.pixel(side + b, y))
            return false;
    return true;
}

// For each of `to` lines, the line of the picture's `from` it repeats:
// nearest neighbour, whole lines only. The lines left out or repeated are
// spread evenly over those that repeat the line before them (the second
// line of a design pixel drawn two or more lines wide), so that no thin line
// is lost or doubled; over all lines only where too few repeat.
std::vector<int> LineMap(const QImage& pair, bool rows, int to)
{
    const int from = pair.height();
    const int change = std::abs(to - from);
    std::vector<int> map;
    map.reserve(std::size_t(to));
    if (change > from) {
        for (int i = 0; i < to; ++i)
            map.push_back(i * from / to);
        return map;
    }
    std::vector<int> pool;
    for (int i = 1; i < from; ++i)
        if (SameLine(pair, rows, i, i - 1))
            pool.push_back(i);
    if (int(pool.size()) < change) {
        pool.clear();
        for (int i = 0; i < from; ++i)
            pool.push_back(i);
    }
    std::vector<bool> picked(std::size_t(from), false);
    for (int k = 0; k < change; ++k)
        picked[std::size_t(pool[std::size_t((2 * k + 1) * int(pool.size()) / (2 * change))])] = true;
    for (int i = 0; i < from; ++i) {
        if (picked[std::size_t(i)] && to < from)
            continue;
        map.push_back(i);
        if (picked[std::size_t(i)] && to > from)
            map.push_back(i);
    }
    return map;
}

// The pair of pictures brought to `side` pixels by whole lines.
QImage ToSide(const QImage& pair, int side)
{
    const int from = pair.height();
    if (from == side)
        return pair;
    const std::vector<int> rows = LineMap(pair, true, side);
    const std::vector<int> columns = LineMap(pair, false, side);
    QImage out(2 * side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(pair.constScanLine(rows[std::size_t(y)]));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < side; ++x) {
            line[x] = source[columns[std::size_t(x)]];
            line[side + x] = source[from + columns[std::size_t(x)]];
        }
    }
    return out;
}

// The glyph as an icon whose pictures are made the first time they are asked
// for, at the pixels asked for. Qt asks for a button's icon at the pixel
// ratio of the screen it paints on, so a screen of pixel ratio 1 never has
// the pictures for ratio 2 decoded, and a window moved to a denser screen
// gets its pictures there.
class GlyphIconEngine : public QIconEngine {
public:
    explicit GlyphIconEngine(QString glyphPath) : glyph_(std::move(glyphPath)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int pixels = std::min(size.width(), size.height());
        if (pixels <= 0)
            return {};
        auto made = made_.find(pixels);
        if (made == made_.end())
            made = made_.emplace(pixels, Make(pixels)).first;
        return mode == QIcon::Disabled ? made->second.disabled : made->second.normal;
    }
    // Qt hands the size in device pixels already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }
    bool isNull() override { return pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).isNull(); }
    QIconEngine* clone() const override { return new GlyphIconEngine(*this); }

private:
    struct Pictures {
        QPixmap normal, disabled;
    };

    Pictures Make(int pixels) const
    {
        QImage pair = MadeGlyph(glyph_, NearestGlyphSize(pixels));
        // A glyph without pictures of its own sizes has its 16-pixel one.
        if (pair.isNull())
            pair = MadeGlyph(glyph_, 16);
        if (pair.isNull() || pair.width() != 2 * pair.height())
            return {};
        pair = ToSide(pair, pixels);
        return {QPixmap::fromImage(pair.copy(0, 0, pixels, pixels)),
                QPixmap::fromImage(pair.copy(pixels, 0, pixels, pixels))};
    }

    QString glyph_;
    std::map<int, Pictures> made_; // by side in device pixels
};

} // namespace

QIcon ZoomedIcon(const QString& glyphPath)
{
    return QIcon(new GlyphIconEngine(glyphPath));
}

} // namespace tk
