#include "Controls.h"

#include <QIcon>
#include <QPixmap>
#include <QStyle>

#include <cmath>

namespace tk {

// ---------------------------------------------------------------- TSpeedButton

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TSpeedButton::SetGlyph(const QString& resourcePath)
{
    QImage glyph = LoadPicture(resourcePath).convertToFormat(QImage::Format_ARGB32);
    if (glyph.isNull())
        return;
    // The bottom-left pixel's colour is the background, drawn transparent.
    const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (glyph.pixel(x, y) == transparent)
                glyph.setPixel(x, y, qRgba(0, 0, 0, 0));
    glyph_ = glyph;
    ZoomChanged();
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TSpeedButton::ZoomChanged()
{
    if (glyph_.isNull())
        return;
    const int side = glyph_.height();
    const double zoom = ZoomFactor();
    QIcon icon;
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled};
    for (int n = 0; n < 2; ++n) {
        const QImage picture = glyph_.copy(n * side, 0, side, side);
        // One picture for an ordinary screen and one for a screen of twice
        // the density; each doubled pixel for pixel where its scale is a
        // whole number, so the picture stays crisp, and smooth in between.
        for (double density : {1.0, 2.0}) {
            const double scale = zoom * density;
            const int pixels = int(std::lround(side * scale));
            const bool whole = std::abs(scale - std::round(scale)) < 1e-9;
            QPixmap pixmap = QPixmap::fromImage(
                scale == 1.0 ? picture
                             : picture.scaled(pixels, pixels, Qt::IgnoreAspectRatio,
                                              whole ? Qt::FastTransformation : Qt::SmoothTransformation));
            pixmap.setDevicePixelRatio(density);
            icon.addPixmap(pixmap, modes[n]);
        }
    }
    setIcon(icon);
    setIconSize(Scaled(QSize(side, side)));
}

void TSpeedButton::SetHint(const QString& hint)
{
    setToolTip(hint);
    setAccessibleName(hint);
}

// ---------------------------------------------------------------- controls

QLineEdit* MakeEdit(QWidget* parent, const QRect& geometry, bool readOnly)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setReadOnly(readOnly);
    // No tab stops: a field takes the focus only when clicked.
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

QLabel* MakeLabel(QWidget* parent, int x, int y, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QPushButton* MakeCloseButton(QWidget* parent, const QString& objectName, const QRect& geometry)
{
    auto* button = Named(new QPushButton(QStringLiteral("&Schließen"), parent), objectName, QStringLiteral("Schließen"));
    button->setGeometry(geometry);
    return button;
}

void SetCloseIcon(QPushButton* button)
{
    button->setIcon(QIcon::fromTheme(QStringLiteral("window-close"),
                                     button->style()->standardIcon(QStyle::SP_DialogCloseButton)));
}

} // namespace tk
