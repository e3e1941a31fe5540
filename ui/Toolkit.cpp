#include "Toolkit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionFrame>
#include <QDesktopServices>
#include <QStyle>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace tk {

namespace {

DialogResponder* g_responder = nullptr;

QString g_fontFamily = QStringLiteral("Liberation Sans");

// Places a dialog in the middle of the screen it will appear on.
void CenterOnScreen(QWidget* w)
{
    w->adjustSize();
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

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

// ---------------------------------------------------------------- TCanvas

TCanvas::TCanvas(QWidget* owner, QSize size, QColor fill) : owner_(owner)
{
    // The bitmap has as many pixels as the screen shows, so drawings stay
    // sharp at a device pixel ratio of 2.
    const qreal dpr = owner ? owner->devicePixelRatioF() : 1.0;
    image_ = QImage(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(dpr);
    image_.fill(fill);
}

void TCanvas::FillRect(const QRect& rect)
{
    QPainter painter(&image_);
    painter.fillRect(rect, Brush.Color);
    painter.end();
    owner_->update();
}

void TCanvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    QPainter painter(&image_);
    painter.setPen(QPen(Pen.Color, Pen.Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(penPos_, QPoint(x, y));
    painter.end();
    penPos_ = QPoint(x, y);
    owner_->update();
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    const QFont font = PointFont(Font.Name, Font.Size, Font.Bold);
    const QFontMetrics metrics(font);
    QPainter painter(&image_);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Brush.Color);
    painter.setFont(font);
    painter.setPen(Font.Color);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    painter.end();
    owner_->update();
}

QColor TCanvas::Pixel(int x, int y) const
{
    const qreal dpr = image_.devicePixelRatio();
    return image_.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
}

// ---------------------------------------------------------------- TImage

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

TCanvas* TImage::Canvas()
{
    if (!canvas_) {
        // The bitmap starts as the background the image showed so far; from
        // then on the image paints every pixel itself, and nothing behind it
        // needs repainting when it changes.
        canvas_ = std::make_unique<TCanvas>(this, size(), palette().color(QPalette::Window));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return canvas_.get();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (!canvas_)
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), canvas_->Bitmap());
}

// ---------------------------------------------------------------- TDrawGrid

TDrawGrid::TDrawGrid(QWidget* parent, int colCount, int rowCount, int colWidth, int rowHeight, int gridLineWidth)
    : QFrame(parent), cols_(colCount), rows_(rowCount), colWidth_(colWidth), rowHeight_(rowHeight),
      lineWidth_(gridLineWidth)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::NoFocus);
    const QSize cells(cols_ * (colWidth_ + lineWidth_), rows_ * (rowHeight_ + lineWidth_));
    canvas_ = std::make_unique<TCanvas>(this, cells, clWindow);
    // Grid lines right of and below every cell; the cells stay white until
    // something is painted on them.
    canvas_->Brush.Color = clGray;
    for (int c = 0; c < cols_; ++c)
        canvas_->FillRect(QRect(c * (colWidth_ + lineWidth_) + colWidth_, 0, lineWidth_, cells.height()));
    for (int r = 0; r < rows_; ++r)
        canvas_->FillRect(QRect(0, r * (rowHeight_ + lineWidth_) + rowHeight_, cells.width(), lineWidth_));
    canvas_->Brush.Color = clWhite;
}

QRect TDrawGrid::CellRect(int col, int row) const
{
    return QRect(col * (colWidth_ + lineWidth_), row * (rowHeight_ + lineWidth_), colWidth_, rowHeight_);
}

void TDrawGrid::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inner = contentsRect();
    painter.fillRect(inner, clWindow);
    painter.drawImage(inner.topLeft(), canvas_->Bitmap());
}

// ---------------------------------------------------------------- TStringGrid

class StringGridModel : public QAbstractTableModel {
public:
    StringGridModel(QObject* parent, int cols, int rows)
        : QAbstractTableModel(parent), cols_(cols), rows_(rows), cells_(cols * rows)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return Cell(index.column(), index.row());
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }
    const QString& Cell(int col, int row) const { return cells_[row * cols_ + col]; }
    void SetCell(int col, int row, const QString& text)
    {
        QString& cell = cells_[row * cols_ + col];
        if (cell == text)
            return;
        cell = text;
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }

private:
    int cols_, rows_;
    QList<QString> cells_;
};

