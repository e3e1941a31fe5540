#include "Controls.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyle>

#include <cmath>
#include <utility>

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

QIcon ZoomedIcon(const QImage& normal, const QImage& disabled)
{
    const double zoom = ZoomFactor();
    QIcon icon;
    const std::pair<const QImage*, QIcon::Mode> pictures[] = {{&normal, QIcon::Normal}, {&disabled, QIcon::Disabled}};
    for (const auto& [picture, mode] : pictures) {
        if (picture->isNull())
            continue;
        for (double density : {1.0, 2.0}) {
            const double scale = zoom * density;
            const int width = int(std::lround(picture->width() * scale));
            const int height = int(std::lround(picture->height() * scale));
            const bool whole = std::abs(scale - std::round(scale)) < 1e-9;
            QPixmap pixmap = QPixmap::fromImage(
                scale == 1.0 ? *picture
                             : picture->scaled(width, height, Qt::IgnoreAspectRatio,
                                               whole ? Qt::FastTransformation : Qt::SmoothTransformation));
            pixmap.setDevicePixelRatio(density);
            icon.addPixmap(pixmap, mode);
        }
    }
    return icon;
}

void TSpeedButton::ZoomChanged()
{
    if (glyph_.isNull())
        return;
    const int side = glyph_.height();
    setIcon(ZoomedIcon(glyph_.copy(0, 0, side, side), glyph_.copy(side, 0, side, side)));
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

namespace {

// The close button keeps the 16 x 16 picture of its glyph and shows it at
// every zoom as the speed buttons show theirs.
class CloseButton : public QPushButton, public Zoomable {
public:
    using QPushButton::QPushButton;
    QImage glyph;
    void ZoomChanged() override
    {
        if (glyph.isNull())
            return;
        setIcon(ZoomedIcon(glyph));
        setIconSize(Scaled(QSize(16, 16)));
    }
};

} // namespace

QPushButton* MakeCloseButton(QWidget* parent, const QString& objectName, const QRect& geometry)
{
    auto* button = Named(new CloseButton(QCoreApplication::translate("tk", "&Schließen"), parent), objectName,
                         QCoreApplication::translate("tk", "Schließen"));
    button->setGeometry(geometry);
    return button;
}

void SetCloseIcon(QPushButton* button)
{
    const QIcon theme = QIcon::fromTheme(QStringLiteral("window-close"),
                                         button->style()->standardIcon(QStyle::SP_DialogCloseButton));
    if (auto* close = dynamic_cast<CloseButton*>(button)) {
        close->glyph = theme.pixmap(QSize(16, 16), 1.0).toImage();
        close->ZoomChanged();
    } else {
        button->setIcon(theme);
    }
}

} // namespace tk
