// The real worksheet dialogs, driven by keys as a person drives them on an X
// screen (scripts/with-xvfb, under openbox too): Ctrl+P opens „Arbeitsblatt“,
// Enter saves, Qt's own file dialog takes a typed name and Enter, and the
// file is there, a PDF of the sheet; Abbrechen and the file dialog's Escape
// write nothing. Qt's file dialog keeps its memory in QtProject.conf under
// XDG_CONFIG_HOME, which the test points at a folder of its own.
#include "UiTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Once the modal dialog of that name is the active window, presses keys
// into it (act), once. The steps of one test run inside the dialogs' own
// event loops, so each waits for its dialog in a timer.
class WhenDialog : public QObject {
public:
    WhenDialog(const char* name, std::function<void(QWidget*)> act) : name_(QString::fromLatin1(name)), act_(std::move(act))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != name_ || QApplication::activeWindow() != w)
                return;
            timer_.stop();
            seen = true;
            act_(w);
        });
        timer_.start();
    }
    bool seen = false;

private:
    QString name_;
    std::function<void(QWidget*)> act_;
    QTimer timer_;
};

void Keys(QWidget* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

} // namespace

class WorksheetDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt's file dialog writes its memory to the config folder.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        InitialiseTestApplication();
    }

    // A name typed into the file dialog and Enter: the sheet is written.
    void savedByKeys_data()
    {
        QTest::addColumn<bool>("rivest");
        QTest::newRow("rotor page") << false;
        QTest::newRow("Rivest page") << true;
    }
    void savedByKeys()
    {
        QFETCH(bool, rivest);
        RealDialogs real;
        auto form = ShownMainWindow();
        if (rivest) {
            KeyIntoWindow(form.get(), Qt::Key_Tab, Qt::ControlModifier);
            KeyIntoWindow(form.get(), Qt::Key_S, Qt::AltModifier);
            form->EditNachricht->setText(QStringLiteral("Hallo"));
            KeyIntoWindow(form.get(), Qt::Key_C, Qt::AltModifier);
        } else {
            for (Qt::Key k : {Qt::Key_H, Qt::Key_A, Qt::Key_L, Qt::Key_L, Qt::Key_O})
                KeyIntoWindow(form.get(), k);
        }
        QTemporaryDir out;
        const QString file = out.filePath(QStringLiteral("blatt.pdf"));
        QString proposed;
        bool withChecked = false;
        WhenDialog sheet("DialogArbeitsblatt", [&](QWidget* d) {
            withChecked = d->findChild<QRadioButton*>(QStringLiteral("RadioMitLoesung"))->isChecked();
            KeyIntoWindow(d, Qt::Key_Return); // „Als PDF speichern …“, the default
        });
        WhenDialog files("DialogSpeichern", [&](QWidget* d) {
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            proposed = name ? name->text() : QString();
            KeyIntoWindow(d, Qt::Key_A, Qt::ControlModifier);
            Keys(d, file);
            KeyIntoWindow(d, Qt::Key_Return);
        });
        KeyIntoWindow(form.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(sheet.seen);
        QVERIFY(files.seen);
        QVERIFY(withChecked);
        QCOMPARE(proposed, QStringLiteral("Arbeitsblatt-%1-%2.pdf")
                               .arg(rivest ? "RSA" : "Enigma", QDate::currentDate().toString(Qt::ISODate)));
        QVERIFY(QFile::exists(file));
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        // Nothing else was written beside it.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"blatt.pdf"}));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput())
                    .contains(rivest ? QStringLiteral("Rivest-Schema") : QStringLiteral("Enigma ohne Steckbrett")));
    }

    // Abbrechen in the first dialog, Escape in the second: nothing written.
    void cancellingWritesNothing_data()
    {
        QTest::addColumn<bool>("inFileDialog");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("Escape in the file dialog") << true;
    }
    void cancellingWritesNothing()
    {
        QFETCH(bool, inFileDialog);
        RealDialogs real;
        QTemporaryDir out;
        QDir::setCurrent(out.path());
        auto form = ShownMainWindow();
        KeyIntoWindow(form.get(), Qt::Key_Q);
        WhenDialog sheet("DialogArbeitsblatt", [&](QWidget* d) {
            if (inFileDialog) {
                KeyIntoWindow(d, Qt::Key_Return);
            } else {
                // Tab to „Abbrechen“ and press it.
                auto* cancel = d->findChild<QPushButton*>(QStringLiteral("ButtonAbbrechen"));
                for (int i = 0; i < 8 && d->focusWidget() != cancel; ++i)
                    KeyIntoWindow(d, Qt::Key_Tab);
                QCOMPARE(d->focusWidget(), cancel);
                KeyIntoWindow(d, Qt::Key_Space);
            }
        });
        // Escape in the file dialog goes back to „Arbeitsblatt“, and Escape
        // there closes it.
        std::unique_ptr<WhenDialog> back;
        WhenDialog files("DialogSpeichern", [&](QWidget* d) {
            back = std::make_unique<WhenDialog>("DialogArbeitsblatt",
                                                [](QWidget* w) { KeyIntoWindow(w, Qt::Key_Escape); });
            KeyIntoWindow(d, Qt::Key_Escape);
        });
        KeyIntoWindow(form.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(sheet.seen);
        QCOMPARE(files.seen, inFileDialog);
        QCOMPARE(back && back->seen, inFileDialog);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
        QDir::setCurrent(QDir::tempPath());
    }

private:
    QTemporaryDir config_;
};

QTEST_MAIN(WorksheetDialogTest)
#include "WorksheetDialogTest.moc"
