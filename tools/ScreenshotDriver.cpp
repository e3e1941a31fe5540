// Drives the real windows into a scene and photographs the X screen, for the
// pictures in docs/ (run by scripts/screenshots on a virtual X screen).
//   ScreenshotDriver enigma|long|zoom-200|rivest|all-blocks|worked-steps|help|about|start-dialog OUTPUT.png
// The scene "tour" instead works both pages, shows and closes the help window
// and the about box, and ends through the exit button (scripts/strace-check).
#include "AlleBloecke.h"
#include "Hilfe.h"
#include "Main.h"
#include "Program.h"
#include "Rechenweg.h"
#include "Toolkit.h"
#include "UnitAbout.h"
#include "UnitRivest.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QWindow>
#include <QTest>
#include <QTimer>

#include <cstdio>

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

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: ScreenshotDriver enigma|long|zoom-200|rivest|all-blocks|worked-steps|help|about|start-dialog OUTPUT.png\n");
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

    if (scene == QLatin1String("tour")) {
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
        QTimer::singleShot(100, [] { Click(FormMain, "SpeedButtonBeenden"); });
        return QApplication::exec();
    }
    if (scene == QLatin1String("enigma")) {
        for (const char* key : {"SpeedButtonH", "SpeedButtonA", "SpeedButtonL", "SpeedButtonL", "SpeedButtonO"})
            Click(FormMain, key);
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
    } else if (scene == QLatin1String("worked-steps")) {
        // The textbook key (p 61, q 53, s 17, t worked out) made the page's
        // key as the key dialog makes it, and its block "A" encrypted and
        // decrypted.
        FormMain->PageControl->setCurrentWidget(FormMain->TabSheetPgP);
        delete RivestEngine;
        RivestEngine = new TRivest(EnteredKey{KeySource::PublicGiven, 61, 53, 0, 17, 3233});
        FormMain->KeyCreated = true;
        FormMain->Bloecke.NewKey(*RivestEngine);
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
