// A long run of random actions on the real windows, as a curious student
// might click: keys, new start positions (valid and invalid), returns to the
// start, page switches, keys and texts for the Rivest page (unencodable ones
// included), help and about shown and closed, keys typed on the computer
// keyboard and clicks into the message fields. After every action the
// invariants that a person relies on are checked.
//
//   MONKEY_SEED=n     the seed (printed at start; a failing seed reproduces)
//   MONKEY_ACTIONS=n  how many actions (default 3000)
//   MONKEY_MEMORY=1   also measure the resident size after 100 and 20 000 keys
#include "UiTestSupport.h"
#include "Hilfe.h"
#include "UnitAbout.h"
#include "UnitRivest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

namespace {

int EnvInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// The judge of the run is written here, apart from the program's own checks,
// so that a fault in those cannot agree with itself.

// A start position is three capitals A..Z, nothing more.
bool IsThreeCapitals(const QString& text)
{
    return text.size() == 3 && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= 'A' && c <= 'Z'; });
}

// The Rivest page codes the characters of Windows-1252 from code 30 on:
// below that the blocks' digits cannot be read back. The upper half's
// letters outside Latin-1 are listed; the rest of the range is Latin-1.
bool Encodable(const QString& text)
{
    static const QString windows1252Extra =
        QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool ascii = u >= 30 && u <= 127;
        const bool latin1 = u >= 0xA0 && u <= 0xFF;
        if (!ascii && !latin1 && !windows1252Extra.contains(c))
            return false;
    }
    return true;
}

// The rotor tables as the program makes them at start, from
// tests/reference/model.py; no action of the run makes new ones.
const QString kStartTables[3] = {QStringLiteral("JQDXENWRUTASMOLIZVKBGHYCPF"),
                                 QStringLiteral("KIYUZHXWTNEBFPCOLGQJMRDSAV"),
                                 QStringLiteral("OGRZDYCLIWBJUNMETAXFKQVHSP")};

// How often rotor i + 1 has moved after `typed` letters of a message: rotor 1
// before every letter but the first, rotor 2 with every 26th move of rotor 1,
// rotor 3 with every 26th of rotor 2.
int Moves(int rotor, qsizetype typed)
{
    const qsizetype first = std::max<qsizetype>(0, typed - 1);
    const qsizetype moves[3] = {first, first / 26, first / 676};
    return int(moves[rotor] % 26);
}

// Rotor i + 1's table at `position`, turned `moves` rows on.
QString Table(int rotor, const QString& position, int moves)
{
    const QString& t = kStartTables[rotor];
    const int turn = int((t.indexOf(position.at(rotor)) + moves) % 26);
    return t.mid(turn) + t.left(turn);
}

