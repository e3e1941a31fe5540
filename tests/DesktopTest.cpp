// The windows on a desktop with a window manager, which frames them: at every
// zoom, started zoomed and stepped up, down and back to 100 %, each frame with
// its title bar lies in the screen's available area and the window is filled
// to its edges; the help window and the about box keep their close buttons in
// view where they are larger than the screen. Runs under openbox on a virtual
// screen of a laptop's and of a projector's size (scripts/with-xvfb --wm).
#include "UiTestSupport.h"
#include "Hilfe.h"
#include "UnitAbout.h"

#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

namespace {

QRect Area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect Frame(QWidget* w)
{
    return w->geometry().marginsAdded(w->windowHandle()->frameMargins());
}

// Pure black pixels along the bottom edge of the window's inside: what the
// screen shows where a window is larger than what the program paints.
int BlackAtTheBottom(QWidget* w)
{
    const QRect inside = w->geometry();
    const QImage rows = QGuiApplication::primaryScreen()
                            ->grabWindow(0, inside.left(), inside.bottom() - 2, inside.width(), 3)
                            .toImage();
    int black = 0;
    for (int y = 0; y < rows.height(); ++y)
        for (int x = 0; x < rows.width(); ++x)
            black += (rows.pixel(x, y) & 0xffffff) == 0;
    return black;
}

// The frame in the available area, title bar and all, the window at the
// designed size times the zoom as far as the screen leaves room, and painted
// to its edges.
bool FitsAndIsFilled(tk::TForm* w, QString& why)
{
    const QMargins frame = w->windowHandle()->frameMargins();
    if (frame.isNull()) {
        why = "no frame yet";
        return false;
    }
    if (!Area().contains(Frame(w))) {
        why = QStringLiteral("frame %1,%2 %3x%4 outside the area %5x%6")
                  .arg(Frame(w).x()).arg(Frame(w).y()).arg(Frame(w).width()).arg(Frame(w).height())
                  .arg(Area().width()).arg(Area().height());
        return false;
    }
    const QSize room = Area().size().shrunkBy(frame);
    const QSize designed = tk::Scaled(w->DesignedClientSize());
    QSize want = designed.boundedTo(room);
    // Too low but not too wide, the window is wider by its scroll bar, as
    // far as the screen allows.
    // (The help window takes the room there is instead of scrolling.)
    if (w != Hinweise && designed.height() > room.height() && designed.width() <= room.width())
        want.setWidth(std::min(room.width(), designed.width() + w->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    if (w->size() != want) {
        why = QStringLiteral("size %1x%2, not %3x%4").arg(w->width()).arg(w->height()).arg(want.width()).arg(want.height());
        return false;
    }
    if (const int black = BlackAtTheBottom(w); black > w->width() / 20) {
        why = QStringLiteral("%1 black pixels along the bottom").arg(black);
        return false;
    }
    return true;
}

#define VERIFY_FITS(w, when)                                                                        \
    do {                                                                                            \
        QString why;                                                                                \
        QTRY_VERIFY2_WITH_TIMEOUT(FitsAndIsFilled(w, why), qPrintable(QStringLiteral(when) + ": " + why), 5000); \
    } while (false)

// Real input through the X server, as a person's: a window manager
// activates the windows a program opens in answer to it, where it may refuse
// a window opened in answer to an event the program made up.
void RealKey(const char* keys)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)});
}

