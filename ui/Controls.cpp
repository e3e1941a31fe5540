#include "Controls.h"

#include <QIcon>
#include <QPixmap>
#include <QStyle>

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
    const int side = glyph.height();
    QIcon icon;
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled};
    for (int n = 0; n < 2; ++n) {
        const QImage picture = glyph.copy(n * side, 0, side, side);
        icon.addPixmap(QPixmap::fromImage(picture), modes[n]);
        // Doubled pixel for pixel, so the picture stays crisp on dense screens.
        QPixmap doubled = QPixmap::fromImage(picture.scaled(2 * side, 2 * side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        doubled.setDevicePixelRatio(2.0);
        icon.addPixmap(doubled, modes[n]);
    }
    setIcon(icon);
    setIconSize(QSize(side, side));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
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
