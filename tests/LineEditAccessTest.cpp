// The single-line edit fields as a screen reader reads and edits them: every
// answer Qt gives for a line edit, and an answer at once where Qt 6.4's
// search for the word or sentence at an offset never comes back.
#include "Hilfe.h"
#include "TextAccessible.h"
#include "UiTestSupport.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSet>

#include <cstring>
#include <functional>
#include <memory>

namespace {

QAccessibleInterface* InterfaceOf(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface || !iface->textInterface())
        qFatal("%s has no text interface", qPrintable(w->objectName()));
    return iface;
}

QAccessibleTextInterface* TextInterfaceOf(QWidget* w)
{
    return InterfaceOf(w)->textInterface();
}

// A plain Qt line edit made like the field, on top of it: the same parent,
// place, font, limits and names, so that any answer may differ only by
// what answers.
std::unique_ptr<QLineEdit> LineEditLike(QLineEdit* field)
{
    auto reference = std::make_unique<QLineEdit>(field->parentWidget());
    reference->setGeometry(field->geometry());
    reference->setFont(field->font());
    reference->setReadOnly(field->isReadOnly());
    reference->setFocusPolicy(field->focusPolicy());
    reference->setMaxLength(field->maxLength());
    reference->setEchoMode(field->echoMode());
    reference->setAccessibleName(field->accessibleName());
    reference->setAccessibleDescription(field->accessibleDescription());
    reference->setToolTip(field->toolTip());
    reference->setText(field->text());
    reference->setVisible(field->isVisible());
    return reference;
}

QString Bits(QAccessible::State state)
{
    quint64 bits = 0;
    static_assert(sizeof(state) == sizeof(bits));
    std::memcpy(&bits, &state, sizeof(bits));
    return QString::number(bits, 2);
}

// What the event test saw: each text inserted and where, and the interface
// that told of it.
QStringList* g_inserted = nullptr;
QAccessibleInterface* g_teller = nullptr;
QObject* g_watched = nullptr;

void RecordInsertion(QAccessibleEvent* event)
{
    if (!g_inserted || event->object() != g_watched || event->type() != QAccessible::TextInserted)
        return;
    const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
    *g_inserted << QStringLiteral("%1@%2").arg(inserted->textInserted()).arg(inserted->changePosition());
    g_teller = event->accessibleInterface();
}

// What a screen reader hears of the fields as the focus comes and goes:
// "Focus" and "Selection" events, in order, for the objects in g_fields
// (or, with g_dialogFields, for any line edit of an input dialog).
QStringList* g_told = nullptr;
QSet<QObject*> g_fields;
bool g_dialogFields = false;

void RecordFocusAndSelection(QAccessibleEvent* event)
{
    QObject* object = event->object();
    const bool watched = g_fields.contains(object) ||
                         (g_dialogFields && qobject_cast<QLineEdit*>(object) && object->parent() &&
                          qobject_cast<QInputDialog*>(object->parent()));
    if (!g_told || !watched)
        return;
    if (event->type() == QAccessible::Focus)
        *g_told << object->objectName() + QStringLiteral(" focus");
    else if (event->type() == QAccessible::TextSelectionChanged)
        *g_told << object->objectName() + QStringLiteral(" selection");
}

} // namespace

class LineEditAccessTest : public QObject {
    Q_OBJECT

    // The main window on the Rivest page, where the fields are shown.
    std::unique_ptr<TFormMain> RivestPage()
    {
        auto form = ShownMainWindow();
        form->PageControl->setCurrentWidget(form->TabSheetPgP);
        return form;
    }

    // One of the page's fields by the kind a row names.
    static QLineEdit* FieldOf(TFormMain* form, const QString& kind)
    {
        QLineEdit* field = kind == QLatin1String("editable") ? form->EditNachricht : form->EditDecodiert;
        if (kind == QLatin1String("password"))
            field->setEchoMode(QLineEdit::Password);
        return field;
    }

