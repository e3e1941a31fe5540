// The rotor page's message fields as a person and a screen reader use them:
// caret, selection and scrolling of a long text, what the keys and the mouse
// do, and Qt's text interface with its events.
#include "UiTestSupport.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace {

// 300 letters, no two neighbours alike, so every position is told apart.
QString LongMessage()
{
    QString s;
    for (int n = 0; n < 300; ++n)
        s += QChar(char16_t(u'A' + (n * 7) % 26));
    return s;
}

void Key(tk::TTextField* field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(field, key, modifiers);
}

// The left edge of a character as the person sees it, plus one pixel.
QPoint LeftOf(tk::TTextField* field, int position)
{
    const QRect r = field->characterRect(position);
    if (r.isEmpty())
        qFatal("character %d is not in view", position);
    return QPoint(r.left() + 1, r.center().y());
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// What a screen reader is told: the events a field sends, in order.
struct SeenEvent {
    QAccessible::Event type;
    int position; // insert/remove: where; caret: the caret; selection: start
    int end;      // selection: its end
    QString text; // insert/remove: the text
};
QList<SeenEvent>* g_seen = nullptr;
QObject* g_watched = nullptr;

void RecordEvent(QAccessibleEvent* event)
{
    if (!g_seen || event->object() != g_watched)
        return;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        g_seen->append({e->type(), e->changePosition(), 0, e->textInserted()});
        break;
    }
    case QAccessible::TextRemoved: {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        g_seen->append({e->type(), e->changePosition(), 0, e->textRemoved()});
        break;
    }
    case QAccessible::TextCaretMoved:
        g_seen->append({event->type(), static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition(), 0, {}});
        break;
    case QAccessible::TextSelectionChanged: {
        auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
        g_seen->append({e->type(), e->selectionStart(), e->selectionEnd(), {}});
        break;
    }
    case QAccessible::ValueChanged:
        g_seen->append({event->type(), 0, 0, {}});
        break;
    default:
        break;
    }
}

} // namespace

class MessageFieldTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseTestApplication(); }

    void keysMoveTheCaretSelectAndScroll()
    {
        auto form = ShownMainWindow();
        tk::TTextField* field = form->EditLampenKopie;
        const QString text = LongMessage();
        const int n = int(text.size());
        field->setText(text);
        // A new text is shown from its start.
        QCOMPARE(field->cursorPosition(), 0);
        QCOMPARE(field->firstVisible(), 0);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, LeftOf(field, 3));
        QVERIFY(field->hasFocus());
        QCOMPARE(field->cursorPosition(), 3);
        QVERIFY(!field->cursorRect().isEmpty());

        Key(field, Qt::Key_End);
        QCOMPARE(field->cursorPosition(), n);
        QVERIFY(field->firstVisible() > 200);
        QVERIFY(field->rect().contains(field->cursorRect()));
        QVERIFY(field->characterRect(0).isEmpty());
        QVERIFY(!field->characterRect(n - 1).isEmpty());

        for (int k = 0; k < 3; ++k)
            Key(field, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(field->selectedText(), text.right(3));
        Key(field, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(field->selectedText(), text);
        QCOMPARE(field->cursorPosition(), 0);
        QCOMPARE(field->firstVisible(), 0);

        Key(field, Qt::Key_Right);
        QVERIFY(!field->hasSelectedText());
        QCOMPARE(field->cursorPosition(), 1);
        Key(field, Qt::Key_Left);
        Key(field, Qt::Key_Left); // stays at the start
        QCOMPARE(field->cursorPosition(), 0);

        // Stepping right scrolls the view one character at a time once the
        // caret reaches the right edge, and the caret stays in sight.
        int scrolled = 0;
        for (int k = 0; k < 80; ++k) {
            Key(field, Qt::Key_Right);
            QVERIFY2(field->rect().contains(field->cursorRect()), qPrintable(QString::number(k)));
            scrolled = field->firstVisible();
        }
        QVERIFY(scrolled > 0);
        QVERIFY(scrolled < 80);

        Key(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), text);
        Key(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        // The program alone writes the field: typing changes nothing in it.
        Key(field, Qt::Key_Delete);
        Key(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), text);
    }

    void mouseClicksDragsAndDoubleClicks()
    {
        auto form = ShownMainWindow();
        tk::TTextField* field = form->EditLampenKopie;
        const QString text = LongMessage();
        field->setText(text);

        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, LeftOf(field, 5));
        QCOMPARE(field->cursorPosition(), 5);
        QTest::mouseClick(field, Qt::LeftButton, Qt::ShiftModifier, LeftOf(field, 9));
        QCOMPARE(field->selectedText(), text.mid(5, 4));

        // A drag past the right edge selects on and scrolls the view.
        const QPoint start = LeftOf(field, 2);
        SendMouse(field, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        const QPoint pastEdge(field->width() + 10, start.y());
        for (int k = 0; k < 400; ++k)
            SendMouse(field, QEvent::MouseMove, pastEdge, Qt::NoButton, Qt::LeftButton);
        SendMouse(field, QEvent::MouseButtonRelease, pastEdge, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(field->selectionStart(), 2);
        QCOMPARE(field->selectionEnd(), int(text.size()));
        QVERIFY(field->firstVisible() > 200);
        // ... and back past the left edge.
        const QPoint inside = LeftOf(field, field->firstVisible() + 2);
        SendMouse(field, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
        for (int k = 0; k < 400; ++k)
            SendMouse(field, QEvent::MouseMove, QPoint(-10, start.y()), Qt::NoButton, Qt::LeftButton);
        SendMouse(field, QEvent::MouseButtonRelease, QPoint(-10, start.y()), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(field->selectionStart(), 0);
        QCOMPARE(field->firstVisible(), 0);

        // A double click selects the word: here the whole run of letters.
        QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, LeftOf(field, 4));
        QCOMPARE(field->selectedText(), text);
    }

    void contextMenuCopiesAndSelectsAll()
    {
        auto form = ShownMainWindow();
        tk::TTextField* field = form->EditLampenKopie;
        field->setText(QStringLiteral("PXSUM"));
        field->setSelection(1, 3);
        QStringList offered;
        QStringList enabled;
        // The menu runs its own event loop; it is read and answered from there.
        QTimer::singleShot(0, field, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                offered << action->text();
                if (action->isEnabled())
                    enabled << action->text();
            }
            menu->actions().at(0)->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &event);
        QCOMPARE(offered, (QStringList{"Kopieren", "Alles auswählen"}));
        QCOMPARE(enabled, offered);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("XS"));

        QTimer::singleShot(0, field, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menu->actions().at(1)->trigger();
                menu->close();
            }
        });
        QApplication::sendEvent(field, &event);
        QCOMPARE(field->selectedText(), QStringLiteral("PXSUM"));
    }

    void typedFieldsShowTheirEndAndTheCopyKeepsItsView()
    {
        auto form = ShownMainWindow();
        for (int k = 0; k < 80; ++k)
            TypeOnKeyboard(form.get(), "A");
        for (tk::TTextField* field : {form->EditTastatur, form->EditLampen}) {
            QCOMPARE(field->cursorPosition(), 80);
            QVERIFY(field->firstVisible() > 0);
            QVERIFY(field->rect().contains(field->cursorRect()));
        }
        // Looking at the start does not stop the next letter from showing.
        form->EditLampen->setFocus();
        QTest::keyClick(form->EditLampen, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(form->EditLampen->firstVisible(), 0);
        TypeOnKeyboard(form.get(), "B");
        QCOMPARE(form->EditLampen->cursorPosition(), 81);
        QVERIFY(!form->EditLampen->hasSelectedText());
        QVERIFY(form->EditLampen->rect().contains(form->EditLampen->cursorRect()));

        // The code goes to the copy field, shown from its start, where the
        // student reads it to type it back.
        const QString code = form->EditLampen->text();
        Click(form.get(), "SpeedButtonAusgangsKonstellation");
        tk::TTextField* copy = form->EditLampenKopie;
        QCOMPARE(copy->text(), code);
        QCOMPARE(copy->firstVisible(), 0);
        QVERIFY(copy->characterRect(0).isValid());

        // A selection in the copy field stays while the code is typed back,
        // on the computer keyboard with the copy field focused as well as
        // on the on-screen keyboard.
        QTest::mouseClick(copy, Qt::LeftButton, Qt::NoModifier, LeftOf(copy, 4));
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(copy, Qt::Key_Right, Qt::ShiftModifier);
        const QString back = code.left(10);
        for (QChar c : back) {
            QTest::keyClick(copy, Qt::Key(Qt::Key_A + (c.unicode() - 'A')));
            QTRY_VERIFY(!form->findChild<tk::TSpeedButton*>(QStringLiteral("SpeedButton") + c)->isDown());
        }
        TypeOnKeyboard(form.get(), code.mid(10, 5));
        QCOMPARE(form->EditTastatur->text(), code.left(15));
        QCOMPARE(form->EditLampen->text(), QString(15, 'A'));
        QCOMPARE(copy->text(), code);
        QCOMPARE(copy->selectionStart(), 4);
        QCOMPARE(copy->selectionEnd(), 7);
        QCOMPARE(copy->cursorPosition(), 7);
        QCOMPARE(copy->firstVisible(), 0);
        QVERIFY(copy->hasFocus());
    }

    void textInterfaceReadsTheField()
    {
        auto form = ShownMainWindow();
        TypeOnKeyboard(form.get(), "HALLO");
        tk::TTextField* field = form->EditLampen;
        QCOMPARE(field->text(), QStringLiteral("PXSUM"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        QVERIFY(iface);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 5);
        QCOMPARE(text->text(0, 5), QStringLiteral("PXSUM"));
        QCOMPARE(text->text(1, 3), QStringLiteral("XS"));
        QCOMPARE(text->cursorPosition(), 5);

        struct Unit {
            const char* what;
            QAccessible::TextBoundaryType type;
            int offset;
            QString at, before, after;
            int start, end;
        };
        const Unit units[] = {
            {"char", QAccessible::CharBoundary, 2, "S", "X", "U", 2, 3},
            {"first char", QAccessible::CharBoundary, 0, "P", "", "X", 0, 1},
            {"last char", QAccessible::CharBoundary, 4, "M", "U", "", 4, 5},
            {"word", QAccessible::WordBoundary, 2, "PXSUM", "", "", 0, 5},
            {"line", QAccessible::LineBoundary, 3, "PXSUM", "", "", 0, 5},
        };
        for (const Unit& u : units) {
            int s = -5, e = -5;
            QCOMPARE(text->textAtOffset(u.offset, u.type, &s, &e), u.at);
            QCOMPARE(s, u.start);
            QCOMPARE(e, u.end);
            QVERIFY2(text->textBeforeOffset(u.offset, u.type, &s, &e) == u.before, u.what);
            QVERIFY2(text->textAfterOffset(u.offset, u.type, &s, &e) == u.after, u.what);
        }

        // Caret and selection, both ways.
        text->setSelection(0, 1, 4);
        QCOMPARE(field->selectedText(), QStringLiteral("XSU"));
        QCOMPARE(text->selectionCount(), 1);
        int s = 0, e = 0;
        text->selection(0, &s, &e);
        QCOMPARE(s, 1);
        QCOMPARE(e, 4);
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);
        text->setCursorPosition(2);
        QCOMPARE(field->cursorPosition(), 2);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
        text->selection(0, &s, &e);
        QCOMPARE(text->textAtOffset(0, QAccessible::CharBoundary, &s, &e), QStringLiteral("P"));
        QCOMPARE(field->selectedText(), QStringLiteral("PX"));

        // Each character has its place on the screen, and the place leads
        // back to the character.
        int lastRight = -1;
        for (int k = 0; k < 5; ++k) {
            const QRect r = text->characterRect(k);
            QVERIFY(r.isValid());
            QVERIFY(r.left() >= lastRight);
            lastRight = r.right();
            QCOMPARE(text->offsetAtPoint(r.center()), k);
        }
        // A character scrolled out of view has none.
        field->setText(LongMessage());
        field->setCursorPosition(300);
        QVERIFY(!text->characterRect(0).isValid());
        QVERIFY(text->characterRect(299).isValid());
    }

    void screenReadersAreToldOfEachChange()
    {
        auto form = ShownMainWindow();
        QList<SeenEvent> seen;
        g_seen = &seen;
        g_watched = form->EditLampen;
        // Qt hands events on only while a screen reader listens: on the X11
        // platform with accessibility on; the offscreen platform has none.
        // The bridge connects to the accessibility bus in the background.
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000))
            QSKIP("no accessibility bridge on this platform: run on xcb with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RecordEvent);

        TypeOnKeyboard(form.get(), "HA");
        tk::TTextField* field = form->EditLampen;
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen[0].type, QAccessible::TextInserted);
        QCOMPARE(seen[0].position, 0);
        QCOMPARE(seen[0].text, QStringLiteral("P"));
        QCOMPARE(seen[1].type, QAccessible::TextCaretMoved);
        QCOMPARE(seen[1].position, 1);
        QCOMPARE(seen[2].type, QAccessible::TextInserted);
        QCOMPARE(seen[2].position, 1);
        QCOMPARE(seen[2].text, QStringLiteral("X"));
        QCOMPARE(seen[3].position, 2);

        seen.clear();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].type, QAccessible::TextCaretMoved);
        QCOMPARE(seen[0].position, 1);
        QCOMPARE(seen[1].type, QAccessible::TextSelectionChanged);
        QCOMPARE(seen[1].position, 1);
        QCOMPARE(seen[1].end, 2);

        // A new message empties the field: one removal of what it held.
        seen.clear();
        Click(form.get(), "SpeedButtonAusgangsKonstellation");
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen[0].type, QAccessible::TextRemoved);
        QCOMPARE(seen[0].position, 0);
        QCOMPARE(seen[0].text, QStringLiteral("PX"));
        for (const SeenEvent& event : seen)
            QVERIFY(event.type != QAccessible::ValueChanged);

        QAccessible::installUpdateHandler(previous);
        g_seen = nullptr;
    }
};

UI_TEST_MAIN(MessageFieldTest)
#include "MessageFieldTest.moc"
