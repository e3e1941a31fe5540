// The rotor page's message fields as a person and a screen reader use them:
// caret, selection and scrolling of a long text, what the keys and the mouse
// do, and Qt's text interface with its events.
#include "UiTestSupport.h"
#include "Zoom.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QStyle>
#include <QTextBoundaryFinder>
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

QAccessibleTextInterface* TextInterfaceOf(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface || !iface->textInterface())
        qFatal("%s has no text interface", qPrintable(w->objectName()));
    return iface->textInterface();
}

// Where Qt 6.4's own search for the word or sentence at an offset never
// comes back, as it starts outside the text: at the end of a text that ends
// in a word or sentence, and at the start of one that starts between words.
// A line edit is not asked there.
bool LineEditNeverAnswers(const QString& message, int caret, Around around, int offset,
                          QAccessible::TextBoundaryType type)
{
    const int n = int(message.size());
    if (offset == -2)
        offset = caret;
    if (offset == -1)
        offset = n;
    if (around != Around::At || n == 0 || (offset != 0 && offset != n) ||
        (type != QAccessible::WordBoundary && type != QAccessible::SentenceBoundary))
        return false;
    QTextBoundaryFinder finder(
        type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence, message);
    finder.setPosition(offset);
    const bool atItem = finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
    return offset == n ? atItem : !atItem;
}