    // Each message with the questions Qt never answers there (the word or
    // sentence at the end of a text that ends in one, the word at the start
    // of one that starts between words), and the answers given instead.
    static void messageRows()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("instead");
        struct Row {
            const char* name;
            QString message;
            QStringList instead;
        };
        const Row rows[] = {
            {"a message ending in a word", QStringLiteral("HALLO WELT"),
             {"sentence at 10: @-1--1"}},
            {"a blank before the first word", QStringLiteral(" HALLO"), {"sentence at 6: @-1--1"}},
            {"punctuation before the first word", QStringLiteral(". A"), {"sentence at 3: @-1--1"}},
            {"a code ending in a blank", QStringLiteral("2790 1313 "), {"sentence at 10: @-1--1"}},
            {"sentences ending in a question mark", QStringLiteral("Hallo, Welt. Wie geht's?"),
             {"sentence at 24: @-1--1"}},
            {"a letter outside the basic plane", "A" + QString::fromUcs4(U"\U0001D400") + "B CD",
             {"sentence at 7: @-1--1"}},
            {"one letter", QStringLiteral("X"), {"sentence at 1: @-1--1"}},
            {"empty", QString(), {}},
        };
        for (const QString& kind : {QStringLiteral("read-only"), QStringLiteral("editable")})
            for (const Row& row : rows)
                QTest::newRow(qPrintable(kind + ": " + row.name)) << kind << row.message << row.instead;
        // A password field tells no text, so nothing is searched.
        QTest::newRow("password: a message ending in a word")
            << QStringLiteral("password") << QStringLiteral("HALLO WELT") << QStringList();
    }

