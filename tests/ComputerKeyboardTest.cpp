// Typing on the computer keyboard: a letter does what a click on its
// on-screen key does, everything else types nothing on the machine.
#include "UiTestSupport.h"

#include <QKeyEvent>

namespace {

void SendKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(to, &release);
}

// What a click on the on-screen key gives in a fresh window.
QString CodedByClick(const QString& letter)
{
    auto form = StartMainWindow();
    TypeOnKeyboard(form.get(), letter);
    return form->EditLampen->text();
}

} // namespace

class ComputerKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseTestApplication(); }

    void lettersTypeAndOtherKeysDoNot_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<QString>("typed");
        const auto none = Qt::KeyboardModifiers();
        QTest::newRow("a") << int(Qt::Key_A) << none << 0 << "A";
        QTest::newRow("Shift+q (or Caps Lock)") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << "Q";
        QTest::newRow("z") << int(Qt::Key_Z) << none << 0 << "Z";
        QTest::newRow("m held: one letter") << int(Qt::Key_M) << none << 5 << "M";
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << "";
        QTest::newRow("Alt+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << 0 << "";
        QTest::newRow("Meta+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::MetaModifier) << 0 << "";
        QTest::newRow("AltGr+Q") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << 0 << "";
        QTest::newRow("Ctrl+Alt+Q (AltGr elsewhere)")
            << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << 0 << "";
        QTest::newRow("digit 1") << int(Qt::Key_1) << none << 0 << "";
        QTest::newRow("umlaut Ä") << int(Qt::Key_Adiaeresis) << none << 0 << "";
        QTest::newRow("ß") << int(Qt::Key_ssharp) << none << 0 << "";
        QTest::newRow("dead acute") << int(Qt::Key_Dead_Acute) << none << 0 << "";
        QTest::newRow("space") << int(Qt::Key_Space) << none << 0 << "";
        QTest::newRow("F1") << int(Qt::Key_F1) << none << 0 << "";
    }

    void lettersTypeAndOtherKeysDoNot()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, repeats);
        QFETCH(QString, typed);
        QString coded;
        {
            auto form = ShownMainWindow();
            SendKey(form.get(), key, modifiers, false);
            if (!typed.isEmpty()) {
                // The key is drawn pressed for a moment, then let go.
                auto* button = Find<tk::TSpeedButton>(form.get(), ("SpeedButton" + typed).toLatin1().constData());
                QVERIFY(button->isDown());
                QTRY_VERIFY(!button->isDown());
            }
            for (int r = 0; r < repeats; ++r)
                SendKey(form.get(), key, modifiers, true);
            QCOMPARE(form->EditTastatur->text(), typed);
            QCOMPARE(form->EditLampen->text().size(), typed.size());
            QCOMPARE(form->NewMessage, typed.isEmpty());
            coded = form->EditLampen->text();
        }
        // Exactly what a click on that key does in a fresh window.
        if (!typed.isEmpty())
            QCOMPARE(coded, CodedByClick(typed));
    }

    void aLetterReachesTheMachineWhateverControlHasTheFocus()
    {
        auto form = ShownMainWindow();
        for (QWidget* focus : {static_cast<QWidget*>(form->EditKonstellation), static_cast<QWidget*>(form->EditTastatur),
                               static_cast<QWidget*>(form->EditLampenKopie), static_cast<QWidget*>(form->PageControl)}) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_H);
        }
        QCOMPARE(form->EditTastatur->text(), QStringLiteral("HHHH"));
        QCOMPARE(form->EditKonstellation->text(), QStringLiteral("JKO"));
    }

    void theRivestPageKeepsItsKeyboard()
    {
        auto form = ShownMainWindow();
        form->PageControl->setCurrentWidget(form->TabSheetPgP);
        form->EditNachricht->setFocus();
        QTest::keyClicks(form->EditNachricht, QStringLiteral("Hallo"));
        QCOMPARE(form->EditNachricht->text(), QStringLiteral("Hallo"));
        QCOMPARE(form->EditTastatur->text(), QString());
        QVERIFY(form->NewMessage);
        QCOMPARE(form->StringGridWalze1->Cell(1, 0), QStringLiteral("J"));
        // Back on the rotor page, the letters go to the machine again.
        form->PageControl->setCurrentWidget(form->TabSheetEnigma);
        QTest::keyClick(form.get(), Qt::Key_H);
        QCOMPARE(form->EditTastatur->text(), QStringLiteral("H"));
    }

    void anInactiveWindowTypesNothing()
    {
        auto form = ShownMainWindow();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(WaitUntilActive(&other));
        QVERIFY(!form->isActiveWindow());
        SendKey(form.get(), Qt::Key_A, Qt::NoModifier, false);
        QCOMPARE(form->EditTastatur->text(), QString());
    }
};

UI_TEST_MAIN(ComputerKeyboardTest)
#include "ComputerKeyboardTest.moc"
