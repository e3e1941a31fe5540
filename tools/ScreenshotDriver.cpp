// Drives the real windows into a scene and photographs the X screen, for the
// pictures in docs/ (run by scripts/screenshots on a virtual X screen).
//   ScreenshotDriver enigma|long|groups|step-by-step|zoom-200|rivest|all-blocks|worked-steps|own-key|exchange|help|about|start-dialog OUTPUT.png
// The scene "tour" instead works both pages, shows and closes the help window
// and the about box, and ends through the exit button (scripts/strace-check);
// "tour-save FILE" does the same and on the way saves a worksheet as FILE
// through the real dialogs, by keys. "worksheet-rotor" and "worksheet-rsa"
// write a sheet as PDF and render its first page with pdftoppm.
#include "AlleBloecke.h"
#include "Arbeitsblatt.h"
#include "Hilfe.h"
#include "Main.h"
#include "Program.h"
#include "Rechenweg.h"
#include "Toolkit.h"
#include "UnitAbout.h"
#include "UnitRivest.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QWindow>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

void Click(QWidget* root, const char* name)
{
    auto* button = root->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button) {
        std::fprintf(stderr, "no button %s\n", name);
        std::exit(2);
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

// The window with the frame the window manager put round it, in the screen's
// pixels.
QRect FrameOf(QWidget* window)
{
    const qreal dpr = window->devicePixelRatioF();
    const QRect r = window->geometry().marginsAdded(window->windowHandle()->frameMargins());
    return QRect(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr), qRound(r.height() * dpr));
}

// Photographs that part of the X screen; returns import's exit code.
int Photograph(const QRect& r, const QString& output)
{
    const QString crop = QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    return QProcess::execute(QStringLiteral("/usr/bin/import"),
                             {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"), crop,
                              QStringLiteral("+repage"), output});
}

// Answers the dialog "Schlüssel eingeben" once it is open: fills its fields
// (p, q, t, s, m) as typed, then runs `then` with the dialog.
void WhenKeyDialogOpens(const QStringList& values, const std::function<void(QDialog*)>& then)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, values, then] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        const char* fields[] = {"EditEingabeP", "EditEingabeQ", "EditEingabeT", "EditEingabeS", "EditEingabeM"};
        for (int i = 0; i < 5; ++i)
            if (auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(fields[i])))
                edit->setText(values.value(i));
        // The caret after the last number typed, as a person leaves it.
        if (auto* s = dialog->findChild<QLineEdit*>(QStringLiteral("EditEingabeS")))
            s->setFocus();
        then(dialog);
    });
    poll->start(50);
}

// Once the modal dialog of that name is the active window, act on it (once).
void WhenDialog(const char* name, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name = QString::fromLatin1(name), act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != name || QApplication::activeWindow() != w)
            return;
        timer->stop();
        timer->deleteLater();
        act(w);
    });
    timer->start(20);
}

void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(w->window()->windowHandle(), key, modifiers);
}

// Saves the rotor page's sheet as file through the dialogs, by keys.
void SaveSheetByKeys(const QString& file)
{
    WhenDialog("DialogArbeitsblatt", [](QWidget* d) { Key(d, Qt::Key_Return); });
    WhenDialog("DialogSpeichern", [file](QWidget* d) {
        Key(d, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : file)
            QTest::keyClick(d->windowHandle(), c.toLatin1());
        Key(d, Qt::Key_Return);
    });
    Key(FormMain, Qt::Key_P, Qt::ControlModifier);
}