void RealClick(QWidget* w)
{
    const QPoint at = w->mapToGlobal(w->rect().center());
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                  QString::number(at.y()), QStringLiteral("click"),
                                                  QStringLiteral("1")});
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitialiseTestApplication();
        if (qEnvironmentVariableIsEmpty("XVFB_WM"))
            QSKIP("needs a window manager: run under scripts/with-xvfb --wm");
    }

    void cleanup()
    {
        DestroyForms();
        tk::SetZoom(100);
    }

    void mainWindowFitsAtEveryStep_data()
    {
        QTest::addColumn<int>("start");
        for (int step : tk::kZoomSteps)
            QTest::addRow("started at %d %%", step) << step;
    }

    void mainWindowFitsAtEveryStep()
    {
        QFETCH(int, start);
        // As the program starts with --zoom.
        RandomState = RandomStartState;
        CreateForms();
        tk::SetZoom(start);
        FormMain->show();
        VERIFY_FITS(FormMain, "started");
        KeyIntoWindow(FormMain, Qt::Key_Plus, Qt::ControlModifier);
        VERIFY_FITS(FormMain, "a step up");
        KeyIntoWindow(FormMain, Qt::Key_Minus, Qt::ControlModifier);
        KeyIntoWindow(FormMain, Qt::Key_Minus, Qt::ControlModifier);
        VERIFY_FITS(FormMain, "two steps down");
        KeyIntoWindow(FormMain, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(tk::ZoomPercent(), 100);
        VERIFY_FITS(FormMain, "back at 100 %");
    }

    // A window the person moved so that it hangs off the screen, over any
    // edge, is brought back onto the screen, title bar and all, at the next
    // zoom step.
    void windowHangingOffTheScreenComesBackAtTheNextStep_data()
    {
        QTest::addColumn<QString>("edge");
        for (const char* edge : {"left", "right", "bottom"})
            QTest::newRow(edge) << QString::fromLatin1(edge);
    }

    void windowHangingOffTheScreenComesBackAtTheNextStep()
    {
        QFETCH(QString, edge);
        RandomState = RandomStartState;
        CreateForms();
        FormMain->show();
        QVERIFY(WaitUntilActive(FormMain));
        VERIFY_FITS(FormMain, "started");
        // Moved by the window manager, as a drag of the title bar does: a
        // third of the window over the edge.
        const QRect area = Area();
        QPoint to = Frame(FormMain).topLeft();
        if (edge == QLatin1String("left"))
            to.setX(area.left() - Frame(FormMain).width() / 3);
        else if (edge == QLatin1String("right"))
            to.setX(area.right() - Frame(FormMain).width() * 2 / 3);
        else
            to.setY(area.bottom() - Frame(FormMain).height() * 2 / 3);
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowmove"), QStringLiteral("--"), QString::number(FormMain->winId()),
                           QString::number(to.x()), QString::number(to.y())});
        const auto hangsOff = [&] {
            const QRect frame = Frame(FormMain);
            return edge == QLatin1String("left")    ? frame.left() < area.left()
                   : edge == QLatin1String("right") ? frame.right() > area.right()
                                                    : frame.bottom() > area.bottom();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(hangsOff(), qPrintable(QStringLiteral("not moved over the edge: at %1,%2")
                                                              .arg(Frame(FormMain).x()).arg(Frame(FormMain).y())),
                                  5000);
        QVERIFY(WaitUntilActive(FormMain));
        KeyIntoWindow(FormMain, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(tk::ZoomPercent(), 125);
        VERIFY_FITS(FormMain, "a step up");
    }

    // Maximised, or full screen by F11, the window takes the largest zoom
    // step at which the whole rotor page is in view without a scroll bar,
    // larger than at 100 %. Restored, it has the zoom from before again,
    // unless the person zoomed while it was maximised.
    void maximisedTheContentFillsTheScreen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("personZooms");
        QTest::newRow("maximised from 100 %") << "maximise" << 100 << false;
        QTest::newRow("maximised from 125 %") << "maximise" << 125 << false;
        QTest::newRow("F11 from 100 %") << "F11" << 100 << false;
        QTest::newRow("maximised, then a step down") << "maximise" << 100 << true;
        QTest::newRow("F11, then a step down") << "F11" << 100 << true;
    }

    void maximisedTheContentFillsTheScreen()
    {
        QFETCH(QString, how);
        QFETCH(int, start);
        QFETCH(bool, personZooms);
        RandomState = RandomStartState;
        CreateForms();
        tk::SetZoom(start);
        FormMain->show();
        QVERIFY(WaitUntilActive(FormMain));
        VERIFY_FITS(FormMain, "before");
        auto* scroller = FormMain->findChild<QScrollArea*>();
        QVERIFY(scroller);
        const QSize pageBefore = FormMain->TabSheetEnigma->size();

        if (how == "F11")
            RealKey("F11");
        else
            FormMain->showMaximized();
        const auto filled = [] {
            return (FormMain->isMaximized() || FormMain->isFullScreen()) &&
                   FormMain->size().width() >= Area().width() * 9 / 10 &&
                   tk::ZoomPercent() == FormMain->ZoomThatFills(FormMain->size());
        };
        QTRY_VERIFY_WITH_TIMEOUT(filled(), 5000);
        QTest::qWait(200);
        QVERIFY(filled());
        const int fill = tk::ZoomPercent();
        qInfo("%s on %dx%d: %d %%", qPrintable(how), Area().width(), Area().height(), fill);
        QVERIFY(fill > 100);
        // The next step up would not fit.
        if (fill < tk::kZoomMax)
            QVERIFY(FormMain->ZoomThatFills(FormMain->size()) == fill);
        QTRY_VERIFY(!scroller->horizontalScrollBar()->isVisible() && !scroller->verticalScrollBar()->isVisible());
        QWidget* page = FormMain->TabSheetEnigma;
        QTRY_COMPARE(page->visibleRegion().boundingRect(), page->rect());
        QVERIFY(page->width() > pageBefore.width() * 100 / start);

        int kept = start;
        if (personZooms) {
            KeyIntoWindow(FormMain, Qt::Key_Minus, Qt::ControlModifier);
            kept = tk::ZoomPercent();
            QVERIFY(kept < fill);
        }
        if (how == "F11")
            RealKey("F11");
        else
            FormMain->showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(!FormMain->isMaximized() && !FormMain->isFullScreen(), 5000);
        QTRY_COMPARE(tk::ZoomPercent(), kept);
        VERIFY_FITS(FormMain, "restored");
    }

    // Where the help window at its designed size does not fit, it takes the
    // room there is, with its close button in view and one scroll bar, that
    // of its text; the about box scrolls with its close button in view.
    void secondaryWindowsKeepTheirCloseButtonsInView_data()
    {
        QTest::addColumn<int>("zoom");
        for (int step : tk::kZoomSteps)
            QTest::addRow("%d %%", step) << step;
    }

    void secondaryWindowsKeepTheirCloseButtonsInView()
    {
        QFETCH(int, zoom);
        RandomState = RandomStartState;
        CreateForms();
        tk::SetZoom(zoom);
        FormMain->show();
        QVERIFY(WaitUntilActive(FormMain));
        RealKey("F1");
        QVERIFY(WaitUntilActive(Hinweise));
        VERIFY_FITS(Hinweise, "help window");
        QPushButton* close = Hinweise->BitBtn1;
        QTRY_COMPARE(close->visibleRegion().boundingRect(), close->rect());
        const bool fits = tk::Scaled(Hinweise->DesignedClientSize()).width() <=
                          Area().width() - Hinweise->windowHandle()->frameMargins().left() -
                              Hinweise->windowHandle()->frameMargins().right();
        if (fits && Hinweise->FitsScreen())
            QCOMPARE(Hinweise->MemoHilfe->geometry(), tk::Scaled(QRect(8, 40, 433, 281)));
        QCOMPARE(Hinweise->MemoHilfe->horizontalScrollBar()->maximum(), 0);

        RealKey("Escape");
        QTRY_VERIFY(!Hinweise->isVisible());
        QVERIFY(WaitUntilActive(FormMain));
        RealClick(FormMain->SpeedButtonInfo);
        QVERIFY(WaitUntilActive(AboutBox));
        VERIFY_FITS(AboutBox, "about box");
        close = AboutBox->BitBtnSchliessen;
        QTRY_COMPARE(close->visibleRegion().boundingRect(), close->rect());
        QCOMPARE(QApplication::focusWidget(), close);
    }
};

UI_TEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
