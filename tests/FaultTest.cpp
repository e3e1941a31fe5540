// Should a handler ever let an exception escape (the engines throw only on
// input the windows never hand them), the program catches it where the
// event enters, changes nothing more and names the message in an error box,
// and goes on working. Planted here through the one field a test can fill
// with what the program never writes there.
#include "UiTestSupport.h"

class FaultTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseTestApplication(); }

    void anEscapedExceptionIsShownAndTheProgramGoesOn()
    {
        QVERIFY(dynamic_cast<TApplication*>(QCoreApplication::instance()));
        ScriptedDialogs dialogs;
        auto form = StartMainWindow();
        form->PageControl->setCurrentWidget(form->TabSheetPgP);
        Click(form.get(), "SpeedButtonSchluessel");
        const QString memo = form->Memo->toPlainText();
        // Not a code string the encoder could have made.
        form->EditCodiert->setText(QStringLiteral("12 x7 99"));
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(dialogs.messagesSeen,
                 QStringList{"Fehler|Interner Fehler: code group \"x7\" is not a 32-bit decimal number"});
        // The handler stopped where the engine threw: nothing after it ran.
        QCOMPARE(form->EditDecodiert->text(), QString());
        QCOMPARE(form->Memo->toPlainText(), memo);

        // The program goes on: a real encoding and decoding still work.
        dialogs.messagesSeen.clear();
        form->EditNachricht->setText(QStringLiteral("Hallo"));
        Click(form.get(), "SpeedButtonCodieren");
        Click(form.get(), "SpeedButtonDecodieren");
        QCOMPARE(form->EditDecodiert->text(), QStringLiteral("Hallo"));
        QVERIFY(dialogs.messagesSeen.isEmpty());
    }

    void anyExceptionInAnyEventIsCaught_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::newRow("std::exception") << true;
        QTest::newRow("anything else") << false;
    }

    void anyExceptionInAnyEventIsCaught()
    {
        QFETCH(bool, standard);
        ScriptedDialogs dialogs;
        QPushButton button;
        QObject::connect(&button, &QPushButton::clicked, [standard] {
            if (standard)
                throw std::runtime_error("kaputt");
            throw 42;
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(dialogs.messagesSeen,
                 QStringList{standard ? "Fehler|Interner Fehler: kaputt" : "Fehler|Interner Fehler: unbekannte Ausnahme"});
    }
};

UI_TEST_MAIN(FaultTest)
#include "FaultTest.moc"