private slots:
    void initTestCase() { InitialiseTestApplication(); }

    // Every question about the text around an offset gets the answer Qt's
    // line edit gives, at every offset, the caret (-2) and the end (-1)
    // included, for every kind of unit; where Qt never answers, the answer
    // written in the row comes back.
    void textQueriesAnswerAsALineEditDoes_data() { messageRows(); }

    void textQueriesAnswerAsALineEditDoes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QStringList, instead);
        auto form = RivestPage();
        QLineEdit* field = FieldOf(form.get(), kind);
        field->setText(message);
        const auto reference = LineEditLike(field);
        QAccessibleTextInterface* ours = TextInterfaceOf(field);
        QAccessibleTextInterface* theirs = TextInterfaceOf(reference.get());
        QHash<QString, QString> answersInstead;
        for (const QString& entry : instead)
            answersInstead.insert(entry.section(QStringLiteral(": "), 0, 0), entry.section(QStringLiteral(": "), 1));

        const int n = int(message.size());
        const QAccessible::TextBoundaryType types[] = {
            QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
            QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
        QStringList differences;
        QSet<QString> answeredInstead;
        for (int caret : {0, n / 2, n}) {
            field->setCursorPosition(caret);
            reference->setCursorPosition(caret);
            for (int offset = -2; offset <= n + 1; ++offset)
                for (QAccessible::TextBoundaryType type : types)
                    for (Around around : {Around::Before, Around::At, Around::After}) {
                        // Words run to the next word, as screen readers
                        // take them (wordsRunToTheNextWord).
                        if (type == QAccessible::WordBoundary)
                            continue;
                        const QString got = Answer(ours, around, offset, type);
                        const int position = offset == -2 ? caret : offset == -1 ? n : offset;
                        const QString unit = type == QAccessible::WordBoundary       ? QStringLiteral("word")
                                             : type == QAccessible::SentenceBoundary ? QStringLiteral("sentence")
                                                                                     : QString();
                        const QString key = QStringLiteral("%1 at %2").arg(unit).arg(position);
                        QString want;
                        if (around == Around::At && answersInstead.contains(key)) {
                            want = answersInstead.value(key);
                            answeredInstead.insert(key);
                        } else {
                            want = Answer(theirs, around, offset, type);
                        }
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
        // Each answer given instead was asked for.
        QCOMPARE(answeredInstead.size(), instead.size());
    }

    // Everything else a screen reader asks or does gets the answer and has
    // the effect it has with Qt's line edit: role, states, names, value,
    // text, caret, selections, attributes, the offset under a point.
    void otherQuestionsAnswerAsALineEditDoes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only") << QStringLiteral("read-only");
        QTest::newRow("editable") << QStringLiteral("editable");
        QTest::newRow("password") << QStringLiteral("password");
    }

    void otherQuestionsAnswerAsALineEditDoes()
    {
        QFETCH(QString, kind);
        auto form = RivestPage();
        QLineEdit* field = FieldOf(form.get(), kind);
        const QString message = QStringLiteral("HALLO WELT");
        const int n = int(message.size());
        field->setText(message);
        field->setToolTip(QStringLiteral("Tipp"));
        field->setAccessibleDescription(QStringLiteral("Beschreibung"));
        const auto reference = LineEditLike(field);
        QAccessibleInterface* ours = InterfaceOf(field);
        QAccessibleInterface* theirs = InterfaceOf(reference.get());
        QAccessibleTextInterface* ourText = ours->textInterface();
        QAccessibleTextInterface* theirText = theirs->textInterface();

        QCOMPARE(ours->role(), theirs->role());
        QCOMPARE(ours->role(), QAccessible::EditableText);
        QCOMPARE(Bits(ours->state()), Bits(theirs->state()));
        QCOMPARE(bool(ours->state().readOnly), kind != QLatin1String("editable"));
        QVERIFY(ours->state().editable);
        QVERIFY(ours->state().focusable);
        QVERIFY(ours->state().selectableText);
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help,
                                    QAccessible::Accelerator})
            QCOMPARE(ours->text(t), theirs->text(t));
        QCOMPARE(ours->text(QAccessible::Name), field->accessibleName());
        QCOMPARE(ours->actionInterface()->actionNames(), theirs->actionInterface()->actionNames());
        QCOMPARE(ours->childCount(), theirs->childCount());
        QCOMPARE(ours->rect(), theirs->rect());

        QCOMPARE(ourText->characterCount(), theirText->characterCount());
        for (int start = -2; start <= n + 1; ++start)
            for (int end = -2; end <= n + 1; ++end)
                QCOMPARE(ourText->text(start, end), theirText->text(start, end));
        // One run without attributes over the whole text, at every offset,
        // so a screen reader that reads the text run by run reads all of it
        // (Qt's own line edit answers an empty run, and the last character
        // went unread).
        for (int offset = -1; offset <= n + 1; ++offset) {
            int s1 = -5, e1 = -5;
            QCOMPARE(ourText->attributes(offset, &s1, &e1), QString());
            QCOMPARE(QPoint(s1, e1), QPoint(0, n));
        }

        // The caret and the selection, as each step leaves them.
        const auto state = [](QAccessibleTextInterface* text, QLineEdit* edit) {
            QStringList s;
            for (int index : {0, 1}) {
                int start = -5, end = -5;
                text->selection(index, &start, &end);
                s << QStringLiteral("%1-%2").arg(start).arg(end);
            }
            return QStringLiteral("caret %1, %2 selected, %3, \"%4\"")
                .arg(text->cursorPosition())
                .arg(text->selectionCount())
                .arg(s.join(' '), edit->selectedText());
        };
        const std::function<void(QAccessibleTextInterface*)> steps[] = {
            [](QAccessibleTextInterface* t) { t->setSelection(0, 1, 4); },
            [](QAccessibleTextInterface* t) { t->setSelection(1, 2, 3); }, // only one selection
            [](QAccessibleTextInterface* t) { t->removeSelection(1); },
            [](QAccessibleTextInterface* t) { t->setSelection(0, 7, 2); }, // backwards
            [](QAccessibleTextInterface* t) { t->removeSelection(0); },
            [](QAccessibleTextInterface* t) { t->addSelection(6, 10); },
            [](QAccessibleTextInterface* t) { t->setCursorPosition(3); },
            [](QAccessibleTextInterface* t) { t->setCursorPosition(99); },
            [](QAccessibleTextInterface* t) { t->scrollToSubstring(2, 8); },
        };
        QCOMPARE(state(ourText, field), state(theirText, reference.get()));
        for (std::size_t k = 0; k < std::size(steps); ++k) {
            steps[k](ourText);
            steps[k](theirText);
            QVERIFY2(state(ourText, field) == state(theirText, reference.get()),
                     qPrintable(QStringLiteral("step %1: %2, not %3")
                                    .arg(k)
                                    .arg(state(ourText, field), state(theirText, reference.get()))));
        }

        // The caret place under a point, across the field and beyond its
        // edges, in a text that fits and in one scrolled to its end.
        for (const QString& text : {message, message.repeated(8)}) {
            field->setText(text);
            reference->setText(text);
            // A line edit scrolls to its caret, here at the end, as it paints.
            field->repaint();
            reference->repaint();
            QStringList differences;
            for (int y : {-3, field->height() / 2, field->height() + 3})
                for (int x = -5; x <= field->width() + 5; ++x) {
                    const int got = ourText->offsetAtPoint(field->mapToGlobal(QPoint(x, y)));
                    const int want = theirText->offsetAtPoint(reference->mapToGlobal(QPoint(x, y)));
                    if (got != want)
                        differences << QStringLiteral("(%1, %2): %3, not %4").arg(x).arg(y).arg(got).arg(want);
                }
            QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 5).join('\n')));
        }
    }

    // Each character's rectangle is where the field draws it: the size Qt
    // gives, placed where the points that lead back to the character are,
    // also when the field has scrolled to the end of a long code (Qt's own
    // rectangles, measured as if the text were neither framed nor scrolled,
    // lie outside the field there).
    void characterRectanglesAreWhereTheTextIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("scrolled");
        QTest::newRow("read-only, short") << QStringLiteral("read-only") << QStringLiteral("2790 1313") << false;
        QTest::newRow("read-only, scrolled to the end of a long code")
            << QStringLiteral("read-only") << QStringLiteral("2790 1313 ").repeated(12) << true;
        QTest::newRow("editable, short") << QStringLiteral("editable") << QStringLiteral("HALLO WELT") << false;
        QTest::newRow("editable, scrolled to the end of a long message")
            << QStringLiteral("editable") << QStringLiteral("HALLO WELT ").repeated(12) << true;
    }

    void characterRectanglesAreWhereTheTextIs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(bool, scrolled);
        auto form = RivestPage();
        QLineEdit* field = FieldOf(form.get(), kind);
        field->setText(message);
        const int n = int(message.size());
        field->setCursorPosition(scrolled ? n : 0);
        const auto reference = LineEditLike(field);
        reference->setCursorPosition(field->cursorPosition());
        // A line edit scrolls to its caret as it paints.
        field->repaint();
        QAccessibleTextInterface* ours = TextInterfaceOf(field);
        QAccessibleTextInterface* theirs = TextInterfaceOf(reference.get());
        const QRect inside = QRect(field->mapToGlobal(QPoint(0, 0)), field->size());

        QCOMPARE(ours->characterRect(-1), QRect());
        QCOMPARE(ours->characterRect(n), QRect());
        int seen = 0;
        for (int k = 0; k < n; ++k) {
            const QRect r = ours->characterRect(k);
            const QRect qt = theirs->characterRect(k);
            QCOMPARE(r.size(), qt.size());
            // Qt places the characters apart as the field does.
            QCOMPARE(r.left() - ours->characterRect(0).left(), qt.left() - theirs->characterRect(0).left());
            QVERIFY2(r.top() >= inside.top() && r.bottom() <= inside.bottom(), qPrintable(QString::number(k)));
            if (!inside.contains(r))
                continue;
            ++seen;
            // Just inside its left edge the caret place nearest is before
            // the character, at its right edge after it (told apart only in
            // a character wider than a blank's three pixels).
            const int y = r.center().y();
            QVERIFY2(ours->offsetAtPoint(QPoint(r.left() + 1, y)) == k, qPrintable(QString::number(k)));
            if (r.width() > 4)
                QVERIFY2(ours->offsetAtPoint(QPoint(r.right(), y)) == k + 1, qPrintable(QString::number(k)));
        }
        QVERIFY(seen >= 8);
        // The last character is in sight once the field shows the end.
        QCOMPARE(inside.contains(ours->characterRect(n - 1)), true);
        QCOMPARE(inside.contains(ours->characterRect(0)), !scrolled);
    }

    // The editable field takes text from a screen reader, inserted, deleted
    // and replaced as in Qt's line edit; a read-only one offers no editing
    // and takes none.
    void screenReadersEditOnlyTheEditableField()
    {
        auto form = RivestPage();
        QLineEdit* field = form->EditNachricht;
        field->clear();
        const auto reference = LineEditLike(field);
        QAccessibleInterface* ours = InterfaceOf(field);
        QAccessibleInterface* theirs = InterfaceOf(reference.get());
        QAccessibleEditableTextInterface* editing = ours->editableTextInterface();
        QVERIFY(editing);
        const std::function<void(QAccessibleInterface*)> edits[] = {
            [](QAccessibleInterface* i) { i->editableTextInterface()->insertText(0, QStringLiteral("HALLO")); },
            [](QAccessibleInterface* i) { i->editableTextInterface()->insertText(5, QStringLiteral(" WELT")); },
            [](QAccessibleInterface* i) { i->editableTextInterface()->replaceText(0, 5, QStringLiteral("TSCHÜSS")); },
            [](QAccessibleInterface* i) { i->editableTextInterface()->deleteText(7, 12); },
            [](QAccessibleInterface* i) { i->setText(QAccessible::Value, QStringLiteral("GUTEN TAG")); },
            [](QAccessibleInterface* i) { i->editableTextInterface()->deleteText(0, 6); },
        };
        const QStringList texts{"HALLO", "HALLO WELT", "TSCHÜSS WELT", "TSCHÜSS", "GUTEN TAG", "TAG"};
        for (std::size_t k = 0; k < std::size(edits); ++k) {
            edits[k](ours);
            edits[k](theirs);
            QCOMPARE(field->text(), texts[int(k)]);
            QCOMPARE(field->text(), reference->text());
            QCOMPARE(field->cursorPosition(), reference->cursorPosition());
        }

        for (QLineEdit* readOnly : {form->EditDecodiert, form->EditP}) {
            readOnly->setText(QStringLiteral("2790"));
            QAccessibleInterface* iface = InterfaceOf(readOnly);
            QVERIFY(!iface->editableTextInterface());
            iface->setText(QAccessible::Value, QStringLiteral("1"));
            QCOMPARE(readOnly->text(), QStringLiteral("2790"));
        }
        // A screen reader that took the editing interface while the field
        // could be edited changes nothing once it is read-only.
        field->setReadOnly(true);
        const auto back = qScopeGuard([field] { field->setReadOnly(false); });
        QVERIFY(!ours->editableTextInterface());
        editing->insertText(0, QStringLiteral("X"));
        editing->deleteText(0, 3);
        editing->replaceText(0, 3, QStringLiteral("X"));
        QCOMPARE(field->text(), QStringLiteral("TAG"));
    }

    // As a screen reader listens: Tab into a field that has a text, and on
    // to the next control. Qt selects an editable field's text as Tab comes
    // (so typing replaces it) and drops the selection as the focus goes;
    // told as they happen, the screen reader would say the text before the
    // field's name, and "unselected" of the field being left. The field is
    // told only as focused, and read with its selection as it is then.
    void focusComingAndGoingTellsNoSelection_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("editable") << "editable";
        QTest::newRow("read-only") << "read-only";
    }

    void focusComingAndGoingTellsNoSelection()
    {
        QFETCH(QString, kind);
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000))
            QSKIP("no accessibility bridge on this platform: run on xcb with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
        auto form = RivestPage();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QLineEdit* field = FieldOf(form.get(), kind);
        field->setText(QStringLiteral("Hallo"));
        field->setCursorPosition(0);
        QStringList told;
        g_told = &told;
        g_fields = {field};
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RecordFocusAndSelection);
        const auto restore = qScopeGuard([previous] {
            QAccessible::installUpdateHandler(previous);
            g_told = nullptr;
            g_fields.clear();
        });
        for (int n = 0; n < 40 && !field->hasFocus(); ++n)
            KeyIntoWindow(form.get(), Qt::Key_Tab);
        QVERIFY(field->hasFocus());
        QCOMPARE(field->selectedText(), kind == "editable" ? QStringLiteral("Hallo") : QString());
        KeyIntoWindow(form.get(), Qt::Key_Tab);
        QVERIFY(!field->hasFocus());
        QCOMPARE(told, QStringList{field->objectName() + " focus"});
        // Selecting by keys is told as ever.
        told.clear();
        KeyIntoWindow(form.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(field->hasFocus());
        KeyIntoWindow(form.get(), Qt::Key_End);
        KeyIntoWindow(form.get(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(field->selectedText(), QStringLiteral("o"));
        QVERIFY(told.contains(field->objectName() + " selection"));
    }

    // The dialog for a new start position selects the offered "ABC" as it
    // opens, before its field has the focus: told then, the screen reader
    // would say "ABC selected" before the dialog and the field's name.
    void dialogFieldIsToldAsFocusedOnly()
    {
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000))
            QSKIP("no accessibility bridge on this platform: run on xcb with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
        RealDialogs real;
        auto form = ShownMainWindow();
        QStringList told;
        g_told = &told;
        g_dialogFields = true;
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RecordFocusAndSelection);
        const auto restore = qScopeGuard([previous] {
            QAccessible::installUpdateHandler(previous);
            g_told = nullptr;
            g_dialogFields = false;
        });
        QString selected = QStringLiteral("(no dialog)");
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            auto* edit = input ? input->findChild<QLineEdit*>() : nullptr;
            if (!edit || !edit->hasFocus())
                return;
            selected = edit->selectedText();
            input->reject();
        });
        driver.start(10);
        KeyIntoWindow(form.get(), Qt::Key_N, Qt::AltModifier);
        driver.stop();
        QCOMPARE(selected, QStringLiteral("ABC"));
        QVERIFY2(!told.isEmpty() && told.first().endsWith(" focus"), qPrintable(told.join(", ")));
        QVERIFY2(!told.join(',').contains("selection"), qPrintable(told.join(", ")));
    }

    // Words as screen readers take them: from a word's start to the next
    // word's start, blanks and signs between them included; before the first
    // word the run up to it; the word before and after the one at an offset
    // likewise.
    void wordsRunToTheNextWord_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("after");
        const QString code = QStringLiteral("2790 1313 42");
        QTest::newRow("first word") << code << 0 << "@-1--1" << "2790 @0-5" << "1313 @5-10";
        QTest::newRow("in the first word") << code << 2 << "@-1--1" << "2790 @0-5" << "1313 @5-10";
        QTest::newRow("on the blank") << code << 4 << "@-1--1" << "2790 @0-5" << "1313 @5-10";
        QTest::newRow("second word") << code << 5 << "2790 @0-5" << "1313 @5-10" << "42@10-12";
        QTest::newRow("last word") << code << 10 << "1313 @5-10" << "42@10-12" << "@-1--1";
        QTest::newRow("signs") << QStringLiteral("Hallo, Welt!") << 6 << "@-1--1" << "Hallo, @0-7" << "Welt!@7-12";
        QTest::newRow("blank first") << QStringLiteral(" Hallo Welt") << 0 << "@-1--1" << " @0-1" << "Hallo @1-7";
    }

    void wordsRunToTheNextWord()
    {
        QFETCH(QString, message);
        QFETCH(int, offset);
        QFETCH(QString, before);
        QFETCH(QString, at);
        QFETCH(QString, after);
        auto form = RivestPage();
        for (QLineEdit* field : {form->EditNachricht, form->EditCodiert}) {
            field->setText(message);
            QAccessibleTextInterface* text = TextInterfaceOf(field);
            QCOMPARE(Answer(text, Around::Before, offset, QAccessible::WordBoundary), before);
            QCOMPARE(Answer(text, Around::At, offset, QAccessible::WordBoundary), at);
            QCOMPARE(Answer(text, Around::After, offset, QAccessible::WordBoundary), after);
        }
    }

    // Orca's first Ctrl+Right in each text of the program says the word the
    // caret passed: the help text, the memo, the code field and the message
    // field, each from its start.
    void firstCtrlRightSaysTheFirstWord()
    {
        ProgramWindows windows;
        ScriptedDialogs dialogs;
        TFormMain* form = FormMain;
        form->activateWindow();
        QVERIFY(WaitUntilActive(form));
        KeyIntoWindow(form, Qt::Key_Tab, Qt::ControlModifier);
        KeyIntoWindow(form, Qt::Key_S, Qt::AltModifier);
        form->EditNachricht->setText(QStringLiteral("Hallo Welt"));
        KeyIntoWindow(form, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(dialogs.messagesSeen, QStringList());
        const QString firstCode = form->EditCodiert->text().section(QLatin1Char(' '), 0, 0);
        QVERIFY(!firstCode.isEmpty());
        struct Text {
            QWidget* widget;
            QString heard;
        };
        const Text texts[] = {
            {form->EditNachricht, QStringLiteral("Hallo ")},
            {form->EditCodiert, firstCode + QLatin1Char(' ')},
            {form->Memo, QStringLiteral("Für ")},
        };
        QStringList wrong;
        for (const Text& t : texts) {
            for (int i = 0; i < 40 && !t.widget->hasFocus(); ++i)
                KeyIntoWindow(form, Qt::Key_Tab);
            QVERIFY(t.widget->hasFocus());
            // To the start, as the person does: Home in a line, Ctrl+Home in
            // the memo.
            KeyIntoWindow(form, Qt::Key_Home,
                          qobject_cast<QLineEdit*>(t.widget) ? Qt::NoModifier : Qt::ControlModifier);
            if (const QString heard = OrcaWordAfterCtrlRight(form, t.widget); heard != t.heard)
                wrong << t.widget->objectName() + ": '" + heard + "', not '" + t.heard + "'";
        }
        // The help window opens with its caret at the start.
        KeyIntoWindow(form, Qt::Key_F1);
        QVERIFY(WaitUntilActive(Hinweise));
        QVERIFY(Hinweise->MemoHilfe->hasFocus());
        const QString firstHelpWord = HelpText().section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ');
        if (const QString heard = OrcaWordAfterCtrlRight(Hinweise, Hinweise->MemoHilfe); heard != firstHelpWord)
            wrong << "MemoHilfe: '" + heard + "', not '" + firstHelpWord + "'";
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // As a screen reader listens: the field tells of each letter typed,
    // through its own interface, and the word at the caret that the screen
    // reader then asks for comes back at once, also after the last letter
    // of a word, where Qt's search never would.
    void typedLettersAreToldAndTheWordAtTheCaretAnswers()
    {
        // Qt hands events on only while a screen reader listens: on the X11
        // platform with accessibility on; the offscreen platform has none.
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000))
            QSKIP("no accessibility bridge on this platform: run on xcb with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
        auto form = RivestPage();
        QLineEdit* field = form->EditNachricht;
        field->clear();
        field->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QStringList inserted;
        g_inserted = &inserted;
        g_teller = nullptr;
        g_watched = field;
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RecordInsertion);
        const auto restore = qScopeGuard([previous] {
            QAccessible::installUpdateHandler(previous);
            g_inserted = nullptr;
        });
        QStringList words;
        for (QChar c : QStringLiteral("AB C")) {
            QTest::keyClicks(field, QString(c));
            QVERIFY(dynamic_cast<tk::LineEditAccessible*>(g_teller));
            words << Answer(g_teller->textInterface(), Around::At, -2, QAccessible::WordBoundary);
        }
        QCOMPARE(field->text(), QStringLiteral("AB C"));
        QCOMPARE(inserted, (QStringList{"A@0", "B@1", " @2", "C@3"}));
        // After a letter the caret stands at the end of the text, just past
        // a word: there is no word after the end, as no character; after
        // the blank, the blank.
        QCOMPARE(words, (QStringList{"@-1--1", "@-1--1", " @2-3", "@-1--1"}));
    }
};

UI_TEST_MAIN(LineEditAccessTest)
#include "LineEditAccessTest.moc"
