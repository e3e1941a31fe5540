#include "Appearance.h"

#include <QFontDatabase>
#include <QImageReader>

#include <cmath>

namespace tk {

namespace {

QString g_fontFamily = QStringLiteral("Liberation Sans");

} // namespace

QImage LoadPicture(const QString& resourcePath)
{
    const QByteArray format = resourcePath.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? "png" : "bmp";
    QImageReader reader(resourcePath, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

void LoadShippedFonts()
{
    // A desktop that has the family already (Debian's fonts-liberation2) has
    // the same font: registering our copy too would only cost start-up time.
    if (QFontDatabase::families().contains(g_fontFamily))
        return;
    for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id >= 0) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                g_fontFamily = families.front();
        }
    }
}

QFont PixelFont(int pixelHeight, bool bold)
{
    QFont font(g_fontFamily);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

QFont PointFont(const QString& name, int points, bool bold)
{
    // Every family the windows name maps to the shipped one; sizes in points
    // are taken at 96 dots per inch, as the windows were designed.
    Q_UNUSED(name);
    return PixelFont(static_cast<int>(std::lround(points * 96.0 / 72.0)), bold);
}

} // namespace tk
