// Should a handler ever let an exception escape (the engines throw only on
// input the windows never hand them), the program catches it where the
// event enters, changes nothing more and names the message in an error box,
// and goes on working. Planted here in the event that would press the
// decode button: every field the page hands the engine is checked first, so
// no input a person can give makes the engine throw.
#include "UiTestSupport.h"

#include <stdexcept>

namespace {

// Throws where the button would take its click.
class ThrowOnRelease : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            throw std::invalid_argument("geplanter Fehler");
        return false;
    }
};

} // namespace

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
        form->EditNachricht->setText(QStringLiteral("Hallo"));
        Click(form.get(), "SpeedButtonCodieren");
        const QString memo = form->Memo->toPlainText();
        {
            ThrowOnRelease fault;
            form->SpeedButtonDecodieren->installEventFilter(&fault);
            Click(form.get(), "SpeedButtonDecodieren");
            form->SpeedButtonDecodieren->removeEventFilter(&fault);
        }
        QCOMPARE(dialogs.messagesSeen, QStringList{"Fehler|Interner Fehler: geplanter Fehler"});
        // The event stopped where it threw: the click never came.
        QCOMPARE(form->EditDecodiert->text(), QString());
        QCOMPARE(form->Memo->toPlainText(), memo);

        // The program goes on: the button decodes again.
        dialogs.messagesSeen.clear();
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
