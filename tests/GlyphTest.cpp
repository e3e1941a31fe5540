// The glyphs of the speed buttons and the close buttons' icon at every zoom
// step, on screens of pixel ratio 1 and 2: each picture drawn for its size,
// never a small one enlarged. A glyph enlarged smoothly shows blended
// colours at its edges, which is what the colour check below finds.
#include "UiTestSupport.h"
#include "Hilfe.h"
#include "UnitAbout.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// The colours of a glyph's normal and of its disabled picture, as its
// 16-pixel bitmap has them (left half and right half); the colour of its
// bottom-left pixel is the background and is none of them.
struct GlyphColours {
    QSet<QRgb> normal, disabled;
};

GlyphColours ColoursOf(const QString& bitmap)
{
    const QImage glyph = QImage(bitmap).convertToFormat(QImage::Format_RGB32);
    if (glyph.isNull() || glyph.width() != 2 * glyph.height())
        qFatal("%s is no glyph bitmap", qPrintable(bitmap));
    const QRgb background = glyph.pixel(0, glyph.height() - 1);
    GlyphColours colours;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb c = glyph.pixel(x, y);
            if (c != background)
                (x < glyph.height() ? colours.normal : colours.disabled).insert(c | 0xFF000000u);
        }
    return colours;
}

// What is wrong with a picture that may show only `colours` and full
// transparency, and all of those colours: empty when nothing is.
QString StrayColours(const QImage& picture, const QSet<QRgb>& colours)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) == 0)
                continue;
            if (qAlpha(c) != 255 || !colours.contains(c))
                return QStringLiteral("pixel (%1, %2) is #%3").arg(x).arg(y).arg(c, 8, 16, QLatin1Char('0'));
            seen.insert(c);
        }
    if (seen != colours)
        return QStringLiteral("%1 of the glyph's %2 colours shown").arg(seen.size()).arg(colours.size());
    return {};
}

QImage Argb(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// A picture with every fully transparent pixel the same, whatever colour
// its format keeps there.
QImage Plain(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                image.setPixel(x, y, 0);
    return image;
}

// The picture drawn for a glyph at `size` pixels (scripts/make-art.py):
// normal and disabled side by side, the background transparent. At 16
// pixels the bitmap itself, whose bottom-left pixel is the background.
QImage MadePicture(const QString& bitmap, int size)
{
    if (size != 16) {
        const QString name = bitmap.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
        return Plain(QImage(QStringLiteral(":/glyphs/%1/%2.png").arg(size).arg(name)));
    }
    QImage glyph = QImage(bitmap).convertToFormat(QImage::Format_ARGB32);
    const QRgb background = glyph.pixel(0, glyph.height() - 1);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (glyph.pixel(x, y) == background)
                glyph.setPixel(x, y, 0);
    return glyph;
}

} // namespace

class GlyphTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramWindows> windows_;

