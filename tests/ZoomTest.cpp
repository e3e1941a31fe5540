// The zoom from 100 % to 300 %: its keys and steps, every control scaled and
// nothing cut off at any step, drawings that survive a change, the windows
// on the screen, and the command-line option.
//
// Run on the offscreen platform with a screen given by a configuration file
// (tests/offscreen-*.json): a large one, on which every step fits, and a
// laptop's 1366 x 768, on which the larger steps must scroll.
#include "UiTestSupport.h"
#include "Hilfe.h"
#include "UnitAbout.h"

#include <QCheckBox>
#include <QCommonStyle>
#include <QFontDatabase>
#include <QInputDialog>
#include <QDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

namespace {

QList<int> Steps()
{
    return QList<int>(tk::kZoomSteps.begin(), tk::kZoomSteps.end());
}

// What each step makes of the designed figures, worked out by hand: a length
// times the step, rounded to the nearest pixel (a half up); a control's place
// from its scaled edges, so that its size is the difference of two rounded
// edges; a font's pixels rounded down.
struct StepFigures {
    int percent;
    QSize main;     // the main window's client, 739 x 538
    QSize help;     // the help window's, 528 x 336
    QSize about;    // the about box's, 503 x 432
    QRect page;     // the tab control, edges 24, 32 and 713, 513
    QSize button;   // the help's close button, edges 448, 48 and 523, 73
    int glyph;      // a button's glyph, 16
    int font;       // the font, 11 px
    int row;        // a rotor table's row, 16
    int column;     // and its first column, 24
    int margin;     // 20
};

constexpr StepFigures kStepFigures[] = {
    {100, {739, 538}, {528, 336}, {503, 432}, {24, 32, 689, 481}, {75, 25}, 16, 11, 16, 24, 20},
    {125, {924, 673}, {660, 420}, {629, 540}, {30, 40, 861, 601}, {94, 31}, 20, 13, 20, 30, 25},
    {150, {1109, 807}, {792, 504}, {755, 648}, {36, 48, 1034, 722}, {113, 38}, 24, 16, 24, 36, 30},
    {175, {1293, 942}, {924, 588}, {880, 756}, {42, 56, 1206, 842}, {131, 44}, 28, 19, 28, 42, 35},
    {200, {1478, 1076}, {1056, 672}, {1006, 864}, {48, 64, 1378, 962}, {150, 50}, 32, 22, 32, 48, 40},
    {250, {1848, 1345}, {1320, 840}, {1258, 1080}, {60, 80, 1723, 1203}, {188, 63}, 40, 27, 40, 60, 50},
    {300, {2217, 1614}, {1584, 1008}, {1509, 1296}, {72, 96, 2067, 1443}, {225, 75}, 48, 33, 48, 72, 60},
};

const StepFigures& FiguresAt(int percent)
{
    for (const StepFigures& f : kStepFigures)
        if (f.percent == percent)
            return f;
    qFatal("no figures for %d %%", percent);
}

// Room for the main window at 300 %, with its frame.
bool ScreenHoldsEveryStep()
{
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    return area.width() >= 739 * 3 + 20 && area.height() >= 538 * 3 + 40;
}

void SendWheel(QWidget* to, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(to->width() / 2.0, to->height() / 2.0);
    QWheelEvent wheel(at, to->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(to, &wheel);
}

// Every named control lies within its parent, and no one-line label is
// narrower than its text.
QStringList CutOff(QWidget* root)
{
    QStringList cut;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(root))
            continue;
        QWidget* parent = w->parentWidget();
        if (parent && !qobject_cast<QStackedWidget*>(parent) && !parent->rect().contains(w->geometry()))
            cut << w->objectName() + " outside " + parent->objectName();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap() && label->pixmap().isNull())
            if (label->width() < label->sizeHint().width() || label->height() < label->sizeHint().height())
                cut << w->objectName() + " narrower than its text";
    }
    return cut;
}

// The dark pixels a person sees of a widget inside a rectangle (widget
// pixels).
int DarkPixels(QWidget* w, const QRect& area)
{
    const QImage image = w->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(int(x * dpr), int(y * dpr));
            if (c.red() < 80 && c.green() < 80 && c.blue() < 80)
                ++dark;
        }
    return dark;
}

QColor SeenAt(QWidget* w, QPoint at)
{
    const QImage image = w->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(int(at.x() * dpr), int(at.y() * dpr));
}

// A window of the program's kind with a control of each sort the form lays
// out, at fixed designed figures: named and unnamed, on the client, on a
// plain panel and on a page of a tab control, one with a font of its own,
// and controls that have parts of their own.
class SampleForm : public tk::TForm {
public:
    SampleForm() : tk::TForm(Position::ScreenCenter)
    {
        SetClientSize(QSize(320, 200));
        button = tk::Named(new QPushButton(QStringLiteral("OK"), Client()), QStringLiteral("Button"), QStringLiteral("OK"));
        button->setGeometry(10, 20, 75, 25);
        edit = new QLineEdit(Client());
        edit->setGeometry(100, 20, 81, 21);
        panel = new QFrame(Client());
        panel->setGeometry(10, 60, 121, 81);
        caption = new QLabel(QStringLiteral("Text"), panel);
        caption->setGeometry(4, 6, 73, 21);
        caption->setFont(tk::PixelFont(14));
        tabs = new QTabWidget(Client());
        tabs->setGeometry(140, 60, 171, 121);
        page = new QWidget;
        tabs->addTab(page, QStringLiteral("Seite"));
        check = new QCheckBox(QStringLiteral("Ja"), page);
        check->setGeometry(8, 8, 97, 17);
        text = new QPlainTextEdit(Client());
        text->setGeometry(190, 10, 121, 41);
    }
    QPushButton* button;
    QLineEdit* edit;
    QFrame* panel;
    QLabel* caption;
    QTabWidget* tabs;
    QWidget* page;
    QCheckBox* check;
    QPlainTextEdit* text;
};

// A control's designed place and font height, and what it shows at a zoom.
struct Designed {
    const char* what;
    QWidget* control;
    QRect geometry;
    int fontPixels;
};

QRect ScaledBy(const QRect& r, double z)
{
    const int left = qRound(r.left() * z);
    const int top = qRound(r.top() * z);
    return {left, top, qRound((r.left() + r.width()) * z) - left, qRound((r.top() + r.height()) * z) - top};
}