// Reads a field unit by unit from its caret, as a screen reader does: asks
// for the unit after (or before) the caret and puts the caret at its start.
// Stops when there is none; a reader that gets stuck stops after more steps
// than the text has characters.
QStringList ReadFromCaret(QAccessibleTextInterface* text, Around direction, QAccessible::TextBoundaryType type)
{
    QStringList units;
    for (int step = 0; step <= text->characterCount() + 1; ++step) {
        int s = -5, e = -5;
        const QString unit = direction == Around::After ? text->textAfterOffset(-2, type, &s, &e)
                                                        : text->textBeforeOffset(-2, type, &s, &e);
        if (s < 0)
            return units;
        units << unit;
        text->setCursorPosition(s);
    }
    units << QStringLiteral("(stuck)");
    return units;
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

    // Ctrl+Shift+Right and Ctrl+Shift+Left select word by word as in a line
    // edit: to the start of the next word (a word's blanks and punctuation
    // go with it) and to the start of this or the previous word; Ctrl
    // alone moves the caret and gives the selection up. Keys: R and L with
    // Ctrl+Shift, r and l with Ctrl alone.
    void ctrlShiftArrowsSelectWordByWord_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("cursor");
        const QString words = QStringLiteral("HALLO WELT ABC");
        QTest::newRow("right from the start: the first word and its blank") << words << 0 << "R" << "HALLO " << 6;
        QTest::newRow("right twice: two words") << words << 0 << "RR" << "HALLO WELT " << 11;
        QTest::newRow("right from the last word: to the end") << words << 11 << "R" << "ABC" << 14;
        QTest::newRow("right at the end: nothing") << words << 14 << "R" << "" << 14;
        QTest::newRow("left from the end: the last word") << words << 14 << "L" << "ABC" << 11;
        QTest::newRow("left twice: two words and the blank between") << words << 14 << "LL" << "WELT ABC" << 6;
        QTest::newRow("left inside a word: to its start") << words << 8 << "L" << "WE" << 6;
        QTest::newRow("right inside a word: to the next word") << words << 8 << "R" << "LT " << 11;
        QTest::newRow("right and back left: nothing selected") << words << 0 << "RL" << "" << 0;
        QTest::newRow("left and back right: nothing selected") << words << 14 << "LR" << "" << 14;
        QTest::newRow("left from a blank: the word before it") << words << 5 << "L" << "HALLO" << 0;
        QTest::newRow("punctuation and two blanks go with the word")
            << QStringLiteral("HALLO,  WELT!") << 0 << "R" << "HALLO,  " << 8;
        QTest::newRow("the machine's letters are one word, right")
            << QStringLiteral("PXSUMTZJQ") << 3 << "R" << "UMTZJQ" << 9;
        QTest::newRow("the machine's letters are one word, left")
            << QStringLiteral("PXSUMTZJQ") << 3 << "L" << "PXS" << 0;
        QTest::newRow("Ctrl+Right moves without selecting") << words << 0 << "r" << "" << 6;
        QTest::newRow("Ctrl+Left moves without selecting") << words << 14 << "l" << "" << 11;
        QTest::newRow("Ctrl+Right gives a selection up") << words << 0 << "Rr" << "" << 11;
    }

    void ctrlShiftArrowsSelectWordByWord()
    {
        QFETCH(QString, message);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QString, selected);
        QFETCH(int, cursor);
        auto form = ShownMainWindow();
        tk::TTextField* field = form->EditLampenKopie;
        field->setText(message);
        field->setFocus();
        QVERIFY(field->hasFocus());
        field->setCursorPosition(caret);
        for (QChar key : keys) {
            const bool select = key.isUpper();
            KeyIntoWindow(form.get(), key.toUpper() == 'R' ? Qt::Key_Right : Qt::Key_Left,
                          select ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        }
        QCOMPARE(field->selectedText(), selected);
        QCOMPARE(field->cursorPosition(), cursor);
        // The selection reaches from where the caret stood to where it went.
        if (!selected.isEmpty()) {
            QCOMPARE(field->selectionStart(), std::min(caret, cursor));
            QCOMPARE(field->selectionEnd(), std::max(caret, cursor));
        }
        QCOMPARE(field->text(), message);
    }

    // On X11 a selection made with the mouse is at once what the middle
    // button pastes elsewhere: the dragged text goes to the selection
    // buffer when the button is released. Only where the platform has such
    // a buffer (run on xcb: MessageFieldTest_xcb).
    void mouseDragFillsTheSelectionBuffer_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("dragged");
        QTest::newRow("rightwards") << 2 << 9 << "LLO WEL";
        QTest::newRow("leftwards") << 9 << 2 << "LLO WEL";
        QTest::newRow("the whole text") << 0 << 14 << "HALLO WELT ABC";
        QTest::newRow("one letter") << 6 << 7 << "W";
    }

    void mouseDragFillsTheSelectionBuffer()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, dragged);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard->supportsSelection())
            QSKIP("this platform has no selection buffer: run on xcb (MessageFieldTest_xcb)");
        auto form = ShownMainWindow();
        tk::TTextField* field = form->EditLampenKopie;
        field->setText(QStringLiteral("HALLO WELT ABC"));
        clipboard->setText(QStringLiteral("vorher"), QClipboard::Selection);
        QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("vorher"));
        const QPoint start = LeftOf(field, from);
        const QPoint end = LeftOf(field, to);
        SendMouse(field, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step)
            SendMouse(field, QEvent::MouseMove, start + (end - start) * step / 4, Qt::NoButton, Qt::LeftButton);
        SendMouse(field, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(field->selectedText(), dragged);
        QCOMPARE(clipboard->text(QClipboard::Selection), dragged);
        // The clipboard of Ctrl+C is another one: a drag leaves it alone.
        QVERIFY(clipboard->text(QClipboard::Clipboard) != dragged);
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
        // The field's own two entries first; after a separator, what the
        // window added (the clipboard's commands of the rotor page).
        QCOMPARE(offered, (QStringList{"Kopieren", "Alles auswählen", "", "In Fünfergruppen kopieren",
                                       "Eintippen aus der Zwischenablage"}));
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
        QCOMPARE(text->selectionCount(), 1);
        s = e = -5;
        text->selection(0, &s, &e);
        QCOMPARE(s, 0);
        QCOMPARE(e, 2);
        QCOMPARE(text->cursorPosition(), 0);
        QCOMPARE(text->textAtOffset(0, QAccessible::CharBoundary, &s, &e), QStringLiteral("P"));
        QCOMPARE(field->selectedText(), QStringLiteral("PX"));

        // Each character has its place on the screen, and every point of
        // the place leads back to the character: its left and right part
        // alike, not the caret place nearest to the point. The cells of
        // neighbours may share the pixel column where one character ends
        // and the next begins, so the columns inside those are asked.
        int lastRight = -1;
        for (int k = 0; k < 5; ++k) {
            const QRect r = text->characterRect(k);
            QVERIFY(r.isValid());
            QVERIFY(r.width() >= 4);
            QVERIFY(r.left() >= lastRight);
            lastRight = r.right();
            const int y = r.top() + r.height() / 2;
            for (int x = r.left() + 1; x < r.left() + r.width() - 1; ++x)
                QVERIFY2(text->offsetAtPoint(QPoint(x, y)) == k,
                         qPrintable(QStringLiteral("character %1, column %2 of %3..%4")
                                        .arg(k).arg(x).arg(r.left()).arg(r.left() + r.width() - 1)));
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

    // Every question about the text around an offset gets the answer a line
    // edit holding the same text gives: at every offset, the caret (-2) and
    // the end (-1) included, for every kind of unit.
    void textQueriesAnswerAsALineEditDoes_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("words and spaces") << QStringLiteral("HALLO WELT ABC");
        QTest::newRow("punctuation and two spaces") << QStringLiteral("HALLO,  WELT! ABC");
        QTest::newRow("letter outside the basic plane") << "A" + QString::fromUcs4(U"\U0001D400") + "B CD";
        QTest::newRow("one letter") << QStringLiteral("X");
        QTest::newRow("empty") << QString();
    }

    void textQueriesAnswerAsALineEditDoes()
    {
        QFETCH(QString, message);
        auto form = ShownMainWindow();
        tk::TTextField* field = form->EditLampenKopie;
        QLineEdit lineEdit(form.get());
        lineEdit.setText(message);
        field->setText(message);
        QAccessibleTextInterface* ours = TextInterfaceOf(field);
        QAccessibleTextInterface* theirs = TextInterfaceOf(&lineEdit);
        const int n = int(message.size());
        const QAccessible::TextBoundaryType types[] = {
            QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
            QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
        QStringList differences;
        for (int caret : {0, n}) {
            field->setCursorPosition(caret);
            lineEdit.setCursorPosition(caret);
            for (int offset = -2; offset <= n + 1; ++offset)
                for (QAccessible::TextBoundaryType type : types)
                    for (Around around : {Around::Before, Around::At, Around::After}) {
                        // Words run to the next word, as screen readers
                        // take them: see wordsAreReadOneAfterAnother.
                        if (type == QAccessible::WordBoundary)
                            continue;
                        const QString got = Answer(ours, around, offset, type);
                        QString want;
                        if (!LineEditNeverAnswers(message, caret, around, offset, type))
                            want = Answer(theirs, around, offset, type);
                        else if (offset == -1 || offset == n || (offset == -2 && caret == n))
                            want = QStringLiteral("@-1--1"); // no word after the end, as no character
                        else
                            continue; // the start: see wordsAreReadOneAfterAnother
                        if (got != want)
                            differences << QStringLiteral("caret %1 offset %2 type %3 query %4: %5, not %6")
                                               .arg(caret)
                                               .arg(offset)
                                               .arg(int(type))
                                               .arg(int(around))
                                               .arg(got, want);
                    }
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 5).join('\n')));
    }

    // A screen reader reading word by word from the caret reaches every word
    // in order and comes to an end, forwards from the start and backwards
    // from the end.
    void wordsAreReadOneAfterAnother_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("units");
        // A word runs to the start of the next, as screen readers take it.
        QTest::newRow("words and spaces") << QStringLiteral("HALLO WELT ABC")
                                          << QStringList{"HALLO ", "WELT ", "ABC"};
        QTest::newRow("punctuation") << QStringLiteral("HALLO, WELT! ABC")
                                     << QStringList{"HALLO, ", "WELT! ", "ABC"};
        QTest::newRow("one word") << QStringLiteral("PXSUM") << QStringList{"PXSUM"};
        QTest::newRow("space before the first word") << QStringLiteral(" HALLO WELT")
                                                     << QStringList{" ", "HALLO ", "WELT"};
    }

    void wordsAreReadOneAfterAnother()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, units);
        auto form = ShownMainWindow();
        tk::TTextField* field = form->EditLampenKopie;
        field->setText(message);
        QAccessibleTextInterface* text = TextInterfaceOf(field);

        int s = -5, e = -5;
        QCOMPARE(text->textAtOffset(-2, QAccessible::WordBoundary, &s, &e), units.first());
        QStringList forwards{units.first()};
        forwards += ReadFromCaret(text, Around::After, QAccessible::WordBoundary);
        QCOMPARE(forwards, units);

        text->setCursorPosition(int(message.size()));
        QStringList backwards = ReadFromCaret(text, Around::Before, QAccessible::WordBoundary);
        std::reverse(backwards.begin(), backwards.end());
        QCOMPARE(backwards, units);

        // The end of the text, as -1 and as its offset: the last word is
        // the one before it, and nothing comes after it.
        for (int end : {-1, int(message.size())}) {
            QCOMPARE(text->textBeforeOffset(end, QAccessible::WordBoundary, &s, &e), units.last());
            QCOMPARE(e, int(message.size()));
            QCOMPARE(text->textAfterOffset(end, QAccessible::WordBoundary, &s, &e), QString());
            QCOMPARE(s, -1);
        }
    }

    // The caret steps over a whole character, whatever number of code units
    // it takes; it never stands between the two halves of a surrogate pair.
    void caretStepsOverWholeCharacters_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("letter outside the basic plane") << QString::fromUcs4(U"\U0001D400");
        QTest::newRow("emoji") << QString::fromUcs4(U"\U0001F600");
        QTest::newRow("flag of two regional indicators") << QString::fromUcs4(U"\U0001F1E9\U0001F1EA");
        QTest::newRow("letter with a combining accent") << QStringLiteral("e\u0301");
    }

    void caretStepsOverWholeCharacters()
    {
        QFETCH(QString, character);
        const QString message = "A" + character + "B";
        const int start = 1;
        const int end = 1 + int(character.size());
        auto form = ShownMainWindow();
        tk::TTextField* field = form->EditLampenKopie;
        field->setText(message);
        field->setFocus();

        field->setCursorPosition(start);
        Key(field, Qt::Key_Right);
        QCOMPARE(field->cursorPosition(), end);
        Key(field, Qt::Key_Left);
        QCOMPARE(field->cursorPosition(), start);
        Key(field, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(field->selectedText(), character);
        field->setCursorPosition(end);
        Key(field, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(field->selectedText(), character);
        QCOMPARE(field->cursorPosition(), start);

        // The caret takes the steps a line edit's caret takes, both ways.
        QLineEdit lineEdit(message, form.get());
        lineEdit.show();
        lineEdit.setFocus();
        lineEdit.setCursorPosition(0);
        field->setFocus();
        field->setCursorPosition(0);
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            QList<int> ours, theirs;
            for (int k = 0; k < 4; ++k) {
                Key(field, key);
                QTest::keyClick(&lineEdit, key);
                ours << field->cursorPosition();
                theirs << lineEdit.cursorPosition();
            }
            QCOMPARE(ours, theirs);
        }

        // A screen reader asking for the character there hears all of it,
        // and the places it gives the caret inside it are taken as the
        // character's edge.
        QAccessibleTextInterface* text = TextInterfaceOf(field);
        int s = -5, e = -5;
        QCOMPARE(text->textAtOffset(start, QAccessible::CharBoundary, &s, &e), character);
        QCOMPARE(s, start);
        QCOMPARE(e, end);
        const auto outside = [&](int position) { return position <= start || position >= end; };
        for (int inside = start + 1; inside < end; ++inside) {
            text->setCursorPosition(inside);
            QVERIFY2(outside(field->cursorPosition()), qPrintable(QString::number(field->cursorPosition())));
            text->setSelection(0, inside, int(message.size()));
            QVERIFY(outside(field->selectionStart()));
            text->setSelection(0, 0, inside);
            QVERIFY(outside(field->selectionEnd()));
        }
    }

    // The caret is as wide as the style makes a text cursor, and so grows
    // with the zoom: as painted and as cursorRect() gives it.
    void caretIsAsWideAsTheStyleSays_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("200 %") << 200;
    }

    void caretIsAsWideAsTheStyleSays()
    {
        QFETCH(int, percent);
        auto form = ShownMainWindow();
        tk::SetZoom(percent);
        const auto back = qScopeGuard([] { tk::SetZoom(100); });
        QApplication::processEvents();
        tk::TTextField* field = form->EditLampenKopie;
        field->clear();
        field->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(field->hasFocus());
        const int width = field->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, field);
        // The style's caret grows with the zoom; else this would prove little.
        QVERIFY(width >= percent / 100);

        const QRect caret = field->cursorRect();
        QCOMPARE(caret.width(), width);
        // On an empty field the caret is all there is in its row.
        const QImage seen = field->grab().toImage();
        const QColor ink = field->palette().color(QPalette::Text);
        const int y = caret.center().y();
        for (int x = caret.left() - 2; x <= caret.right() + 2; ++x) {
            const bool painted = QColor(seen.pixel(x, y)) == ink;
            QVERIFY2(painted == caret.contains(x, y), qPrintable(QString::number(x)));
        }
    }

    // The field is a stop of the Tab key, read-only as it is: Tab and
    // Shift+Tab come to it and go on from it.
    void tabComesToTheFieldAndGoesOn()
    {
        auto form = ShownMainWindow();
        for (tk::TTextField* field : {form->EditTastatur, form->EditLampen, form->EditLampenKopie}) {
            field->setText(QStringLiteral("PXSUM"));
            field->setFocus();
            QVERIFY(field->hasFocus());
            QTest::keyClick(field, Qt::Key_Tab);
            QWidget* next = QApplication::focusWidget();
            QVERIFY(next && next != field);
            QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), field);
            QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(QApplication::focusWidget() != field);
            QCOMPARE(field->text(), QStringLiteral("PXSUM"));
        }
    }
};

UI_TEST_MAIN(MessageFieldTest)
#include "MessageFieldTest.moc"