namespace {

// Paints a cell as a classic string grid does: the fixed first column in the
// button-face colour, the others white, the text in the middle.
class StringGridDelegate : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->fillRect(option.rect, index.column() == 0 ? clBtnFace : clWindow);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return option.rect.size();
    }
};

} // namespace

TStringGrid::TStringGrid(QWidget* parent, int colCount, int rowCount, int colWidth, int rowHeight, int gridLineWidth)
    : QTableView(parent), model_(new StringGridModel(this, colCount, rowCount)), rowHeight_(rowHeight),
      lineWidth_(gridLineWidth)
{
    setModel(model_);
    setItemDelegate(new StringGridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A section holds its cell and the grid line after it.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(colWidth + gridLineWidth);
    verticalHeader()->setDefaultSectionSize(rowHeight + gridLineWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setShowGrid(true);
    setWordWrap(false);
}

QString TStringGrid::Cell(int col, int row) const
{
    return model_->Cell(col, row);
}

void TStringGrid::SetCell(int col, int row, const QString& text)
{
    model_->SetCell(col, row, text);
}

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

// ---------------------------------------------------------------- TForm

namespace {

// A form is a window to screen readers (a frame, whose title they read out
// when it comes to the front), not the anonymous pane a plain top-level
// widget would be.
QAccessibleInterface* FormAccessibleFactory(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

} // namespace

TForm::TForm(Position position, QPoint designedPos) : QWidget(nullptr), position_(position), designedPos_(designedPos)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(FormAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, clBtnFace);
    pal.setColor(QPalette::Button, clBtnFace);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(PixelFont(11));
}

void TForm::SetVisible(bool visible)
{
    if (visible == isVisible())
        return;
    if (!visible) {
        setVisible(false);
        return;
    }
    // Raised while still hidden, the window appears in front at once instead
    // of behind the others and then jumping forward. (A window not shown yet
    // or closed has no native window to raise; made anew, it appears on top.)
    // Raised after showing, it would also make platforms that cannot raise a
    // window, like the offscreen one of the tests, warn at every show.
    raise();
    setVisible(true);
    // Most window managers activate a window as it appears, but not all do
    // (focus-stealing prevention, or no window manager at all), and the help
    // window hides only when it loses the focus it was given: left inactive,
    // it would stay open over the main window.
    activateWindow();
}

void TForm::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        if (OnFirstShow)
            OnFirstShow();
        if (position_ == Position::Designed) {
            move(designedPos_);
        } else {
            QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
            if (s)
                move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        }
    }
    QWidget::showEvent(event);
}

void TForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
        // Qt makes the new window active before it tells the old one; no
        // active window at all means the person switched to another program.
        QWidget* now = QApplication::activeWindow();
        if (now && now != this && OnDeactivate)
            OnDeactivate();
    }
    QWidget::changeEvent(event);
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

// ---------------------------------------------------------------- hand-over

namespace {
UrlOpener g_urlOpener;
}

void SetUrlOpener(UrlOpener opener)
{
    g_urlOpener = std::move(opener);
}

void OpenTarget(const QString& target)
{
    const QUrl url(target, QUrl::TolerantMode);
    if (g_urlOpener) {
        g_urlOpener(target, url);
        return;
    }
    // Nothing is shown when no browser or mail program takes the address.
    QDesktopServices::openUrl(url);
}

// ---------------------------------------------------------------- dialogs

void SetDialogResponder(DialogResponder* responder)
{
    g_responder = responder;
}

QString MessageTitle(TMsgDlgType type)
{
    return type == TMsgDlgType::Error ? QStringLiteral("Fehler") : QStringLiteral("Informationen");
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    if (g_responder && g_responder->InputQuery)
        return g_responder->InputQuery(caption, prompt, value);
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(value);
    dialog.setFont(PixelFont(11));
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setAccessibleName(prompt);
    CenterOnScreen(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

void MessageDlg(const QString& text, TMsgDlgType type)
{
    if (g_responder && g_responder->MessageDlg) {
        g_responder->MessageDlg(MessageTitle(type), text);
        return;
    }
    QMessageBox box(type == TMsgDlgType::Error ? QMessageBox::Critical : QMessageBox::Information,
                    MessageTitle(type), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setFont(PixelFont(11));
    CenterOnScreen(&box);
    box.exec();
}

} // namespace tk