// The controls that show otherwise than their design times the zoom.
QStringList NotAtZoom(const std::vector<Designed>& controls, int percent)
{
    const double z = percent / 100.0;
    QStringList wrong;
    for (const Designed& d : controls) {
        const QRect want = ScaledBy(d.geometry, z);
        const int font = int(d.fontPixels * z + 1e-9);
        if (d.control->geometry() != want || d.control->font().pixelSize() != font)
            wrong << QStringLiteral("%1 at %2,%3 %4x%5 in %6 px instead of %7,%8 %9x%10 in %11 px")
                         .arg(QString::fromLatin1(d.what))
                         .arg(d.control->x()).arg(d.control->y()).arg(d.control->width()).arg(d.control->height())
                         .arg(d.control->font().pixelSize())
                         .arg(want.x()).arg(want.y()).arg(want.width()).arg(want.height()).arg(font);
    }
    return wrong;
}

// Whether a widget is one of Qt's parts of a control, or lies on one.
bool InQtsParts(const QWidget* w, const QWidget* client)
{
    for (; w && w != client; w = w->parentWidget())
        if (w->objectName().startsWith(QLatin1String("qt_")))
            return true;
    return false;
}

// What the program's windows show of their named controls: place, size,
// font and icon, and the windows' own sizes (and the client's, which a
// hidden window sizes only as it is shown).
QMap<QString, QString> Shown()
{
    QMap<QString, QString> shown;
    for (tk::TForm* form : {static_cast<tk::TForm*>(FormMain), static_cast<tk::TForm*>(Hinweise),
                            static_cast<tk::TForm*>(AboutBox)}) {
        const auto size = [](QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); };
        shown[form->objectName()] = size(form->size());
        if (form->isVisible())
            shown[form->objectName()] += QStringLiteral(", client ") + size(form->Client()->size());
        for (QWidget* w : form->Client()->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || InQtsParts(w, form->Client()))
                continue;
            QString seen = QStringLiteral("%1,%2 %3, font %4").arg(w->x()).arg(w->y()).arg(size(w->size()), w->font().toString());
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                seen += QStringLiteral(", icon ") + size(button->iconSize());
            shown[form->objectName() + '/' + w->objectName()] = seen;
        }
    }
    return shown;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramWindows> windows_;