// The first page of the sheet, as pdftoppm renders it.
int RenderFirstPage(const ws::Worksheet& sheet, const QString& output)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
    const QString fault = ws::SavePdf(sheet, pdf);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "the sheet was not saved: %s\n", qPrintable(fault));
        return 1;
    }
    QString base = output;
    if (base.endsWith(QLatin1String(".png")))
        base.chop(4);
    return QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                          QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                          QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, base});
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: ScreenshotDriver enigma|long|groups|step-by-step|zoom-200|rivest|all-blocks|worked-steps|own-key|exchange|help|about|start-dialog OUTPUT.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    InitialiseApplication(app);
    CreateForms();
    const QString scene = QString::fromLatin1(argv[1]);
    // "zoom-N" and "zoom-N-SCREEN": the program started at N %, as with
    // --zoom N, after a few keys.
    const bool zoomed = scene.startsWith(QLatin1String("zoom-"));
    if (zoomed)
        tk::SetZoom(scene.section(QLatin1Char('-'), 1, 1).toInt());
    FormMain->show();
    (void)QTest::qWaitForWindowExposed(FormMain);

    if (scene == QLatin1String("worksheet-rotor")) {
        // The README's classroom message, typed from QWE and finished.
        FormMain->StartMessage(QStringLiteral("QWE"));
        FormMain->TypeLetters("TREFFENMORGENUMACHT");
        FormMain->StartMessage(QStringLiteral("QWE"));
        return RenderFirstPage(FormMain->ArbeitsblattEnigma(true), QString::fromLocal8Bit(argv[2]));
    }
    if (scene == QLatin1String("worksheet-rsa")) {
        // The textbook key p 61, q 53, s 17 and a short greeting.
        EnteredKey key;
        key.Source = KeySource::PublicGiven;
        key.p = 61;
        key.q = 53;
        key.s = 17;
        key.m = 3233;
        delete RivestEngine;
        RivestEngine = new TRivest(key);
        FormMain->KeyCreated = true;
        FormMain->Bloecke.NewKey(*RivestEngine);
        FormMain->EditNachricht->setText(QStringLiteral("Hallo Welt"));
        Click(FormMain, "SpeedButtonCodieren");
        return RenderFirstPage(FormMain->ArbeitsblattRivest({true, false}), QString::fromLocal8Bit(argv[2]));
    }
    if (scene == QLatin1String("tour") || scene == QLatin1String("tour-save")) {
        for (const char* key : {"SpeedButtonH", "SpeedButtonA", "SpeedButtonL", "SpeedButtonL", "SpeedButtonO"})
            Click(FormMain, key);
        Click(FormMain, "SpeedButtonAusgangsKonstellation");
        FormMain->PageControl->setCurrentWidget(FormMain->TabSheetPgP);
        FormMain->EditNachricht->setText(QStringLiteral("Grüße aus Köln"));
        Click(FormMain, "SpeedButtonSchluessel");
        Click(FormMain, "SpeedButtonCodieren");
        Click(FormMain, "SpeedButtonDecodieren");
        Click(FormMain, "SpeedButtonHelp");
        QTest::qWait(200);
        Click(Hinweise, "BitBtn1");
        Click(FormMain, "SpeedButtonInfo");
        QTest::qWait(200);
        Click(AboutBox, "BitBtnSchliessen");
        if (scene == QLatin1String("tour-save")) {
            FormMain->PageControl->setCurrentWidget(FormMain->TabSheetEnigma);
            FormMain->activateWindow();
            (void)QTest::qWaitForWindowActive(FormMain);
            const QString file = QString::fromLocal8Bit(argv[2]);
            // Ctrl+P returns once the dialogs have closed; then the exit.
            QTimer::singleShot(100, [file] {
                SaveSheetByKeys(file);
                Click(FormMain, "SpeedButtonBeenden");
            });
            return QApplication::exec();
        }
        QTimer::singleShot(100, [] { Click(FormMain, "SpeedButtonBeenden"); });
        return QApplication::exec();
    }
    if (scene == QLatin1String("enigma")) {
        for (const char* key : {"SpeedButtonH", "SpeedButtonA", "SpeedButtonL", "SpeedButtonL", "SpeedButtonO"})
            Click(FormMain, key);
    } else if (scene == QLatin1String("step-by-step")) {
        // The signal path shown station by station, halfway through a
        // letter: HAL typed with the mode on, the L at the reflector.
        Click(FormMain, "SpeedButtonSchrittweise");
        for (const char* key : {"SpeedButtonH", "SpeedButtonA", "SpeedButtonL"})
            Click(FormMain, key);
        for (int n = 0; n < 4; ++n)
            Click(FormMain, "SpeedButtonWeiter");
    } else if (scene == QLatin1String("long")) {
        // A long message, then a new message from its start position: the
        // code stands in the copy field from its start, where the student
        // reads it while typing it back on the computer keyboard.
        const QString message = QStringLiteral("EINELANGENACHRICHTWIRDVONIHREMANFANGANGELESEN");
        for (QChar c : message)
            Click(FormMain, ("SpeedButton" + QString(c)).toLatin1().constData());
        Click(FormMain, "SpeedButtonAusgangsKonstellation");
        FormMain->activateWindow();
        (void)QTest::qWaitForWindowActive(FormMain);
        tk::TTextField* copy = FormMain->EditLampenKopie;
        copy->setFocus();
        for (int n = 0; n < 12; ++n) {
            QTest::keyClick(FormMain, Qt::Key(Qt::Key_A + (copy->text().at(n).unicode() - 'A')));
            QTest::keyClick(copy, Qt::Key_Right, Qt::ShiftModifier);
        }
    } else if (zoomed) {
        // The rotor page zoomed, as a projector shows it, after a few keys.
        for (const char* key : {"SpeedButtonH", "SpeedButtonA", "SpeedButtonL", "SpeedButtonL", "SpeedButtonO"})
            Click(FormMain, key);
    } else if (scene.startsWith(QLatin1String("maximised"))) {
        // "maximised-SCREEN": the rotor page maximised on a projector, after
        // a few keys, at the largest zoom that fits.
        for (const char* key : {"SpeedButtonH", "SpeedButtonA", "SpeedButtonL", "SpeedButtonL", "SpeedButtonO"})
            Click(FormMain, key);
        FormMain->showMaximized();
        (void)QTest::qWaitFor([] { return FormMain->isMaximized() && tk::ZoomPercent() > 100; }, 5000);
    } else if (scene == QLatin1String("rivest")) {
        FormMain->PageControl->setCurrentWidget(FormMain->TabSheetPgP);
        FormMain->EditNachricht->setText(QStringLiteral("Grüße aus Köln"));
        Click(FormMain, "SpeedButtonSchluessel");
        Click(FormMain, "SpeedButtonCodieren");
        Click(FormMain, "SpeedButtonDecodieren");
    } else if (scene == QLatin1String("all-blocks")) {
        // Every block of a short sentence, encoded and decoded.
        FormMain->PageControl->setCurrentWidget(FormMain->TabSheetPgP);
        FormMain->EditNachricht->setText(QStringLiteral("Grüße aus Köln"));
        Click(FormMain, "SpeedButtonSchluessel");
        Click(FormMain, "SpeedButtonCodieren");
        Click(FormMain, "SpeedButtonDecodieren");
        Click(FormMain, "SpeedButtonAlleBloecke");
        (void)QTest::qWaitForWindowExposed(AlleBloecke);
    } else if (scene == QLatin1String("own-key")) {
        // The dialog with the textbook key, p 61, q 53 and s 17, over the
        // Rivest page, photographed while it waits for OK.
        FormMain->PageControl->setCurrentWidget(FormMain->TabSheetPgP);
        const QString output = QString::fromLocal8Bit(argv[2]);
        int result = 1;
        WhenKeyDialogOpens({QStringLiteral("61"), QStringLiteral("53"), QString(), QStringLiteral("17"), QString()},
                           [&result, output](QDialog* dialog) {
                               QTimer::singleShot(800, dialog, [&result, output, dialog] {
                                   result = Photograph(FrameOf(FormMain).united(FrameOf(dialog)), output);
                                   dialog->reject();
                               });
                           });
        Click(FormMain, "SpeedButtonEigenerSchluessel");
        return result;
    } else if (scene == QLatin1String("exchange")) {
        // Two steps of the exchange, side by side. Alice has entered Bob's
        // public key alone (s 17, m 3233) and encrypted her message; then
        // Bob, with his own key (p 61, q 53, s 17), decrypts the numbers he
        // received, pasted as a chat shows them.
        const QString output = QString::fromLocal8Bit(argv[2]);
        FormMain->PageControl->setCurrentWidget(FormMain->TabSheetPgP);
        WhenKeyDialogOpens({QString(), QString(), QString(), QStringLiteral("17"), QStringLiteral("3233")},
                           [](QDialog* dialog) { QTimer::singleShot(100, dialog, [dialog] { dialog->accept(); }); });
        Click(FormMain, "SpeedButtonEigenerSchluessel");
        FormMain->EditNachricht->setText(QStringLiteral("Hallo Bob!"));
        Click(FormMain, "SpeedButtonCodieren");
        QTest::qWait(500);
        const QString alice = output + QStringLiteral(".alice.png");
        int result = Photograph(FrameOf(FormMain), alice);
        const QString received = FormMain->EditCodiert->text().trimmed().replace(QLatin1Char(' '), QStringLiteral(", "));
        WhenKeyDialogOpens({QStringLiteral("61"), QStringLiteral("53"), QString(), QStringLiteral("17"), QString()},
                           [](QDialog* dialog) { QTimer::singleShot(100, dialog, [dialog] { dialog->accept(); }); });
        Click(FormMain, "SpeedButtonEigenerSchluessel");
        FormMain->EditNachricht->clear();
        FormMain->EditCodiert->setText(received);
        FormMain->EditCodiert->setCursorPosition(0);
        Click(FormMain, "SpeedButtonDecodieren");
        QTest::qWait(500);
        const QString bob = output + QStringLiteral(".bob.png");
        result = result || Photograph(FrameOf(FormMain), bob);
        result = result || QProcess::execute(QStringLiteral("/usr/bin/convert"),
                                             {alice, bob, QStringLiteral("-background"), QStringLiteral("white"),
                                              QStringLiteral("-splice"), QStringLiteral("16x0"),
                                              QStringLiteral("+append"), QStringLiteral("-chop"),
                                              QStringLiteral("16x0"), output});
        QFile::remove(alice);
        QFile::remove(bob);
        return result;
    } else if (scene == QLatin1String("worked-steps")) {
        // The textbook key (p 61, q 53, s 17, t worked out) entered in the
        // key dialog, and its block "A" encrypted and decrypted.
        FormMain->PageControl->setCurrentWidget(FormMain->TabSheetPgP);
        WhenKeyDialogOpens({QStringLiteral("61"), QStringLiteral("53"), QString(), QStringLiteral("17"), QString()},
                           [](QDialog* dialog) { QTimer::singleShot(100, dialog, [dialog] { dialog->accept(); }); });
        Click(FormMain, "SpeedButtonEigenerSchluessel");
        FormMain->EditNachricht->setText(QStringLiteral("A"));
        Click(FormMain, "SpeedButtonCodieren");
        Click(FormMain, "SpeedButtonDecodieren");
        Click(FormMain, "SpeedButtonRechenweg");
        (void)QTest::qWaitForWindowExposed(Rechenweg);
    } else if (scene == QLatin1String("help")) {
        Click(FormMain, "SpeedButtonHelp");
        (void)QTest::qWaitForWindowExposed(Hinweise);
    } else if (scene == QLatin1String("about")) {
        Click(FormMain, "SpeedButtonInfo");
        (void)QTest::qWaitForWindowExposed(AboutBox);
    } else if (scene == QLatin1String("groups")) {
        // The coded field's context menu, opened by the menu key, with the
        // entry that copies the code in groups of five chosen: photographed
        // with the window while it is open, then closed.
        // The README's example: the message typed from QWE.
        FormMain->StartMessage(QStringLiteral("QWE"));
        for (QChar c : QStringLiteral("TREFFENMORGENUMACHT"))
            Click(FormMain, ("SpeedButton" + QString(c)).toLatin1().constData());
        FormMain->activateWindow();
        (void)QTest::qWaitForWindowActive(FormMain);
        tk::TTextField* field = FormMain->EditLampen;
        field->setFocus();
        const QString output = QString::fromLocal8Bit(argv[2]);
        int result = 1;
        QTimer::singleShot(800, [&result, output] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                if (action->objectName() == QLatin1String("ActionFuenfergruppen"))
                    menu->setActiveAction(action);
            QTest::qWait(300);
            const QRect window = FormMain->geometry().marginsAdded(FormMain->windowHandle()->frameMargins());
            const QRect r = window.united(menu->geometry());
            result = QProcess::execute(
                QStringLiteral("/usr/bin/import"),
                {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                 QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()),
                 QStringLiteral("+repage"), output});
            menu->close();
        });
        const QPoint at = field->mapTo(FormMain, QPoint(field->width() / 3, field->height() / 2));
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, FormMain->mapToGlobal(at));
        QApplication::sendEvent(FormMain->windowHandle(), &event);
        return result;
    } else if (scene == QLatin1String("start-dialog")) {
        // The start-position dialog is modal: it is photographed while it
        // waits for its answer, then dismissed.
        const QString output = QString::fromLocal8Bit(argv[2]);
        int result = 1;
        QTimer::singleShot(800, [&result, output] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog) {
                const QRect r = dialog->geometry().marginsAdded(dialog->windowHandle()->frameMargins());
                result = QProcess::execute(
                    QStringLiteral("/usr/bin/import"),
                    {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                     QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()),
                     QStringLiteral("+repage"), output});
                dialog->close();
            }
        });
        Click(FormMain, "SpeedButtonNeu");
        return result;
    } else {
        std::fprintf(stderr, "unknown scene\n");
        return 2;
    }
    QTest::qWait(500);
    // Photograph the X screen, cut to the window the scene is about.
    QWidget* subject = FormMain;
    if (scene == QLatin1String("help"))
        subject = Hinweise;
    else if (scene == QLatin1String("about"))
        subject = AboutBox;
    else if (scene == QLatin1String("all-blocks"))
        subject = AlleBloecke;
    else if (scene == QLatin1String("worked-steps"))
        subject = Rechenweg;
    const qreal dpr = subject->devicePixelRatioF();
    // The window with the frame the window manager put round it.
    const QRect r = subject->geometry().marginsAdded(subject->windowHandle()->frameMargins());
    const QString crop = QStringLiteral("%1x%2+%3+%4")
                             .arg(qRound(r.width() * dpr)).arg(qRound(r.height() * dpr))
                             .arg(qRound(r.x() * dpr)).arg(qRound(r.y() * dpr));
    return QProcess::execute(QStringLiteral("/usr/bin/import"),
                             {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"), crop,
                              QStringLiteral("+repage"), QString::fromLocal8Bit(argv[2])});
}