// The letters the machine lights for `typed` from `position`: the model's
// encode_message, the reflector pairing A with Z, B with Y and so on.
QString ModelCode(const QString& position, const QString& typed)
{
    const QString& t1 = kStartTables[0];
    const QString& t2 = kStartTables[1];
    const qsizetype turn1 = t1.indexOf(position.at(0));
    const qsizetype turn2 = t2.indexOf(position.at(1));
    QString out;
    for (qsizetype n = 0; n < typed.size(); ++n) {
        // Row r of a table turned m rows on holds the letter of row r + m.
        const qsizetype m1 = turn1 + n, m2 = turn2 + n / 26;
        const QChar x1 = t1.at((m1 + typed.at(n).unicode() - 'A') % 26);
        const QChar x2 = t2.at((m2 + x1.unicode() - 'A') % 26);
        const QChar y(char16_t('A' + 'Z' - x2.unicode()));
        const qsizetype z = ((t2.indexOf(y) - m2) % 26 + 26) % 26;
        const qsizetype lamp = ((t1.indexOf(QChar(char16_t('A' + z))) - m1) % 26 + 26) % 26;
        out += QChar(char16_t('A' + lamp));
    }
    return out;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramWindows> windows_;
    TFormMain* form_ = nullptr;
    THinweise* help_ = nullptr;
    TAboutBox* about_ = nullptr;
    std::mt19937 rng_;
    int keysEntered_ = 0;
    ScriptedDialogs* dialogs_ = nullptr;
    QString failure_;
    int lettersTyped_ = 0; // letters of the computer keyboard that typed on the machine

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    QString RandomText()
    {
        // Mostly encodable characters, now and then one that is not.
        static const QString pool = QStringLiteral("ABCxyz äöüßÄÖÜ€ 0123456789.,;:!?\"'()ÿ") + QChar(30) + QChar(31);
        static const QStringList bad = {QStringLiteral("→"), QStringLiteral("ő"), QStringLiteral("😀"),
                                        QStringLiteral("\t"), QString(QChar(1)), QStringLiteral("Ω")};
        QString text;
        const int length = Below(40);
        for (int n = 0; n < length; ++n)
            text += Below(60) == 0 ? bad[Below(bad.size())] : QString(pool[Below(pool.size())]);
        return text;
    }

    QString RandomStartPosition()
    {
        if (Below(3) == 0) {
            const QStringList invalid = {"abc", "AB", "ABCD", "A1B", "", " AB", "ÄBC", "A B", "ZZZ "};
            return invalid[Below(invalid.size())];
        }
        QString s;
        for (int n = 0; n < 3; ++n)
            s += QChar('A' + Below(26));
        return s;
    }

    void Act(int action, QString& what)
    {
        switch (action) {
        case 0: case 1: case 2: case 3: case 4: case 5: {
            tk::TSpeedButton* key = form_->KeyboardButtons[Below(26)];
            what = "key " + key->text();
            key->click();
            break;
        }
        case 6: {
            const QString entry = RandomStartPosition();
            what = "new start position \"" + entry + "\"";
            const bool confirmed = Below(8) != 0;
            dialogs_->answers.push_back({confirmed, entry});
            // A refused entry asks again: answer with a valid one or cancel.
            if (confirmed && !IsThreeCapitals(entry))
                dialogs_->answers.push_back({Below(2) == 0, QStringLiteral("QWE")});
            form_->SpeedButtonNeu->click();
            break;
        }
        case 7:
            what = "return to the start position";
            form_->SpeedButtonAusgangsKonstellation->click();
            break;
        case 8:
            what = "page switch";
            form_->PageControl->setCurrentIndex(1 - form_->PageControl->currentIndex());
            break;
        case 9:
            what = "new key";
            form_->SpeedButtonSchluessel->click();
            break;
        case 10: {
            const QString text = RandomText();
            what = "encode \"" + text + "\"";
            form_->EditNachricht->setText(text);
            const QString before = form_->EditCodiert->text();
            const int told = dialogs_->messagesSeen.size();
            form_->SpeedButtonCodieren->click();
            const bool refused = dialogs_->messagesSeen.size() > told;
            const bool encodable = Encodable(text);
            if (refused == (form_->KeyCreated && encodable))
                failure_ = "refusal does not match the text";
            if (refused && form_->EditCodiert->text() != before)
                failure_ = "a refused encoding changed the code field";
            if (!refused && RivestEngine->CanDecode()) {
                form_->SpeedButtonDecodieren->click();
                if (form_->EditDecodiert->text() != text)
                    failure_ = "the encoded text did not decode back: \"" + form_->EditDecodiert->text() + "\"";
            }
            break;
        }
        case 11:
            what = "decode";
            form_->SpeedButtonDecodieren->click();
            break;
        case 12:
            what = "help shown and closed";
            form_->SpeedButtonHelp->click();
            if (Below(2))
                help_->BitBtn1->click();
            else
                QApplication::setActiveWindow(form_);
            break;
        case 13:
            what = "about shown and closed";
            form_->SpeedButtonInfo->click();
            about_->BitBtnSchliessen->click();
            break;
        case 14: case 15: case 16:
            ComputerKey(what);
            break;
        case 17: {
            // A zoom key now and then: nothing of what is on screen may
            // change with it.
            const int steps[] = {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0};
            const auto key = Qt::Key(steps[Below(3)]);
            what = "zoom key " + QKeySequence(key | Qt::ControlModifier).toString();
            const QString typed = form_->EditTastatur->text();
            const QString copy = form_->EditLampenKopie->text();
            QTest::keyClick(form_, key, Qt::ControlModifier);
            if (form_->EditTastatur->text() != typed || form_->EditLampenKopie->text() != copy)
                failure_ = "a zoom key changed a message field";
            break;
        }
        }
    }

    // A key on the computer keyboard, sent where the focus is; now and then
    // a click into a message field first, which focuses it.
    void ComputerKey(QString& what)
    {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key keys[] = {
            {Qt::Key_A, {}}, {Qt::Key_Q, Qt::ShiftModifier}, {Qt::Key_Z, {}}, {Qt::Key_M, {}},
            {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Home, Qt::ShiftModifier},
            {Qt::Key_Left, {}}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_End, {}}, {Qt::Key_1, {}},
            {Qt::Key_Adiaeresis, {}}, {Qt::Key_Space, {}}, {Qt::Key_E, Qt::AltModifier},
        };
        QApplication::setActiveWindow(form_);
        if (Below(4) == 0 && form_->PageControl->currentWidget() == form_->TabSheetEnigma) {
            tk::TTextField* fields[] = {form_->EditTastatur, form_->EditLampen, form_->EditLampenKopie};
            tk::TTextField* field = fields[Below(3)];
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(Below(field->width()), field->height() / 2));
        }
        const Key k = keys[Below(int(std::size(keys)))];
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form_;
        what = "computer key " + QKeySequence(k.key | k.modifiers).toString();
        const bool letter = k.key >= Qt::Key_A && k.key <= Qt::Key_Z &&
                            !(k.modifiers & (Qt::ControlModifier | Qt::AltModifier));
        const bool machine = letter && form_->isActiveWindow() && target->window() == form_ &&
                             form_->PageControl->currentWidget() == form_->TabSheetEnigma;
        const qsizetype before = form_->EditTastatur->text().size();
        const QString copy = form_->EditLampenKopie->text();
        QTest::keyClick(target, k.key, k.modifiers);
        if (machine)
            ++lettersTyped_;
        if ((form_->EditTastatur->text().size() == before + 1) != machine)
            failure_ = "a key on the computer keyboard typed " + QString(machine ? "nothing" : "on the machine");
        if (form_->EditLampenKopie->text() != copy)
            failure_ = "a key on the computer keyboard changed the copy field";
        for (tk::TTextField* field : {form_->EditTastatur, form_->EditLampen, form_->EditLampenKopie})
            if (field->cursorPosition() < 0 || field->cursorPosition() > field->text().size() ||
                field->selectionEnd() > field->text().size())
                failure_ = field->objectName() + ": caret or selection outside the text";
    }

    void CheckInvariants()
    {
        const QString typed = form_->EditTastatur->text();
        const QString coded = form_->EditLampen->text();
        if (typed.size() != coded.size())
            failure_ = "typed and coded fields differ in length";
        // The machine codes the typed text from the message's start position
        // as the model does, and each table shows its rotor turned as far as
        // the letters typed have moved it.
        const QString position = form_->EditKonstellation->text();
        if (!IsThreeCapitals(position))
            failure_ = "the start position shown is not three capitals: \"" + position + "\"";
        else if (failure_.isEmpty() && coded != ModelCode(position, typed))
            failure_ = "the coded text is not what the machine codes from the start position";
        tk::TStringGrid* grids[3] = {form_->StringGridWalze1, form_->StringGridWalze2, form_->StringGridWalze3};
        for (int i = 0; i < 3; ++i) {
            QString shown;
            for (int r = 0; r < 26; ++r)
                shown += grids[i]->Cell(1, r);
            QString letters = shown;
            std::sort(letters.begin(), letters.end());
            if (letters != QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
                failure_ = grids[i]->objectName() + " is not a permutation";
            else if (IsThreeCapitals(position) && shown != Table(i, position, Moves(i, typed.size())))
                failure_ = grids[i]->objectName() + " does not show its rotor where the letters typed moved it";
        }
        if (QApplication::activeModalWidget())
            failure_ = "a dialog was left open";
        if (!dialogs_->answers.empty())
            failure_ = "a dialog that should have opened did not";
    }

private slots:
    void initTestCase() { InitialiseTestApplication(); }

    void init()
    {
        windows_ = std::make_unique<ProgramWindows>();
        form_ = FormMain;
        help_ = Hinweise;
        about_ = AboutBox;
    }

    void cleanup()
    {
        windows_.reset();
        tk::SetZoom(100);
    }

    void randomActionsKeepTheInvariants()
    {
        const int seed = EnvInt("MONKEY_SEED", 20261215);
        const int actions = EnvInt("MONKEY_ACTIONS", 3000);
        std::printf("monkey: seed %d, %d actions (MONKEY_SEED=%d reproduces)\n", seed, actions, seed);
        std::fflush(stdout);
        rng_.seed(static_cast<unsigned>(seed));
        ScriptedDialogs dialogs;
        // Alt+E among the computer keys opens "Schlüssel eingeben" on the
        // Rivest page: answered with a key of the class's own numbers, a
        // public key alone or a slip, which the dialog refuses and the
        // student then cancels, changing nothing.
        dialogs.InputFields = [this](const QString&, const QString&, QStringList& values, const tk::FieldCheck& check) {
            static const QStringList entries[] = {
                {"61", "53", "", "17", ""}, {"", "", "", "17", "3233"}, {"7", "37", "", "5", ""},
                {"47", "5431", "", "7", ""}, {"6l", "53", "", "17", ""}, {"61", "61", "", "17", ""},
            };
            values = entries[Below(int(std::size(entries)))];
            keysEntered_ += !check(values);
            return !check(values);
        };
        dialogs_ = &dialogs;
        for (int n = 1; n <= actions; ++n) {
            QString what;
            Act(Below(18), what);
            QCoreApplication::processEvents();
            CheckInvariants();
            if (!failure_.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4").arg(seed).arg(n).arg(what, failure_)));
        }
        dialogs_ = nullptr;
        // The run really typed on the computer keyboard, and entered keys.
        if (actions >= 1000) {
            QVERIFY(lettersTyped_ > 0);
            QVERIFY(keysEntered_ > 0);
        }
    }

    void memoryAfterManyKeys()
    {
        if (!qEnvironmentVariableIsSet("MONKEY_MEMORY"))
            QSKIP("set MONKEY_MEMORY=1 to measure");
        for (int n = 0; n < 100; ++n)
            form_->KeyboardButtons[n % 26]->click();
        QCoreApplication::processEvents();
        const long after100 = ResidentKiB();
        for (int n = 100; n < 20000; ++n)
            form_->KeyboardButtons[n % 26]->click();
        QCoreApplication::processEvents();
        const long after20000 = ResidentKiB();
        std::printf("memory: resident %ld KiB after 100 keys, %ld KiB after 20000 keys, growth %ld KiB; "
                    "the two fields hold %lld characters (%lld KiB as UTF-16)\n",
                    after100, after20000, after20000 - after100,
                    static_cast<long long>(form_->EditTastatur->text().size() * 2),
                    static_cast<long long>(form_->EditTastatur->text().size() * 2 * 2 / 1024));
        QCOMPARE(form_->EditLampen->text().size(), 20000);
    }
};

UI_TEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