private slots:
    void initTestCase() { InitialiseTestApplication(); }

    void init()
    {
        tk::SetZoom(100);
        windows_ = std::make_unique<ProgramWindows>();
        FormMain->activateWindow();
        QVERIFY(WaitUntilActive(FormMain));
    }

    void cleanup()
    {
        windows_.reset();
        tk::SetZoom(100);
        UseLanguage(Language::German);
    }

    void keysStepThroughTheSteps()
    {
        QWidget* focus = FormMain->EditLampen;
        focus->setFocus();
        QList<int> seen;
        for (int n = 0; n < 8; ++n) {
            QTest::keyClick(focus, Qt::Key_Plus, Qt::ControlModifier);
            seen << tk::ZoomPercent();
        }
        QCOMPARE(seen, (QList<int>{125, 150, 175, 200, 250, 300, 300, 300}));
        seen.clear();
        for (int n = 0; n < 7; ++n) {
            QTest::keyClick(focus, Qt::Key_Minus, Qt::ControlModifier);
            seen << tk::ZoomPercent();
        }
        QCOMPARE(seen, (QList<int>{250, 200, 175, 150, 125, 100, 100}));

        struct Key {
            const char* what;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int from, to;
        };
        const Key keys[] = {
            {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, 100, 125},
            {"keypad plus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 125, 150},
            {"Ctrl+Shift+= (plus on US keyboards)", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 150, 175},
            {"keypad minus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 175, 150},
            {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 150, 100},
            {"plus without Ctrl", Qt::Key_Plus, Qt::NoModifier, 100, 100},
            {"Alt+Ctrl+plus", Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier, 100, 100},
        };
        for (const Key& k : keys) {
            tk::SetZoom(k.from);
            QTest::keyClick(focus, k.key, k.modifiers);
            QVERIFY2(tk::ZoomPercent() == k.to, k.what);
        }
        // A zoom between the steps goes to the next step.
        tk::SetZoom(160);
        QTest::keyClick(focus, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(tk::ZoomPercent(), 175);
        tk::SetZoom(160);
        QTest::keyClick(focus, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(tk::ZoomPercent(), 150);
        // The keys work on every window of the program.
        tk::SetZoom(100);
        Click(FormMain, "SpeedButtonHelp");
        QVERIFY(WaitUntilActive(Hinweise));
        QTest::keyClick(Hinweise->MemoHilfe, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(tk::ZoomPercent(), 125);
        QCOMPARE(Hinweise->MemoHilfe->font().pixelSize(), 13);
        QCOMPARE(FormMain->EditLampen->font().pixelSize(), 13);
    }

    void ctrlWheelZoomsWhereverTheMouseIs()
    {
        // A read-only text would zoom its own font, the tab bar switch
        // pages: the program's zoom comes first.
        QWidget* places[] = {FormMain->Memo->viewport(), FormMain->PageControl->tabBar(), FormMain->EditTastatur};
        for (QWidget* place : places) {
            tk::SetZoom(100);
            SendWheel(place, 120, Qt::ControlModifier);
            QCOMPARE(tk::ZoomPercent(), 125);
            SendWheel(place, -240, Qt::ControlModifier);
            QCOMPARE(tk::ZoomPercent(), 100);
            QCOMPARE(FormMain->PageControl->currentWidget(), FormMain->TabSheetEnigma);
            QCOMPARE(FormMain->Memo->font().pixelSize(), 11);
        }
        // A touchpad's small steps add up to one notch.
        for (int n = 0; n < 3; ++n)
            SendWheel(FormMain->EditTastatur, 40, Qt::ControlModifier);
        QCOMPARE(tk::ZoomPercent(), 125);
        // Without Ctrl the wheel is the control's own.
        SendWheel(FormMain->PageControl->tabBar(), -120, Qt::NoModifier);
        QCOMPARE(tk::ZoomPercent(), 125);
    }

    void everythingScalesAndNothingIsCutOff_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("english");
        for (bool english : {false, true})
            for (int step : Steps())
                QTest::addRow("%d %% %s", step, english ? "English" : "German") << step << english;
    }

    void everythingScalesAndNothingIsCutOff()
    {
        QFETCH(int, percent);
        QFETCH(bool, english);
        if (!ScreenHoldsEveryStep())
            QSKIP("the screen is too small to hold every step");
        if (english) {
            // The windows are made anew in the other language.
            windows_.reset();
            UseLanguage(Language::English);
            windows_ = std::make_unique<ProgramWindows>();
        }
        Click(FormMain, "SpeedButtonHelp");
        Click(FormMain, "SpeedButtonInfo");
        tk::SetZoom(percent);
        const double z = percent / 100.0;
        const StepFigures& want = FiguresAt(percent);
        // Designed client sizes times the zoom.
        QCOMPARE(FormMain->size(), want.main);
        QCOMPARE(Hinweise->size(), want.help);
        QCOMPARE(AboutBox->size(), want.about);
        // Places, sizes and fonts.
        QCOMPARE(FormMain->PageControl->geometry(), want.page);
        QCOMPARE(FormMain->SpeedButtonNeu->iconSize(), QSize(want.glyph, want.glyph));
        QCOMPARE(Hinweise->BitBtn1->iconSize(), QSize(want.glyph, want.glyph));
        // At whole multiples the glyphs are doubled (tripled) pixel for
        // pixel, as on a dense screen: crisp, not smoothed. (The close
        // buttons' icon is the theme's own, drawn at each size: GlyphTest.)
        if (percent % 100 == 0) {
            const int k = percent / 100;
            for (QAbstractButton* b : {static_cast<QAbstractButton*>(FormMain->SpeedButtonNeu)}) {
                const QImage glyph = b->icon().pixmap(b->iconSize(), 1.0).toImage();
                QCOMPARE(glyph.size(), QSize(16 * k, 16 * k));
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        QCOMPARE(glyph.pixel(x * k + k - 1, y * k + k - 1), glyph.pixel(x * k, y * k));
            }
        }
        QCOMPARE(FormMain->EditTastatur->font().pixelSize(), want.font);
        QCOMPARE(FormMain->StringGridWalze1->rowHeight(0), want.row);
        QCOMPARE(FormMain->StringGridWalze1->columnWidth(0), want.column);
        QVERIFY(FormMain->StringGridWalze1->verticalScrollBar()->maximum() == 0);
        // The style's measures grow too.
        QCOMPARE(Hinweise->MemoHilfe->verticalScrollBar()->width(),
                 qRound(qobject_cast<QProxyStyle*>(QApplication::style())->baseStyle()->pixelMetric(
                            QStyle::PM_ScrollBarExtent) * z));

        for (tk::TForm* form : {static_cast<tk::TForm*>(FormMain), static_cast<tk::TForm*>(Hinweise),
                                static_cast<tk::TForm*>(AboutBox)}) {
            const QStringList cut = CutOff(form);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        }
        QVERIFY(FormMain->LabelKonstellation->geometry().right() < FormMain->EditKonstellation->x());
        // The help text without wrapped lines.
        QPlainTextEdit* help = Hinweise->MemoHilfe;
        for (QTextBlock b = help->document()->firstBlock(); b.isValid(); b = b.next())
            QVERIFY2(b.layout()->lineCount() <= 1, qPrintable(b.text()));
        // The memo's longest explanation without a scroll bar.
        FormMain->PageControl->setCurrentWidget(FormMain->TabSheetPgP);
        RandomState = 215392;
        Click(FormMain, "SpeedButtonSchluessel");
        FormMain->EditNachricht->setText(QStringLiteral("ŒŒŒ"));
        Click(FormMain, "SpeedButtonCodieren");
        QCOMPARE(FormMain->EditCodiert->text().section(' ', 0, 0).size(), 10);
        QVERIFY(!FormMain->Memo->verticalScrollBar()->isVisible());
        QVERIFY(FormMain->Memo->document()->size().height() <= FormMain->Memo->viewport()->height());
        const QStringList cut = CutOff(FormMain);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    // The toolbar's buttons and its separator touch at 100 %: each begins
    // where the one before it ends. They still touch at every step, none
    // overlapping or leaving a gap where the rounding of a fractional
    // edge might, and each edge stays within half a pixel of its designed
    // place times the step.
    void toolbarControlsStillTouch_data()
    {
        QTest::addColumn<int>("percent");
        for (int step : Steps())
            QTest::addRow("%d %%", step) << step;
    }

    void toolbarControlsStillTouch()
    {
        QFETCH(int, percent);
        const struct {
            const char* name;
            QRect designed;
        } controls[] = {
            {"SpeedButtonInfo", QRect(0, 2, 23, 22)},
            {"SplitterMain", QRect(46, 2, 3, 22)},
            {"SpeedButtonHelp", QRect(23, 2, 23, 22)},
            {"SpeedButtonBeenden", QRect(49, 2, 23, 22)},
        };
        for (const auto& c : controls)
            QVERIFY2(Find(FormMain, c.name)->geometry() == c.designed, c.name);
        tk::SetZoom(percent);
        QApplication::processEvents();
        // Left to right: Info, Help, the separator, Quit.
        const QRect info = Find(FormMain, "SpeedButtonInfo")->geometry();
        const QRect help = Find(FormMain, "SpeedButtonHelp")->geometry();
        const QRect separator = Find(FormMain, "SplitterMain")->geometry();
        const QRect quit = Find(FormMain, "SpeedButtonBeenden")->geometry();
        const auto where = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toLatin1();
        };
        const QList<QRect> row = {info, help, separator, quit};
        QCOMPARE(info.left(), 0);
        for (int n = 1; n < row.size(); ++n) {
            QVERIFY2(row[n - 1].left() + row[n - 1].width() == row[n].left(),
                     where(row[n - 1]) + " then " + where(row[n]));
            QCOMPARE(row[n].top(), info.top());
            QCOMPARE(row[n].height(), info.height());
        }
        // The designed edges 0, 23, 46, 49 and 72 across, 2 and 24 down.
        const int across[] = {0, 23, 46, 49, 72};
        const int edges[] = {info.left(), help.left(), separator.left(), quit.left(), quit.left() + quit.width()};
        for (int n = 0; n < 5; ++n)
            QVERIFY2(std::abs(100 * edges[n] - across[n] * percent) <= 50,
                     qPrintable(QStringLiteral("edge %1 at %2").arg(across[n]).arg(edges[n])));
        QVERIFY2(std::abs(100 * info.top() - 2 * percent) <= 50, where(info));
        QVERIFY2(std::abs(100 * (info.top() + info.height()) - 24 * percent) <= 50, where(info));
    }

    // A start with --zoom 200 lays the page out at twice its designed place
    // and size from the first show, as the program's entry does it: the
    // command line read, the windows made, the zoom set, the main window
    // shown.
    void startWithZoom200LaysThePageOutTwiceAsLarge()
    {
        windows_.reset();
        CommandLine read;
        QString error;
        QVERIFY(ReadCommandLine({QStringLiteral("enigma-rivest"), QStringLiteral("--zoom"), QStringLiteral("200")},
                                read, error));
        RandomState = RandomStartState;
        CreateForms();
        const auto destroy = qScopeGuard([] { DestroyForms(); });
        tk::SetZoom(read.zoom);
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
        const struct {
            const char* name;
            QRect at200; // designed place and size, doubled
        } controls[] = {
            {"PageControl", QRect(48, 64, 1378, 962)},         // 24, 32, 689 x 481
            {"SpeedButtonBeenden", QRect(98, 4, 46, 44)},      // 49, 2, 23 x 22
            {"EditTastatur", QRect(32, 128, 578, 42)},         // 16, 64, 289 x 21
            {"PanelTastatur", QRect(32, 224, 578, 210)},       // 16, 112, 289 x 105
            {"SpeedButtonQ", QRect(32, 32, 46, 44)},           // 16, 16, 23 x 22
            {"DrawGridLampen", QRect(32, 512, 578, 130)},      // 16, 256, 289 x 65
            {"EditLampen", QRect(32, 720, 578, 42)},           // 16, 360, 289 x 21
            {"EditLampenKopie", QRect(32, 832, 578, 42)},      // 16, 416, 289 x 21
            {"EditKonstellation", QRect(496, 48, 98, 42)},     // 248, 24, 49 x 21
            {"ImageWalze1", QRect(736, 48, 66, 850)},          // 368, 24, 33 x 425
            {"StringGridWalze1", QRect(624, 48, 114, 852)},    // 312, 24, 57 x 426
            {"EditCodiert", QRect(400, 256, 658, 42)},         // 200, 128, 329 x 21
            {"Memo", QRect(32, 518, 450, 338)},                // 16, 259, 225 x 169
        };
        QStringList wrong;
        for (const auto& c : controls) {
            const QRect seen = Find(FormMain, c.name)->geometry();
            if (seen != c.at200)
                wrong << QStringLiteral("%1 at %2,%3 %4x%5").arg(c.name).arg(seen.x()).arg(seen.y())
                             .arg(seen.width()).arg(seen.height());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
        // Text twice as large, rows twice as high.
        QCOMPARE(FormMain->EditTastatur->font().pixelSize(), 22);
        QCOMPARE(FormMain->StringGridWalze1->rowHeight(0), 32);
        // The client holds the whole page: all of it is in the window or
        // can be scrolled into it.
        QVERIFY(FormMain->Client()->width() >= 1478 && FormMain->Client()->height() >= 1076);
        if (ScreenHoldsEveryStep())
            QCOMPARE(FormMain->size(), QSize(1478, 1076));
    }

    void aFormMadeAtAZoomShowsItFromTheStart()
    {
        tk::SetZoom(200);
        SampleForm form;
        // Shown before the event loop has turned once: the first frame.
        form.show();
        const std::vector<Designed> controls = {
            {"named button on the client", form.button, {10, 20, 75, 25}, 11},
            {"unnamed edit field on the client", form.edit, {100, 20, 81, 21}, 11},
            {"unnamed panel", form.panel, {10, 60, 121, 81}, 11},
            {"label with a font of its own on the panel", form.caption, {4, 6, 73, 21}, 14},
            {"tab control", form.tabs, {140, 60, 171, 121}, 11},
            {"check box on a page of the tab control", form.check, {8, 8, 97, 17}, 11},
            {"text field with parts of its own", form.text, {190, 10, 121, 41}, 11},
        };
        QStringList wrong = NotAtZoom(controls, 200);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
        QCOMPARE(form.size(), QSize(640, 400));
        // Qt's parts of a control are that control's to lay out: the page
        // fills the tab control's stack, the view fills the text field's
        // frame, and the form has no design of its own for them.
        QCOMPARE(form.page->geometry(), form.page->parentWidget()->contentsRect());
        QCOMPARE(form.text->viewport()->geometry().topLeft(), form.text->contentsRect().topLeft());
        for (QWidget* part : {form.page, static_cast<QWidget*>(form.tabs->tabBar()), form.text->viewport()})
            QCOMPARE(form.DesignedGeometry(part), part->geometry());
        QCOMPARE(form.DesignedGeometry(form.check), QRect(8, 8, 97, 17));

        // Back at 100 %: the designed figures exactly.
        tk::SetZoom(100);
        wrong = NotAtZoom(controls, 100);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
        QCOMPARE(form.page->geometry(), form.page->parentWidget()->contentsRect());
    }

    void aControlAddedAtAZoomTakesIt()
    {
        SampleForm form;
        form.show();
        QCoreApplication::processEvents();
        tk::SetZoom(150);
        // One goes, and the form forgets it.
        delete form.edit;
        // Made while the zoom is 150 %, as a window's code makes them: in
        // designed pixels, a font of its own in designed pixels too.
        auto* button = new QPushButton(QStringLiteral("Neu"), form.Client());
        button->setGeometry(200, 150, 61, 25);
        button->setFont(tk::PixelFont(12));
        button->show();
        auto* label = new QLabel(QStringLiteral("Spät"), form.panel);
        label->setGeometry(4, 40, 81, 21);
        label->show();
        auto* edit = new QLineEdit(form.page);
        edit->setGeometry(8, 40, 97, 21);
        edit->show();
        auto* newPage = new QWidget;
        form.tabs->addTab(newPage, QStringLiteral("Neu"));
        auto* check = new QCheckBox(QStringLiteral("Ja"), newPage);
        check->setGeometry(8, 8, 97, 17);
        const std::vector<Designed> controls = {
            {"button on the client, with a font of its own", button, {200, 150, 61, 25}, 12},
            {"label on the panel", label, {4, 40, 81, 21}, 11},
            {"edit field on the tab control's page", edit, {8, 40, 97, 21}, 11},
            {"check box on a page added later", check, {8, 8, 97, 17}, 11},
            {"named button made with the form", form.button, {10, 20, 75, 25}, 11},
        };
        // The form sees them at the next turn of the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(button->geometry(), QRect(300, 225, 92, 38));
        QCOMPARE(button->font().pixelSize(), 18);
        QStringList wrong = NotAtZoom(controls, 150);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));

        tk::SetZoom(100);
        wrong = NotAtZoom(controls, 100);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
        tk::SetZoom(200);
        wrong = NotAtZoom(controls, 200);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    void windowsMadeAtAZoomLookAsIfZoomedAfterwards_data()
    {
        QTest::addColumn<int>("percent");
        for (int step : {125, 200, 300})
            QTest::addRow("%d %%", step) << step;
    }

    void windowsMadeAtAZoomLookAsIfZoomedAfterwards()
    {
        QFETCH(int, percent);
        // Made at 100 %, then zoomed, as at every start.
        tk::SetZoom(percent);
        QCoreApplication::processEvents();
        const QMap<QString, QString> zoomedAfterwards = Shown();
        // Made at the zoom, as a window built the first time it is needed.
        windows_.reset();
        windows_ = std::make_unique<ProgramWindows>();
        QCoreApplication::processEvents();
        const QMap<QString, QString> madeAtZoom = Shown();
        QStringList differ;
        for (auto it = zoomedAfterwards.begin(); it != zoomedAfterwards.end(); ++it)
            if (madeAtZoom.value(it.key()) != it.value())
                differ << it.key() + ": " + madeAtZoom.value(it.key()) + " instead of " + it.value();
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join("\n")));
        QCOMPARE(madeAtZoom.size(), zoomedAfterwards.size());
        // A few figures as designed, times the zoom.
        const double z = percent / 100.0;
        QCOMPARE(Hinweise->MemoHilfe->font().pixelSize(), int(11 * z + 1e-9));
        QCOMPARE(FormMain->LabelKonstellation->font().pixelSize(), int(11 * z + 1e-9));
        QCOMPARE(FormMain->EditKonstellation->geometry(), ScaledBy(QRect(248, 24, 49, 21), z));
        QVERIFY(FormMain->LabelKonstellation->geometry().right() < FormMain->EditKonstellation->x());
    }

    void drawingsSurviveAZoomChange()
    {
        // HAL from the start position lights P, X and S; the key L enters
        // rotor 1 at its own row, L (tests/reference/model.py).
        TypeOnKeyboard(FormMain, "HAL");
        tk::TTextField* field = FormMain->EditLampen;
        QCOMPARE(field->text(), QStringLiteral("PXS"));
        field->setFocus();
        field->setSelection(2, 1);
        const char lamp = 'S';
        const int rowPitch = 16;
        const int entry = ('L' - 'A') * rowPitch + rowPitch / 2;
        const QImage before = FormMain->ImageReflektor->grab().toImage();
        tk::SetZoom(200);
        QApplication::processEvents();

        // The lit lamp: red, with its letter, at twice the size.
        const int code = lamp;
        const QRect cell = FormMain->DrawGridLampen->CellRect(code <= 'M' ? code - 65 : code - 78, code <= 'M' ? 0 : 1);
        const QPoint inner = FormMain->DrawGridLampen->contentsRect().topLeft();
        const QRect seenCell(inner + cell.topLeft() * 2, cell.size() * 2);
        QCOMPARE(SeenAt(FormMain->DrawGridLampen, seenCell.topLeft() + QPoint(1, 1)), tk::clRed);
        QCOMPARE(SeenAt(FormMain->DrawGridLampen, seenCell.bottomRight() - QPoint(1, 1)), tk::clRed);
        QVERIFY(DarkPixels(FormMain->DrawGridLampen, seenCell) > 40);

        // The signal path: the entry line of rotor 1 at twice its height,
        // two pixels thick at 100 %, four now, and nothing above or below.
        QWidget* image = FormMain->ImageWalze1;
        QCOMPARE(image->size(), QSize(66, 850));
        for (int y : {2 * entry - 2, 2 * entry - 1, 2 * entry, 2 * entry + 1})
            QVERIFY2(DarkPixels(image, QRect(0, y, 10, 1)) == 10, qPrintable(QString::number(y)));
        for (int y : {2 * entry - 4, 2 * entry + 3})
            QVERIFY2(DarkPixels(image, QRect(0, y, 10, 1)) == 0, qPrintable(QString::number(y)));
        QCOMPARE(FormMain->ImageWalze1->Canvas()->Pixel(3, entry), QColor(tk::clBlack));

        // Texts, caret and selection.
        QCOMPARE(FormMain->EditTastatur->text(), QStringLiteral("HAL"));
        QCOMPARE(field->selectedText(), field->text().mid(1, 1));
        QCOMPARE(field->cursorPosition(), 1);

        // And back: the same pixels as before the zoom.
        tk::SetZoom(300);
        tk::SetZoom(100);
        QCOMPARE(FormMain->ImageReflektor->grab().toImage(), before);
        // The canvas keeps only what still shows: a new key's path
        // replaces the old one.
        const std::size_t kept = FormMain->ImageWalze1->Canvas()->KeptOperations();
        TypeOnKeyboard(FormMain, "LO");
        QCOMPARE(FormMain->ImageWalze1->Canvas()->KeptOperations(), kept);
    }

    void dialogsAndMessageBoxesZoomToo()
    {
        RealDialogs real;
        tk::SetZoom(200);
        QList<int> fontPixels;
        QList<int> okHeights;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            fontPixels << modal->font().pixelSize();
            for (auto* b : modal->findChildren<QPushButton*>())
                if (b->text().remove('&') == QStringLiteral("OK"))
                    okHeights << b->sizeHint().height();
            if (auto* input = qobject_cast<QInputDialog*>(modal))
                input->reject();
            else if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->accept();
        });
        driver.start(10);
        QString value = QStringLiteral("ABC");
        tk::InputQuery(QStringLiteral("Walzenkonstellation festlegen"), QStringLiteral("Anfangskonstellation"), value);
        tk::MessageDlg(QStringLiteral("Es wurde noch kein Schlüssel erzeugt"), tk::TMsgDlgType::Information);
        driver.stop();
        QCOMPARE(fontPixels, (QList<int>{22, 22}));
        // Their buttons grew with the text.
        QCOMPARE(okHeights.size(), 2);
        QPushButton plain(QStringLiteral("OK"));
        plain.setFont(tk::PixelFont(11));
        for (int height : okHeights)
            QVERIFY2(height >= plain.sizeHint().height() + 10, qPrintable(QString("%1 vs %2").arg(height).arg(plain.sizeHint().height())));
    }

    // A modal dialog holds back the keys of the windows behind it; the zoom's
    // keys still work in it.
    void zoomKeysWorkInTheDialogs()
    {
        RealDialogs real;
        QList<int> zooms;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || QApplication::activeWindow() != modal)
                return;
            KeyIntoWindow(modal, Qt::Key_Plus, Qt::ControlModifier);
            zooms << tk::ZoomPercent();
            if (auto* input = qobject_cast<QInputDialog*>(modal))
                input->reject();
            else if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->accept();
        });
        driver.start(10);
        QString value = QStringLiteral("ABC");
        tk::InputQuery(QStringLiteral("Walzenkonstellation festlegen"), QStringLiteral("Anfangskonstellation"), value);
        tk::MessageDlg(QStringLiteral("Es wurde noch kein Schlüssel erzeugt"), tk::TMsgDlgType::Information);
        driver.stop();
        QCOMPARE(zooms, (QList<int>{125, 150}));
    }

    void dialogsAreWideEnoughForTheirTitles_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("english");
        for (bool english : {false, true})
            for (int step : Steps())
                QTest::addRow("%d %% %s", step, english ? "English" : "German") << step << english;
    }

    void dialogsAreWideEnoughForTheirTitles()
    {
        QFETCH(int, percent);
        QFETCH(bool, english);
        if (english) {
            windows_.reset();
            UseLanguage(Language::English);
            windows_ = std::make_unique<ProgramWindows>();
        }
        tk::SetZoom(percent);
        RealDialogs real;
        // The window manager writes the title in its own bar, beside its
        // buttons: the dialog is as wide as the title in the title bar's
        // font and 50 pixels, as Qt's message box makes itself, and as the
        // title in the desktop's title font made bold (openbox writes it so)
        // beside a window icon and three buttons of at least 16 pixels.
        QFont desktop = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        desktop.setBold(true);
        QStringList titles;
        QStringList tooNarrow;
        int inputs = 0;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            const QString title = modal->windowTitle();
            titles << title;
            const int needed =
                std::max(QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) + 50,
                         QFontMetrics(desktop).horizontalAdvance(title) + 50 + 4 * 16);
            if (modal->width() < needed)
                tooNarrow << QStringLiteral("„%1“ %2 px wide, needs %3").arg(title).arg(modal->width()).arg(needed);
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                // A wrong start position first, which the error box
                // refuses, then cancelled.
                if (inputs++ == 0) {
                    input->setTextValue(QStringLiteral("12"));
                    input->accept();
                } else {
                    input->reject();
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->accept();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            }
        });
        driver.start(10);
        Click(FormMain, "SpeedButtonNeu");
        FormMain->PageControl->setCurrentWidget(FormMain->TabSheetPgP);
        Click(FormMain, "SpeedButtonCodieren");
        // The dialog of several fields, "Schlüssel eingeben".
        Click(FormMain, "SpeedButtonEigenerSchluessel");
        // And one whose prompt is shorter than its title.
        const QString input = english ? QStringLiteral("Set the rotors") : QStringLiteral("Walzenkonstellation festlegen");
        QString value = QStringLiteral("ABC");
        tk::InputQuery(input, QStringLiteral("ABC"), value);
        driver.stop();
        const QStringList expected =
            english ? QStringList{input, "Error", input, "Information", "Enter a key", input}
                    : QStringList{input, "Fehler", input, "Informationen", "Schlüssel eingeben", input};
        QCOMPARE(titles, expected);
        QVERIFY2(tooNarrow.isEmpty(), qPrintable(tooNarrow.join("; ")));
    }

    void windowsStayOnTheScreen_data()
    {
        QTest::addColumn<int>("percent");
        for (int step : Steps())
            QTest::addRow("%d %%", step) << step;
    }

    void windowsStayOnTheScreen()
    {
        QFETCH(int, percent);
        Click(FormMain, "SpeedButtonHelp");
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        tk::SetZoom(percent);
        QApplication::processEvents();
        const StepFigures& figures = FiguresAt(percent);
        for (tk::TForm* form : {static_cast<tk::TForm*>(FormMain), static_cast<tk::TForm*>(Hinweise)}) {
            const QSize want = form == FormMain ? figures.main : figures.help;
            QVERIFY2(area.contains(form->frameGeometry()), qPrintable(form->objectName()));
            const QSize room = area.size() - (form->frameGeometry().size() - form->size());
            QSize expected = want.boundedTo(room);
            // A window that scrolls up and down only is wider by the scroll
            // bar, as far as the screen allows (the help window takes the
            // room there is and does not scroll).
            const bool onlyTooLow = want.height() > room.height() && want.width() <= room.width();
            if (form == FormMain && onlyTooLow)
                expected.setWidth(std::min(room.width(), want.width() + form->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
            QCOMPARE(form->size(), expected);
            if (form == FormMain && onlyTooLow && expected.width() < room.width())
                QVERIFY2(!form->findChild<QScrollArea*>()->horizontalScrollBar()->isVisible(),
                         "a horizontal scroll bar beside the vertical one, though only the height is short");
            // Where the window is smaller than its content, the content
            // scrolls, and the last control can be scrolled into view.
            auto* scroller = form->findChild<QScrollArea*>();
            QVERIFY(scroller);
            const bool scrolls = want.width() > form->width() || want.height() > form->height();
            if (form == Hinweise && scrolls) {
                // The help window takes the room there is instead: no
                // scrolling of the window, the close button in view, the
                // text filling the rest with its own scroll bar.
                QVERIFY(!scroller->verticalScrollBar()->isVisible() && !scroller->horizontalScrollBar()->isVisible());
                QCOMPARE(form->Client()->size(), scroller->viewport()->size());
                const QRect button = Hinweise->BitBtn1->geometry();
                QVERIFY(form->Client()->rect().contains(button));
                QCOMPARE(button.size(), figures.button);
                const QRect text = Hinweise->MemoHilfe->geometry();
                QVERIFY(text.right() < button.left());
                QVERIFY(text.bottom() < form->Client()->height() && text.bottom() > form->Client()->height() - figures.margin);
                QVERIFY(Hinweise->MemoHilfe->verticalScrollBar()->maximum() > 0);
                QCOMPARE(Hinweise->MemoHilfe->horizontalScrollBar()->maximum(), 0);
                continue;
            }
            QCOMPARE(scroller->verticalScrollBar()->isVisible() || scroller->horizontalScrollBar()->isVisible(),
                     scrolls);
            // Every part of the content can be scrolled into view.
            QVERIFY(form->Client()->width() >= want.width() && form->Client()->height() >= want.height());
            QCOMPARE(scroller->horizontalScrollBar()->maximum(),
                     std::max(0, form->Client()->width() - scroller->viewport()->width()));
            QCOMPARE(scroller->verticalScrollBar()->maximum(),
                     std::max(0, form->Client()->height() - scroller->viewport()->height()));
        }
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("error");
        const QString range = QStringLiteral("--zoom erwartet eine ganze Zahl von 100 bis 300, nicht „%1“.");
        QTest::newRow("none") << QStringList{} << 100 << QString();
        QTest::newRow("200") << QStringList{"--zoom", "200"} << 200 << QString();
        QTest::newRow("=300") << QStringList{"--zoom=300"} << 300 << QString();
        QTest::newRow("between the steps") << QStringList{"--zoom", "133"} << 133 << QString();
        QTest::newRow("100") << QStringList{"--zoom", "100"} << 100 << QString();
        QTest::newRow("too small") << QStringList{"--zoom", "99"} << 100 << range.arg("99");
        QTest::newRow("too large") << QStringList{"--zoom", "301"} << 100 << range.arg("301");
        QTest::newRow("not a number") << QStringList{"--zoom", "groß"} << 100 << range.arg("groß");
        QTest::newRow("fraction") << QStringList{"--zoom", "150.5"} << 100 << range.arg("150.5");
        QTest::newRow("sign") << QStringList{"--zoom", "+150"} << 100 << range.arg("+150");
        QTest::newRow("percent sign") << QStringList{"--zoom", "150%"} << 100 << range.arg("150%");
        QTest::newRow("missing value") << QStringList{"--zoom"} << 100 << QStringLiteral("Nach '--zoom' fehlt der Wert.");
        QTest::newRow("unknown option") << QStringList{"--zom", "2"} << 100 << QStringLiteral("Unbekannte Option 'zom'.");
        QTest::newRow("argument") << QStringList{"datei.txt"} << 100 << QStringLiteral("Unbekanntes Argument „datei.txt“.");
        // Qt's own options are accepted and left to Qt.
        QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "-reverse", "--zoom", "125"} << 125
                                      << QString();
        QTest::newRow("Qt's style option") << QStringList{"-style", "windows", "--zoom", "150"} << 150 << QString();
        QTest::newRow("Qt's style option with =") << QStringList{"-style=windows"} << 100 << QString();
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, zoom);
        QFETCH(QString, error);
        CommandLine read;
        QString told;
        const bool ok = ReadCommandLine(QStringList{"enigma-rivest"} + arguments, read, told);
        QCOMPARE(ok, error.isEmpty());
        QCOMPARE(told, error);
        QCOMPARE(read.zoom, zoom);
        QCOMPARE(read.ask, CommandLine::Ask::Run);
    }

    void commandLineAsks_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("ask");
        QTest::newRow("nothing") << QStringList{} << int(CommandLine::Ask::Run);
        QTest::newRow("--help") << QStringList{"--help"} << int(CommandLine::Ask::Help);
        QTest::newRow("-h") << QStringList{"-h"} << int(CommandLine::Ask::Help);
        QTest::newRow("--help-all") << QStringList{"--help-all"} << int(CommandLine::Ask::HelpAll);
        QTest::newRow("--version") << QStringList{"--version"} << int(CommandLine::Ask::Version);
        QTest::newRow("-v") << QStringList{"-v"} << int(CommandLine::Ask::Version);
        QTest::newRow("help wins over version") << QStringList{"-v", "-h"} << int(CommandLine::Ask::Help);
    }

    void commandLineAsks()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, ask);
        CommandLine read;
        QString error;
        QVERIFY(ReadCommandLine(QStringList{"enigma-rivest"} + arguments, read, error));
        QCOMPARE(int(read.ask), ask);
    }

    void styleMeasuresThatMeanNoneStaySo_data()
    {
        QTest::addColumn<int>("metric");
        QTest::addColumn<bool>("scaled");
        QTest::newRow("drag distance: none (-1)") << int(QStyle::PM_MaximumDragDistance) << false;
        QTest::newRow("scroll bar: grows") << int(QStyle::PM_ScrollBarExtent) << true;
        QTest::newRow("indicator: grows") << int(QStyle::PM_IndicatorWidth) << true;
        QTest::newRow("frame line: stays thin") << int(QStyle::PM_DefaultFrameWidth) << false;
    }

    void styleMeasuresThatMeanNoneStaySo()
    {
        QFETCH(int, metric);
        QFETCH(bool, scaled);
        tk::SetZoom(200);
        auto* zoom = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(zoom);
        const auto m = QStyle::PixelMetric(metric);
        const int base = zoom->baseStyle()->pixelMetric(m);
        QCOMPARE(zoom->pixelMetric(m), scaled ? 2 * base : base);
        // No measure of the style that means "none" becomes another one.
        for (int other = 0; other <= int(QStyle::PM_LineEditIconMargin); ++other) {
            const auto o = QStyle::PixelMetric(other);
            if (zoom->baseStyle()->pixelMetric(o) < 0)
                QVERIFY2(zoom->pixelMetric(o) == zoom->baseStyle()->pixelMetric(o),
                         qPrintable(QStringLiteral("metric %1").arg(other)));
        }
    }

    // The measures that stay as they are at every zoom: frame lines, the
    // focus frame's margins (which set where a table cell's text starts), the
    // tab bar's base, the default button's indicator and a pressed button's
    // shift. Every other measure grows with the zoom. Fusion has 0 for some of
    // them, where scaling shows nothing, so the zoom's style is also checked
    // on a base style that gives every measure the same width of 3 pixels.
    void unscaledMeasuresStaySoAtEveryStep_data()
    {
        QTest::addColumn<bool>("fusion");
        QTest::newRow("on Fusion") << true;
        QTest::newRow("on a style of 3 pixels for every measure") << false;
    }

    void unscaledMeasuresStaySoAtEveryStep()
    {
        QFETCH(bool, fusion);
        const QSet<int> unscaled = {
            QStyle::PM_DefaultFrameWidth,    QStyle::PM_SpinBoxFrameWidth,    QStyle::PM_ComboBoxFrameWidth,
            QStyle::PM_MenuPanelWidth,       QStyle::PM_MenuBarPanelWidth,    QStyle::PM_ToolBarFrameWidth,
            QStyle::PM_DockWidgetFrameWidth, QStyle::PM_FocusFrameHMargin,    QStyle::PM_FocusFrameVMargin,
            QStyle::PM_TabBarBaseOverlap,    QStyle::PM_TabBarBaseHeight,     QStyle::PM_ButtonDefaultIndicator,
            QStyle::PM_ButtonShiftHorizontal, QStyle::PM_ButtonShiftVertical,
        };
        auto* zoom = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(zoom);
        struct EveryMeasureThree : QCommonStyle {
            int pixelMetric(PixelMetric, const QStyleOption*, const QWidget*) const override { return 3; }
        };
        if (!fusion)
            zoom->setBaseStyle(new EveryMeasureThree);
        const auto restore = qScopeGuard([&] {
            if (!fusion)
                zoom->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        });
        // Where a cell's text starts in a table of Qt's own, like the window
        // of all blocks: the first column of ink of a cell drawn by the
        // style, in one font at every zoom (the style puts it the focus
        // frame's margin and one pixel in from the cell's edge).
        const auto textStart = [zoom] {
            QStyleOptionViewItem cell;
            cell.rect = QRect(0, 0, 200, 40);
            cell.features = QStyleOptionViewItem::HasDisplay;
            cell.text = QStringLiteral("|");
            cell.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            cell.font = tk::PixelFont(20);
            cell.fontMetrics = QFontMetrics(cell.font);
            cell.state = QStyle::State_Enabled;
            cell.palette.setColor(QPalette::Text, Qt::black);
            QImage image(cell.rect.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                zoom->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, nullptr);
            }
            for (int x = 0; x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (qGray(image.pixel(x, y)) < 128)
                        return x;
            return -1;
        };
        const int startAt100 = textStart();
        QStringList wrong;
        for (int step : tk::kZoomSteps) {
            tk::SetZoom(step);
            for (int metric = 0; metric <= int(QStyle::PM_LineEditIconMargin); ++metric) {
                const auto m = QStyle::PixelMetric(metric);
                const int base = zoom->baseStyle()->pixelMetric(m);
                if (base < 0)
                    continue; // "none" stays "none": styleMeasuresThatMeanNoneStaySo
                const int want = unscaled.contains(metric) ? base : tk::Scaled(base);
                if (zoom->pixelMetric(m) != want)
                    wrong << QStringLiteral("metric %1 at %2 %: %3, not %4")
                                 .arg(metric).arg(step).arg(zoom->pixelMetric(m)).arg(want);
            }
            if (textStart() != startAt100)
                wrong << QStringLiteral("a cell's text starts at %1 at %2 %, at %3 at 100 %")
                             .arg(textStart()).arg(step).arg(startAt100);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // Qt's -style option and QT_STYLE_OVERRIDE choose the style the zoom
    // wraps; without them it is Fusion. Each row starts this test program
    // anew with that command line and environment, where styleIsAsChosen
    // checks the style it got.
    void styleChosenByThePerson_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("style");
        QTest::newRow("none chosen: Fusion") << QStringList{} << QString() << "fusion";
        QTest::newRow("-style windows") << QStringList{"-style", "windows"} << QString() << "windows";
        QTest::newRow("-style=Windows") << QStringList{"-style=Windows"} << QString() << "windows";
        QTest::newRow("--style windows") << QStringList{"--style", "windows"} << QString() << "windows";
        QTest::newRow("QT_STYLE_OVERRIDE=windows") << QStringList{} << "windows" << "windows";
        QTest::newRow("-style over QT_STYLE_OVERRIDE") << QStringList{"-style", "fusion"} << "windows" << "fusion";
        QTest::newRow("a style Qt does not have: Fusion") << QStringList{"-style", "keiner"} << QString() << "fusion";
    }

    void styleChosenByThePerson()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, override);
        QFETCH(QString, style);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_STYLE_OVERRIDE"));
        if (!override.isEmpty())
            env.insert(QStringLiteral("QT_STYLE_OVERRIDE"), override);
        env.insert(QStringLiteral("ZOOM_TEST_STYLE"), style);
        QProcess test;
        test.setProcessEnvironment(env);
        test.setProcessChannelMode(QProcess::MergedChannels);
        test.start(QCoreApplication::applicationFilePath(), arguments + QStringList{"styleIsAsChosen"});
        QVERIFY(test.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(test.readAll());
        QVERIFY2(test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("PASS   : ZoomTest::styleIsAsChosen()")), qPrintable(output));
    }

    void styleIsAsChosen()
    {
        const QString style = qEnvironmentVariable("ZOOM_TEST_STYLE");
        if (style.isEmpty())
            QSKIP("run by styleChosenByThePerson");
        auto* zoom = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(zoom);
        QCOMPARE(zoom->baseStyle()->name(), style);
        tk::SetZoom(200);
        QCOMPARE(zoom->pixelMetric(QStyle::PM_ScrollBarExtent),
                 2 * zoom->baseStyle()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }

    void programRefusesABadZoomWithoutAWindow()
    {
        QProcess program;
        program.start(QStringLiteral(ENIGMA_RIVEST_PROGRAM), {QStringLiteral("--zoom"), QStringLiteral("1000")});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(program.exitCode() != 0);
        QVERIFY(QString::fromUtf8(program.readAllStandardError())
                    .contains(QStringLiteral("--zoom erwartet eine ganze Zahl von 100 bis 300, nicht „1000“.")));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    void programStartsLarge()
    {
        QProcess program;
        program.start(QStringLiteral(ENIGMA_RIVEST_PROGRAM), {QStringLiteral("--zoom"), QStringLiteral("200")});
        QVERIFY(program.waitForStarted());
        // Still running after a while: it started and waits for the person.
        QVERIFY(!program.waitForFinished(1500));
        program.kill();
        program.waitForFinished();
    }
};

UI_TEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
