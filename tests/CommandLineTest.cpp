// The program's command line, run as a person runs it: --help and --version
// answer without a display (no window system is reached), in German with
// Qt's own lines in German too; a mistake is named on standard error and
// ends the program with a non-zero code before any window opens; Qt's own
// options are accepted. The reading itself is tested in ZoomTest.
#include "ProgramInfo.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

// What one finished run leaves behind. RunProgram fills it, and the tests compare the two output
// channels separately, so text that lands on the wrong one is noticed.
struct Run {
    // -1 stands for a run without a normal exit. It is neither 0 nor greater than 0, so it fails
    // the tests for success and those for a named mistake alike.
    int exitCode = -1;
    QString out, err;
};

// Runs the program with no display at all: no X, no Wayland, and no
// platform chosen, so that reaching the window system would fail.
// The desktop's language is German unless a test says otherwise.
Run RunProgram(const QStringList& arguments, const QString& platform = {}, const QString& language = QStringLiteral("de"))
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // env is a copy, so the removals reach only the started program and not the test itself.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANGUAGE"), language);
    // This has to follow the removal above, which would otherwise take the chosen platform out
    // again. Left empty, the variable stays unset.
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QProcess program;
    program.setProcessEnvironment(env);
    // The arguments go to the program as a list with no shell between, so each string arrives
    // exactly as the test wrote it.
    program.start(QStringLiteral(ENIGMA_RIVEST_PROGRAM), arguments);
    Run run;
    if (!program.waitForFinished(20000)) {
        // Killing only asks for the end. The second wait lets the process really finish before the
        // QProcess object is destroyed.
        program.kill();
        program.waitForFinished();
        run.err = QStringLiteral("(still running after 20 s)");
        return run;
    }
    // The exit code means something only after a normal exit. A crash is turned into -1, so that
    // it can't pass for the positive code of a named mistake.
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// The whole expected output of --version, line end included. It is compared for equality, so one
// extra line of output fails the test.
const QString kVersionLine =
    QString::fromUtf8(program_info::kTitle) + ' ' + QString::fromUtf8(program_info::kVersion) + '\n';

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void informationWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::newRow("--help") << QStringList{"--help"} << true;
        QTest::newRow("-h") << QStringList{"-h"} << true;
        QTest::newRow("--version") << QStringList{"--version"} << false;
        QTest::newRow("-v") << QStringList{"-v"} << false;
        // xcb could not connect without a display, so exit code 0 shows that the version was
        // answered before the platform was needed. It also shows that "xcb" is taken as the value
        // of -platform and not as a stray argument.
        QTest::newRow("Qt's option before it") << QStringList{"-platform", "xcb", "--version"} << false;
        QTest::newRow("with a zoom") << QStringList{"--zoom", "200", "--help"} << true;
    }

    void informationWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        const Run run = RunProgram(arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        if (!help) {
            QCOMPARE(run.out, kVersionLine);
            return;
        }
        // German, Qt's own lines too.
        for (const char* line : {"Aufruf: ", "[Optionen]", "Optionen:", "--zoom <Prozent>",
                                 "Startet mit dieser Vergrößerung in Prozent, einer ganzen",
                                 "-h, --help", "Zeigt Hilfe zu den Kommandozeilenoptionen an.", "--help-all",
                                 "-v, --version", "Zeigt den Namen des Programms und seine Version an.",
                                 "liest keine Dateien und schreibt nur die", "Arbeitsblätter, die man speichert"})
            QVERIFY2(run.out.contains(QString::fromUtf8(line)), line);
        // Qt's options are for --help-all only.
        QVERIFY(!run.out.contains(QStringLiteral("--platform")));
        QVERIFY(!run.out.contains(QStringLiteral("Usage")));
    }

    void mistakesAreNamedWithoutAWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--zom", "200"} << "enigma-rivest: Unbekannte Option 'zom'.";
        QTest::newRow("unknown short option") << QStringList{"-x"} << "enigma-rivest: Unbekannte Option 'x'.";
        QTest::newRow("an argument") << QStringList{"nachricht.txt"}
                                     << "enigma-rivest: Unbekanntes Argument „nachricht.txt“.";
        // 400 is a whole number but lies above the limit of 300, so this row tests the range and
        // not the reading of digits.
        QTest::newRow("zoom too large") << QStringList{"--zoom", "400"}
                                        << "enigma-rivest: --zoom erwartet eine ganze Zahl von 100 bis 300, nicht „400“.";
        QTest::newRow("zoom without value") << QStringList{"--zoom"} << "enigma-rivest: Nach '--zoom' fehlt der Wert.";
        QTest::newRow("a value for --version") << QStringList{"--version=2"}
                                               << "enigma-rivest: Wert unerwartet nach '--version'.";
    }

    void mistakesAreNamedWithoutAWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = RunProgram(arguments);
        QVERIFY(run.exitCode > 0);
        QCOMPARE(run.out, QString());
        // The line end is part of the comparison: the message must be the complete first line,
        // with nothing before it and nothing added to it.
        QVERIFY2(run.err.startsWith(message + '\n'), qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("enigma-rivest --help zeigt die Optionen.")));
    }

    // The desktop's language chooses the program's: English or German,
    // German when it is neither.
    void languageOfTheDesktop_data()
    {
        // An empty string in either of the first two columns means that the variable is not set
        // for that row.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("english");
        QTest::newRow("LANGUAGE=en") << "en" << "" << true;
        // The list is read from the left: en_US comes first and gives English, although de
        // follows.
        QTest::newRow("LANGUAGE=en_US:de") << "en_US:de" << "" << true;
        QTest::newRow("LANGUAGE=de") << "de" << "" << false;
        // French is not offered, so the next entry decides and gives English. In the row below
        // nothing follows fr, and German remains.
        QTest::newRow("LANGUAGE=fr:en") << "fr:en" << "" << true;
        QTest::newRow("LANGUAGE=fr") << "fr" << "" << false;
        QTest::newRow("LANG=C") << "" << "C" << false;
        QTest::newRow("LANG=en_GB.UTF-8") << "" << "en_GB.UTF-8" << true;
    }

    void languageOfTheDesktop()
    {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(bool, english);
        // RunProgram doesn't serve here, because it puts LANGUAGE in every environment and has no
        // way to set LANG.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Every variable that could name a language goes, or the settings of the machine running
        // the tests could outweigh the row's own; LC_ALL, for one, takes precedence over LANG.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        if (!language.isEmpty())
            env.insert(QStringLiteral("LANGUAGE"), language);
        if (!lang.isEmpty())
            env.insert(QStringLiteral("LANG"), lang);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ENIGMA_RIVEST_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(20000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(program.exitCode(), 0);
        if (english) {
            for (const char* line : {"Usage: ", "Options:", "--zoom <percent>", "Starts at this zoom in percent",
                                     "Displays help on commandline options.", "Shows the program's name and its version.",
                                     "Enigma and Rivest Scheme: two ciphers side by side"})
                QVERIFY2(out.contains(QString::fromUtf8(line)), line);
        } else {
            for (const char* line : {"Aufruf: ", "Optionen:", "--zoom <Prozent>", "Zeigt Hilfe zu den Kommandozeilenoptionen an.",
                                     "Enigma und Rivest-Schema: zwei Verschlüsselungsverfahren"})
                QVERIFY2(out.contains(QString::fromUtf8(line)), line);
        }
    }

    void helpAllListsQtsOptions()
    {
        // Qt's options are those of the windowing application: this one
        // needs a platform, here the offscreen one.
        const Run run = RunProgram({"--help-all"}, QStringLiteral("offscreen"));
        QCOMPARE(run.exitCode, 0);
        for (const char* line : {"--zoom <Prozent>", "--platform <platformName[:options]>", "--qwindowtitle <title>",
                                 "Titel des ersten Fensters."})
            QVERIFY2(run.out.contains(QString::fromUtf8(line)), line);
    }

    void qtsOwnOptionsStartTheProgram()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With the variable gone, the platform can come only from the -platform option under test.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ENIGMA_RIVEST_PROGRAM),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
                       QStringLiteral("--zoom=150")});
        // Needed before the next check: waitForFinished also returns false for a program that
        // never started, which would then look like one that keeps running.
        QVERIFY(program.waitForStarted());
        // Here the timeout is the success: a program that accepted its options is still running
        // after 1.5 seconds. If it ended early, its standard error becomes the failure message.
        QVERIFY2(!program.waitForFinished(1500), program.readAllStandardError().constData());
        program.kill();
        program.waitForFinished();
    }
};

// This main function creates no GUI application, so the test itself needs no display either.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
