// Drives the real windows into a scene and photographs the X screen, for the
// pictures in docs/ (run by scripts/screenshots under Xvfb).
//   ScreenshotDriver enigma|rivest|help|about OUTPUT.png
#include "Hilfe.h"
#include "Main.h"
#include "Program.h"
#include "UnitAbout.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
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
        std::fprintf(stderr, "usage: ScreenshotDriver enigma|rivest|help|about OUTPUT.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    InitialiseApplication(app);
    FormMain = new TFormMain;
    Hinweise = new THinweise;
    AboutBox = new TAboutBox;
    FormMain->show();
    (void)QTest::qWaitForWindowExposed(FormMain);

    const QString scene = QString::fromLatin1(argv[1]);
    if (scene == QLatin1String("enigma")) {
        for (const char* key : {"SpeedButtonH", "SpeedButtonA", "SpeedButtonL", "SpeedButtonL", "SpeedButtonO"})
            Click(FormMain, key);
    } else if (scene == QLatin1String("rivest")) {
        FormMain->PageControl->setCurrentWidget(FormMain->TabSheetPgP);
        FormMain->EditNachricht->setText(QStringLiteral("Grüße aus Köln"));
        Click(FormMain, "SpeedButtonSchluessel");
        Click(FormMain, "SpeedButtonCodieren");
        Click(FormMain, "SpeedButtonDecodieren");
    } else if (scene == QLatin1String("help")) {
        Click(FormMain, "SpeedButtonHelp");
        (void)QTest::qWaitForWindowExposed(Hinweise);
    } else if (scene == QLatin1String("about")) {
        Click(FormMain, "SpeedButtonInfo");
        (void)QTest::qWaitForWindowExposed(AboutBox);
    } else {
        std::fprintf(stderr, "unknown scene\n");
        return 2;
    }
    QTest::qWait(500);
    const int rc = QProcess::execute(QStringLiteral("/usr/bin/import"),
                                     {QStringLiteral("-window"), QStringLiteral("root"), QString::fromLocal8Bit(argv[2])});
    return rc;
}