private slots:
    void initTestCase()
    {
        InitialiseTestApplication();
        windows_ = std::make_unique<ProgramWindows>();
        // The close buttons take their icon when their window is first shown.
        Click(FormMain, "SpeedButtonHelp");
        Click(FormMain, "SpeedButtonInfo");
    }

    void cleanupTestCase()
    {
        windows_.reset();
        tk::SetZoom(100);
    }

    void glyphsAreDrawnForTheirSize_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("ratio");
        for (int ratio : {1, 2}) {
            for (int step : tk::kZoomSteps)
                QTest::addRow("%d %%, pixel ratio %d", step, ratio) << step << ratio;
            // Between the steps (--zoom): the nearest picture, brought to
            // the size by whole pixels.
            for (int percent : {110, 163, 230, 290})
                QTest::addRow("%d %% between the steps, pixel ratio %d", percent, ratio) << percent << ratio;
        }
    }

    void glyphsAreDrawnForTheirSize()
    {
        QFETCH(int, percent);
        QFETCH(int, ratio);
        tk::SetZoom(percent);
        const int side = qRound(16 * percent / 100.0);
        const bool step = std::find(tk::kZoomSteps.begin(), tk::kZoomSteps.end(), percent) != tk::kZoomSteps.end();
        const struct {
            const char* button;
            const char* bitmap;
        } glyphs[] = {
            {"SpeedButtonInfo", ":/glyphs/info.bmp"},
            {"SpeedButtonHelp", ":/glyphs/help.bmp"},
            {"SpeedButtonBeenden", ":/glyphs/exit.bmp"},
            {"SpeedButtonNeu", ":/glyphs/neu.bmp"},
            {"SpeedButtonAusgangsKonstellation", ":/glyphs/ausgang.bmp"},
            {"SpeedButtonSchrittweise", ":/glyphs/schritte.bmp"},
            {"SpeedButtonSchluessel", ":/glyphs/schluessel.bmp"},
            {"SpeedButtonCodieren", ":/glyphs/codieren.bmp"},
            {"SpeedButtonDecodieren", ":/glyphs/decodieren.bmp"},
            {"SpeedButtonAlleBloecke", ":/glyphs/bloecke.bmp"},
            {"SpeedButtonEigenerSchluessel", ":/glyphs/eigenerschluessel.bmp"},
            {"SpeedButtonRechenweg", ":/glyphs/rechenweg.bmp"},
            {"SpeedButtonArbeitsblattEnigma", ":/glyphs/arbeitsblatt.bmp"},
            {"SpeedButtonArbeitsblattRivest", ":/glyphs/arbeitsblatt.bmp"},
        };
        for (const auto& glyph : glyphs) {
            const auto* button = Find<QToolButton>(FormMain, glyph.button);
            QCOMPARE(button->iconSize(), QSize(side, side));
            const QString bitmap = QString::fromLatin1(glyph.bitmap);
            const GlyphColours colours = ColoursOf(bitmap);
            const int pixels = side * ratio;
            const QImage made = step ? MadePicture(bitmap, pixels) : QImage();
            for (const auto& [mode, allowed, left] : {std::tuple{QIcon::Normal, colours.normal, 0},
                                                      std::tuple{QIcon::Disabled, colours.disabled, pixels}}) {
                const QPixmap pixmap = button->icon().pixmap(button->iconSize(), ratio, mode);
                const QString what = QStringLiteral("%1, %2").arg(QLatin1String(glyph.button),
                                                                   mode == QIcon::Normal ? "normal" : "disabled");
                QVERIFY2(pixmap.size() == QSize(pixels, pixels), qPrintable(what));
                const QString stray = StrayColours(pixmap.toImage(), allowed);
                QVERIFY2(stray.isEmpty(), qPrintable(what + ": " + stray));
                // At the steps, the very picture drawn for the size.
                if (step)
                    QVERIFY2(Plain(pixmap.toImage()) == made.copy(left, 0, pixels, pixels),
                             qPrintable(what + QStringLiteral(": not the picture drawn for %1 pixels").arg(pixels)));
            }
        }
    }

    void closeIconsAreDrawnForTheirSize_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("ratio");
        for (int ratio : {1, 2})
            for (int step : tk::kZoomSteps)
                QTest::addRow("%d %%, pixel ratio %d", step, ratio) << step << ratio;
    }

    void closeIconsAreDrawnForTheirSize()
    {
        QFETCH(int, percent);
        QFETCH(int, ratio);
        tk::SetZoom(percent);
        const QSize target = QSize(16, 16) * percent / 100;
        for (QPushButton* close : {Hinweise->BitBtn1, AboutBox->BitBtnSchliessen}) {
            // The icon the desktop's theme offers here (on the offscreen
            // platform and on a bare X screen: none, so the style's, which
            // has pictures of 16, 32 and 128 pixels).
            const QIcon theme = QIcon::fromTheme(QStringLiteral("window-close"),
                                                 close->style()->standardIcon(QStyle::SP_DialogCloseButton));
            QVERIFY(!theme.isNull());
            QCOMPARE(close->iconSize(), target);
            const QPixmap shown = close->icon().pixmap(close->iconSize(), ratio);
            const QPixmap drawn = theme.pixmap(target, ratio);
            QCOMPARE(shown.deviceIndependentSize(), QSizeF(target));
            // As many pixels as the size needs, where the theme has them.
            int largest = 0;
            for (const QSize& size : theme.availableSizes())
                largest = std::max(largest, size.width());
            if (largest == 0) // scalable: any size
                largest = target.width() * ratio;
            QCOMPARE(shown.width(), std::min(target.width() * ratio, largest));
            // Not the 16-pixel picture enlarged, neither pixel for pixel nor
            // smoothly, wherever the theme has more to show.
            if (drawn.width() > 16) {
                const QImage small = theme.pixmap(QSize(16, 16), 1.0).toImage();
                for (Qt::TransformationMode how : {Qt::FastTransformation, Qt::SmoothTransformation})
                    QVERIFY2(Argb(shown) != small.scaled(shown.size(), Qt::IgnoreAspectRatio, how)
                                                .convertToFormat(QImage::Format_ARGB32),
                             how == Qt::FastTransformation ? "16 pixels enlarged pixel for pixel"
                                                           : "16 pixels enlarged smoothly");
            }
            // The theme's own picture at that size.
            QCOMPARE(Argb(shown), Argb(drawn));
        }
    }
};

UI_TEST_MAIN(GlyphTest)
#include "GlyphTest.moc"
