#include "Main.h"

#include "AlleBloecke.h"
#include "ClipboardLetters.h"
#include "Hilfe.h"
#include "RivestInput.h"
#include "Rechenweg.h"
#include "UnitAbout.h"
#include "UnitEnigma.h"
#include "UnitRivest.h"
#include "Windows1252.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

TFormMain* FormMain = nullptr;

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::MouseButtonPress) &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        // A click is the person choosing where to go next.
        if (type == QEvent::MouseButtonPress)
            TypingOnMachine = false;
        else if (BlankWhileTyping(*static_cast<QKeyEvent*>(event)))
            return true;
        else if (type == QEvent::KeyPress && isActiveWindow() && PageControl->currentWidget() == TabSheetEnigma)
            return TypeOnComputerKeyboard(*static_cast<QKeyEvent*>(event));
    }
    return tk::TForm::eventFilter(watched, event);
}

bool TFormMain::BlankWhileTyping(const QKeyEvent& event)
{
    // The machine has no blank key: a student who types "welt ab" means two
    // words, not a press of whatever control the focus was left on. Only a
    // move of the focus by the keys that move it (or a click) makes Space
    // and Enter press the focused control again.
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (event.type() == QEvent::KeyPress)
            TypingOnMachine = false;
        return false;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TypingOnMachine && PageControl->currentWidget() == TabSheetEnigma;
    default:
        return false;
    }
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    QApplication::quit();
}

// ---------------------------------------------------------------- start-up

void TFormMain::FormCreate()
{
    // The Rivest engine draws first, the rotor machine second; the engines
    // of an earlier window (only ever made in tests) are released first.
    delete RivestEngine;
    RivestEngine = new TRivest;
    KeyCreated = false;
    delete EnigmaEngine;
    EnigmaEngine = new Tenigma;
    ShowRotor(1);
    ShowRotor(2);
    ShowRotor(3);
    const auto& rotors = EnigmaEngine->Rotors;
    EditKonstellation->setText(QString(QChar::fromLatin1(rotors[0][0])) + QChar::fromLatin1(rotors[1][0]) +
                               QChar::fromLatin1(rotors[2][0]));
    NewMessage = true;
}

void TFormMain::ShowRotor(std::uint8_t RotorNumber)
{
    tk::TStringGrid* grids[3] = {StringGridWalze1, StringGridWalze2, StringGridWalze3};
    tk::TStringGrid* grid = grids[RotorNumber - 1];
    const auto& rotor = EnigmaEngine->Rotors[RotorNumber - 1];
    for (int n = 0; n < 26; ++n) {
        grid->SetCell(0, n, QString(QChar::fromLatin1(static_cast<char>('A' + n))));
        grid->SetCell(1, n, QString(QChar::fromLatin1(rotor[n])));
    }
}

// ---------------------------------------------------------------- toolbar

void TFormMain::SpeedButtonInfoClick()
{
    if (AboutBox)
        AboutBox->SetFormVisible(true);
}

void TFormMain::SpeedButtonHelpClick()
{
    if (Hinweise)
        Hinweise->SetFormVisible(true);
}

void TFormMain::SpeedButtonBeendenClick()
{
    QApplication::quit();
}

void TFormMain::ActionVollbildExecute()
{
    if (isFullScreen()) {
        if (MaximisedBeforeFullScreen)
            showMaximized();
        else
            showNormal();
        return;
    }
    MaximisedBeforeFullScreen = isMaximized();
    showFullScreen();
}

// ---------------------------------------------------------------- Enigma page

void TFormMain::SpeedButtonTastaturClick(tk::TSpeedButton* Sender)
{
    PressKey(static_cast<char>(Sender->Tag + 64));
}

bool TFormMain::TypeOnComputerKeyboard(const QKeyEvent& event)
{
    // Matched by key code, so Shift and Caps Lock change nothing; with Ctrl,
    // Alt, AltGr or Meta a letter is a shortcut (Ctrl+C copies), not a key
    // of the machine. Umlauts, digits and dead keys have other codes.
    const int key = event.key();
    if (key < Qt::Key_A || key > Qt::Key_Z)
        return false;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::GroupSwitchModifier))
        return false;
    // A held key types one letter, however long it is held.
    if (event.isAutoRepeat())
        return true;
    TypingOnMachine = true;
    const int tag = key - Qt::Key_A + 1;
    for (tk::TSpeedButton* button : KeyboardButtons) {
        if (button->Tag != tag)
            continue;
        // The key goes down for a moment, as if clicked, and the letter is
        // typed at once: a quick typist's letters are neither delayed nor
        // merged.
        button->setDown(true);
        QTimer::singleShot(120, button, [button] { button->setDown(false); });
        SpeedButtonTastaturClick(button);
        break;
    }
    return true;
}

void TFormMain::PressKey(char Letter)
{
    // The letter before, if still under way step by step, is shown to its
    // lamp first: no letter is ever left half shown.
    FinishLetter();
    if (!NewMessage) {
        const std::uint8_t kind = EnigmaEngine->StepRotors();
        if (kind == 1) {
            ShowRotor(2);
        } else if (kind == 2) {
            ShowRotor(2);
            ShowRotor(3);
        }
        ShowRotor(1);
    }
    EditTastatur->append(QChar::fromLatin1(Letter));
    const char out = EnigmaEngine->EncodeLetter(Letter);
    if (NewMessage)
        NewMessage = false; // no lamp is lit at the start of a message
    else
        DrawLamp(LastLamp, false);
    if (ActionSchrittweise->isChecked()) {
        // The machine has done its work; only the showing waits for Weiter.
        StationKey = Letter;
        StationLamp = out;
        ShowStation(1, true);
        return;
    }
    DrawLamp(out, true);
    EditLampen->append(QChar::fromLatin1(out));
    LastLamp = out;
    DrawSignalPath();
    DescribeSignalPath(Letter, out);
    // Told with the other lamps of letters typed in a row: "Lampen P X S".
    Announcer->SayInSeries(QString(QChar::fromLatin1(out)), tr("Lampe %1"), tr("Lampen %1"), tr("… (gekürzt)"));
}

void TFormMain::ActionEintippenExecute()
{
    const PastedLetters pasted = ReadPastedLetters(QGuiApplication::clipboard()->text());
    switch (pasted.verdict) {
    case PastedLetters::Verdict::Letters:
        TypeLetters(pasted.letters);
        return;
    case PastedLetters::Verdict::NoLetters:
        tk::MessageDlg(tr("Die Zwischenablage enthält keine Buchstaben."), tk::TMsgDlgType::Information);
        return;
    case PastedLetters::Verdict::TooLong:
        tk::MessageDlg(tr("Die Zwischenablage enthält %1 Zeichen; eingetippt werden höchstens %2: nichts wurde "
                          "eingetippt.")
                           .arg(pasted.length)
                           .arg(kMaxPastedCharacters),
                       tk::TMsgDlgType::Error);
        return;
    case PastedLetters::Verdict::NotALetter: {
        // A character that shows nothing by itself (a control character, a
        // lone accent) is named by its code.
        const char32_t c = pasted.badCharacter;
        const QString shown = QString::fromUcs4(&c, 1);
        const bool visible = QChar::isPrint(c) && !QChar::isMark(c);
        const QString place = QString::number(pasted.badPlace);
        tk::MessageDlg(visible ? tr("Das %1. Zeichen, ‚%2‘, ist kein Buchstabe von A bis Z: nichts wurde eingetippt.")
                                     .arg(place, shown)
                               : tr("Das %1. Zeichen, U+%2, ist kein Buchstabe von A bis Z: nichts wurde eingetippt.")
                                     .arg(place, QStringLiteral("%1").arg(quint32(c), 4, 16, QLatin1Char('0')).toUpper()),
                       tk::TMsgDlgType::Error);
        return;
    }
    }
}

void TFormMain::TypeLetters(const std::string& Letters)
{
    if (Letters.empty())
        return;
    // A letter shown station by station is finished first, as the next key
    // finishes it.
    FinishLetter();
    // Each letter steps and encodes exactly as PressKey does it. What the
    // window shows of a letter is overwritten by the next one (a table by
    // the next step, the lamp and the path by the next key), so only the
    // state the last letter leaves is drawn, once.
    const bool beganMessage = NewMessage;
    bool moved[3] = {false, false, false};
    QString coded;
    coded.reserve(static_cast<qsizetype>(Letters.size()));
    char out = 0;
    for (const char letter : Letters) {
        if (!NewMessage) {
            const std::uint8_t kind = EnigmaEngine->StepRotors();
            moved[0] = true;
            moved[1] = moved[1] || kind >= 1;
            moved[2] = moved[2] || kind == 2;
        }
        out = EnigmaEngine->EncodeLetter(letter);
        NewMessage = false;
        coded.append(QChar::fromLatin1(out));
    }
    if (moved[1])
        ShowRotor(2);
    if (moved[2])
        ShowRotor(3);
    if (moved[0])
        ShowRotor(1);
    EditTastatur->append(QString::fromLatin1(Letters.data(), static_cast<qsizetype>(Letters.size())));
    if (!beganMessage)
        DrawLamp(LastLamp, false);
    DrawLamp(out, true);
    EditLampen->append(coded);
    LastLamp = out;
    DrawSignalPath();
    DescribeSignalPath(Letters.back(), out);
    // One result for the whole paste, not a lamp for every letter: the
    // coded letters one by one, as a screen reader spells them; no more
    // than 201 of them are needed to know where a cut falls.
    QString spelt;
    for (qsizetype i = 0; i < std::min<qsizetype>(coded.size(), 201); ++i) {
        if (i > 0)
            spelt += QLatin1Char(' ');
        spelt += coded.at(i);
    }
    spelt = tk::Shortened(spelt, 200, true, tr("… (gekürzt)"));
    // With the path shown step by step, its line tells where the last
    // pasted letter ended: at its lamp, as after its last station.
    if (ActionSchrittweise->isChecked()) {
        StationKey = Letters.back();
        StationLamp = LastLamp;
        const QString text = StationText(8);
        LabelSignalweg->setText(text);
        LabelSignalweg->setAccessibleName(text);
    }
    const qsizetype count = static_cast<qsizetype>(Letters.size());
    Announcer->Say(count == 1 ? tr("1 Buchstabe eingetippt: %1").arg(spelt)
                              : tr("%1 Buchstaben eingetippt: %2").arg(QString::number(count), spelt));
}

void TFormMain::ActionFuenfergruppenExecute(tk::TTextField* Field)
{
    if (!Field->text().isEmpty())
        QGuiApplication::clipboard()->setText(InGroupsOfFive(Field->text()));
}

void TFormMain::DrawLamp(char Letter, bool Lit)
{
    const int code = static_cast<unsigned char>(Letter);
    const int row = code <= 'M' ? 0 : 1;
    const int col = code <= 'M' ? code - 65 : code - 78;
    tk::TCanvas* canvas = DrawGridLampen->Canvas();
    canvas->Font.Name = QStringLiteral("MS Sans Serif");
    canvas->Font.Size = 10;
    canvas->Font.Bold = true;
    canvas->Font.Color = tk::clBlack;
    canvas->Brush.Color = Lit ? tk::clRed : tk::clWhite;
    const QRect cell = DrawGridLampen->CellRect(col, row);
    canvas->FillRect(cell);
    if (Lit)
        canvas->TextOut(cell.left() + 4, cell.top() + 4, QString(QChar::fromLatin1(Letter)));
}

void TFormMain::ClearImage(tk::TImage* Image)
{
    tk::TCanvas* canvas = Image->Canvas();
    canvas->Brush.Color = tk::clBtnFace;
    canvas->FillRect(QRect(0, 0, Image->Width(), Image->Height()));
}

int TFormMain::RowCentre(std::uint8_t Row) const
{
    // The vertical distance between two rows of a rotor table, taken afresh
    // at every call.
    const int RowPitch = StringGridWalze1->DefaultRowHeight() + StringGridWalze1->GridLineWidth();
    return (Row - 1) * RowPitch + RowPitch / 2;
}

void TFormMain::DrawConnection(tk::TImage* Image, bool Forward, std::uint8_t FromRow, std::uint8_t ToRow, Legs legs)
{
    // A line from the image's left edge at the height of FromRow, down or up
    // at x, and on at the height of ToRow to the right edge; in the reflector
    // back to the left edge, a U on its side. The way back runs 4 pixels to
    // the right of the way there, so the two never cover each other. Drawn
    // in two parts (step by step), the connection is the same lines in the
    // same order as drawn whole.
    if (Forward && legs != Legs::Out)
        ClearImage(Image);
    const int y1 = RowCentre(FromRow);
    const int x = Forward ? Image->Width() / 2 - 2 : Image->Width() / 2 + 2;
    const int y2 = RowCentre(ToRow);
    const int xEnd = Image == ImageReflektor ? 0 : Image->Width();
    tk::TCanvas* canvas = Image->Canvas();
    canvas->Pen.Color = tk::clBlack;
    canvas->Pen.Width = 2;
    if (legs != Legs::Out) {
        canvas->MoveTo(0, y1);
        canvas->LineTo(x, y1);
    } else {
        canvas->MoveTo(x, y1);
    }
    if (legs != Legs::In) {
        canvas->LineTo(x, y2);
        canvas->LineTo(xEnd, y2);
    }
}

void TFormMain::DrawSignalPath()
{
    const Tenigma& e = *EnigmaEngine;
    DrawConnection(ImageWalze1, true, e.EntryRow1, e.EntryRow2);
    DrawConnection(ImageWalze2, true, e.EntryRow2, e.EntryRow3);
    DrawConnection(ImageReflektor, true, e.EntryRow3, e.ReflectRow);
    DrawConnection(ImageWalze2, false, e.ReturnRow2, e.ReflectRow);
    DrawConnection(ImageWalze1, false, e.ReturnRow1, e.ReturnRow2);
}

void TFormMain::DescribeSignalPath(char key, char out)
{
    // Each table row is named by the letter in its first column, as the
    // person sees it on the page; the whole sentence is one text, so that a
    // translation can order it as its language needs. Rotor 3 is crossed
    // straight: the signal leaves it in the row it entered, on the way to
    // the reflector and on the way back, so it is named on both ways.
    const Tenigma& e = *EnigmaEngine;
    const auto row = [](int number) { return QString(QChar(char16_t(u'A' + number - 1))); };
    DrawGridLampen->setAccessibleDescription(
        tr("Taste %1 – Walze 1, Zeile %2 – Walze 2, Zeile %3 – Walze 3 gerade durch, Zeile %4 – Reflektor, "
           "Zeile %5 – Walze 3 gerade durch, Zeile %5 – Walze 2, Zeile %6 – Walze 1, Zeile %7 – Lampe %8")
            .arg(QString(QChar::fromLatin1(key)), row(e.EntryRow1), row(e.EntryRow2), row(e.EntryRow3),
                 row(e.ReflectRow), row(e.ReturnRow2), row(e.ReturnRow1), QString(QChar::fromLatin1(out))));
}

// ---------------------------------------------------------------- step by step

QString TFormMain::StationText(int station) const
{
    // Rows are named by their letters, as the tables' first column shows
    // them; each sentence is one text, so a translation orders it freely.
    const Tenigma& e = *EnigmaEngine;
    const auto row = [](int number) { return QString(QChar(char16_t(u'A' + number - 1))); };
    switch (station) {
    case 1:
        return tr("Taste %1: hinein in Walze 1, Zeile %2").arg(QString(QChar::fromLatin1(StationKey)), row(e.EntryRow1));
    case 2:
        return tr("Walze 1: in Zeile %1 steht %2, weiter in Walze 2, Zeile %2").arg(row(e.EntryRow1), row(e.EntryRow2));
    case 3:
        return tr("Walze 2: in Zeile %1 steht %2, weiter in Walze 3, Zeile %2").arg(row(e.EntryRow2), row(e.EntryRow3));
    case 4:
        return tr("Walze 3: gerade durch, Zeile %1").arg(row(e.EntryRow3));
    case 5:
        return tr("Reflektor: %1 wird zu %2, zurück in Zeile %2").arg(row(e.EntryRow3), row(e.ReflectRow));
    case 6:
        return tr("Walze 2 zurück: %1 steht in Zeile %2, weiter in Walze 1, Zeile %2")
            .arg(row(e.ReflectRow), row(e.ReturnRow2));
    case 7:
        return tr("Walze 1 zurück: %1 steht in Zeile %2").arg(row(e.ReturnRow2), row(e.ReturnRow1));
    default:
        return tr("Lampe %1").arg(QChar::fromLatin1(StationLamp));
    }
}

void TFormMain::ShowStation(int station, bool speak)
{
    const Tenigma& e = *EnigmaEngine;
    // Each station draws its piece of the path: together they are the
    // connections of DrawSignalPath, line for line in the same order on
    // each image, so the finished path is the one the mode off draws.
    switch (station) {
    case 1:
        // The last letter's path goes before the key enters rotor 1.
        ClearImage(ImageWalze1);
        ClearImage(ImageWalze2);
        ClearImage(ImageReflektor);
        break;
    case 2:
        DrawConnection(ImageWalze1, true, e.EntryRow1, e.EntryRow2);
        break;
    case 3:
        DrawConnection(ImageWalze2, true, e.EntryRow2, e.EntryRow3);
        break;
    case 4:
        // Straight across rotor 3, to the reflector's turn.
        DrawConnection(ImageReflektor, true, e.EntryRow3, e.ReflectRow, Legs::In);
        break;
    case 5:
        DrawConnection(ImageReflektor, true, e.EntryRow3, e.ReflectRow, Legs::Out);
        break;
    case 6:
        DrawConnection(ImageWalze2, false, e.ReturnRow2, e.ReflectRow);
        break;
    case 7:
        DrawConnection(ImageWalze1, false, e.ReturnRow1, e.ReturnRow2);
        break;
    default:
        break;
    }
    // The cell the station is about: where the key enters rotor 1, the
    // letter a row holds on the way there, the row rotor 3 is crossed in
    // and the reflector sends back to, the cell holding the returning
    // letter. The lamp is station 8's mark; no cell is marked then, as
    // with the mode off.
    struct Mark {
        tk::TStringGrid* grid;
        int col, row;
    };
    const Mark marks[] = {
        {StringGridWalze1, 0, e.EntryRow1}, {StringGridWalze1, 1, e.EntryRow1}, {StringGridWalze2, 1, e.EntryRow2},
        {StringGridWalze3, 0, e.EntryRow3}, {StringGridWalze3, 0, e.ReflectRow}, {StringGridWalze2, 1, e.ReturnRow2},
        {StringGridWalze1, 1, e.ReturnRow1},
    };
    for (tk::TStringGrid* grid : {StringGridWalze1, StringGridWalze2, StringGridWalze3}) {
        const bool here = station <= 7 && marks[station - 1].grid == grid;
        if (here)
            grid->MarkCell(marks[station - 1].col, marks[station - 1].row - 1);
        else
            grid->MarkCell(-1, -1);
    }
    const QString text = StationText(station);
    LabelSignalweg->setText(text);
    LabelSignalweg->setAccessibleName(text);
    if (station >= 8) {
        DrawLamp(StationLamp, true);
        EditLampen->append(QChar::fromLatin1(StationLamp));
        LastLamp = StationLamp;
        DescribeSignalPath(StationKey, StationLamp);
        Station = 0;
    } else {
        Station = station;
    }
    if (speak)
        Announcer->Say(text);
    UpdateStepControls();
}

void TFormMain::FinishLetter()
{
    // Every station left is drawn at once; only the lamp is told, as the
    // mode off tells it.
    while (Station > 0)
        ShowStation(Station + 1, Station + 1 == 8);
}

void TFormMain::UpdateStepControls()
{
    const bool on = ActionSchrittweise->isChecked();
    // The button follows its command's state. Disabled at the lamp while it
    // has the focus, it hands the focus on; a person who presses Space
    // through the stations would press the next button with the next Space,
    // so the focus goes to the start-position field, which Space leaves
    // alone.
    const bool hadFocus = SpeedButtonWeiter->hasFocus();
    ActionWeiter->setEnabled(on && LetterUnderWay());
    if (hadFocus && !ActionWeiter->isEnabled() && EditKonstellation->isVisible())
        EditKonstellation->setFocus(Qt::TabFocusReason);
    SpeedButtonWeiter->setVisible(on);
    LabelSignalweg->setVisible(on && PageControl->currentWidget() == TabSheetEnigma);
}

void TFormMain::SpeedButtonSchrittweiseClick()
{
    // The button follows its command's state.
    const bool on = ActionSchrittweise->isChecked();
    // Switched off in the middle of a letter, its way is shown to the end.
    if (!on) {
        FinishLetter();
        LabelSignalweg->clear();
        LabelSignalweg->setAccessibleName(tr("Station des Signalwegs"));
    }
    UpdateStepControls();
    Announcer->Say(on ? tr("Signalweg Schritt für Schritt: an") : tr("Signalweg Schritt für Schritt: aus"));
}

void TFormMain::SpeedButtonWeiterClick()
{
    if (LetterUnderWay())
        ShowStation(Station + 1, true);
}

void TFormMain::StartMessage(const QString& Position)
{
    FinishLetter();
    EditTastatur->clear();
    // The message moved to the copy keeps its start position with it, so
    // that a worksheet can hand it out to be typed back.
    KonstellationKopie = EditLampen->text().isEmpty() ? QString() : EditKonstellation->text();
    EditLampenKopie->setText(EditLampen->text());
    EditLampen->clear();
    if (LastLamp != 0)
        DrawLamp(LastLamp, false);
    NewMessage = true;
    // Set only when it changes, so a screen reader does not read the same
    // start position out again.
    if (EditKonstellation->text() != Position)
        EditKonstellation->setText(Position);
    EnigmaEngine->SetStartPosition(Position.toStdString());
    ShowRotor(1);
    ShowRotor(2);
    ShowRotor(3);
    Announcer->Say(tr("Ausgangsstellung %1, neue Nachricht").arg(Position));
}

void TFormMain::SpeedButtonNeuClick()
{
    // Before the dialog covers the page, not behind it.
    FinishLetter();
    QString value;
    for (;;) {
        // Every new try offers "ABC" again, not the entry just refused.
        value = QStringLiteral("ABC");
        if (!tk::InputQuery(tr("Walzenkonstellation festlegen"), tr("Anfangskonstellation der Walzen festlegen"), value))
            return;
        // Exactly three capitals A..Z: nothing is trimmed or converted. In
        // UTF-8 every other character takes bytes outside A..Z, so the byte
        // check is the whole check.
        if (IsStartPosition(value.toStdString()))
            break;
        tk::MessageDlg(tr("Ungültige Eingabe - drei Großbuchstaben eingeben"), tk::TMsgDlgType::Error);
    }
    StartMessage(value);
}

void TFormMain::SpeedButtonAusgangsKonstellationClick()
{
    StartMessage(EditKonstellation->text());
}

// ---------------------------------------------------------------- worksheets

ws::Worksheet TFormMain::ArbeitsblattEnigma(bool WithSolution) const
{
    ws::RotorSheetInput in;
    // A copy of the machine: its wiring is replayed from the start position
    // without moving the real rotors or drawing from the random source.
    in.Machine = EnigmaEngine;
    if (!EditLampenKopie->text().isEmpty()) {
        in.Coded = EditLampenKopie->text();
        in.StartPosition = KonstellationKopie;
    } else {
        in.Coded = EditLampen->text();
        in.StartPosition = EditKonstellation->text();
    }
    in.WithSolution = WithSolution;
    in.Date = QDate::currentDate();
    return ws::RotorSheet(in);
}

ws::Worksheet TFormMain::ArbeitsblattRivest(const ws::SheetChoice& Choice) const
{
    ws::RsaSheetInput in;
    in.Engine = RivestEngine;
    in.Blocks = Bloecke.Blocks.get();
    in.WithSolution = Choice.WithSolution;
    in.Decode = Choice.Decode;
    in.Date = QDate::currentDate();
    return ws::RsaSheet(in);
}

namespace {

void TellOutcome(tk::TAnnouncer* announcer, const ws::DialogOutcome& outcome)
{
    if (outcome.kind == ws::DialogOutcome::Kind::Saved)
        announcer->Say(TFormMain::tr("Arbeitsblatt gespeichert: %1").arg(outcome.FileName));
    else if (outcome.kind == ws::DialogOutcome::Kind::Printed)
        announcer->Say(TFormMain::tr("Arbeitsblatt gedruckt"));
}

} // namespace

void TFormMain::ActionArbeitsblattEnigmaExecute()
{
    TypingOnMachine = false;
    TellOutcome(Announcer, ws::ShowWorksheetDialog(this, false, false, [this](const ws::SheetChoice& c) {
                    return ArbeitsblattEnigma(c.WithSolution);
                }));
}

void TFormMain::ActionArbeitsblattRivestExecute()
{
    // The same checks and messages as the decode button's.
    if (!KeyCreated) {
        tk::MessageDlg(tr("Es wurde noch kein Schlüssel erzeugt"), tk::TMsgDlgType::Information);
        return;
    }
    if (!Bloecke.Blocks || Bloecke.Blocks->empty()) {
        tk::MessageDlg(tr("Es wurde keine Nachricht codiert"), tk::TMsgDlgType::Information);
        return;
    }
    TellOutcome(Announcer, ws::ShowWorksheetDialog(this, true, RivestEngine->CanDecode(),
                                                   [this](const ws::SheetChoice& c) { return ArbeitsblattRivest(c); }));
}

// ---------------------------------------------------------------- Rivest page

namespace {

void Inform(const QString& text)
{
    tk::MessageDlg(text, tk::TMsgDlgType::Information);
}

// A code or a decoded text as long as a page would flood the listener: the
// first 200 characters are told, a code cut between two numbers.
QString ForTheEar(const QString& text, bool isCode)
{
    return tk::Shortened(isCode ? text.trimmed() : text, 200, isCode, TFormMain::tr("… (gekürzt)"));
}

} // namespace

void TFormMain::SpeedButtonSchluesselClick()
{
    UseKey(new TRivest, {});
}

bool TFormMain::InputReady(const QString& fieldText, const QString& emptyMessage)
{
    // The key check comes first, also when the field is empty.
    if (!KeyCreated) {
        Inform(tr("Es wurde noch kein Schlüssel erzeugt"));
        return false;
    }
    if (fieldText.isEmpty()) {
        Inform(emptyMessage);
        return false;
    }
    return true;
}

void TFormMain::SpeedButtonCodierenClick()
{
    const QString message = EditNachricht->text();
    if (!InputReady(message, tr("Es wurde keine Nachricht eingegeben")))
        return;
    // A character the code page cannot hold, or a control character the
    // block decoding cannot bring back, would come back as another one:
    // refuse the text and say which character it is.
    const Windows1252Text bytes = ToWindows1252(message);
    if (bytes.badPosition > 0) {
        const QString place = QString::number(bytes.badPosition);
        const char16_t first = bytes.badCharacter.isEmpty() ? 0 : bytes.badCharacter.at(0).unicode();
        if (bytes.badCharacter.size() == 1 && first < 32)
            Inform(tr("Das Steuerzeichen mit dem Code %1 an Stelle %2 der Nachricht kann nicht codiert werden.")
                       .arg(QString::number(int(first)), place));
        else
            Inform(tr("Das Zeichen „%1“ an Stelle %2 der Nachricht kann nicht codiert werden. "
                      "Erlaubt sind die Zeichen des westeuropäischen Zeichensatzes Windows-1252.")
                       .arg(bytes.badCharacter, place));
        return;
    }
    EncodeResult r = RivestEngine->Encode(bytes.bytes);
    EditCodiert->setText(FromWindows1252(r.CodeString));
    EditCodiert->setCursorPosition(0); // show the first code, which the memo explains
    Memo->SetLines(EncodeExplanation(FromWindows1252(r.FirstBlock), FromWindows1252(r.FirstDigits),
                                     FromWindows1252(r.FirstCode)));
    Bloecke.Encoded(std::move(r.Blocks));
    Announcer->Say(tr("Codierte Nachricht: %1").arg(ForTheEar(EditCodiert->text(), true)));
}

void TFormMain::SpeedButtonDecodierenClick()
{
    // The key check comes first, also when the field is empty; a public key
    // alone has no t to decrypt with.
    if (!KeyCreated) {
        Inform(tr("Es wurde noch kein Schlüssel erzeugt"));
        return;
    }
    if (!RivestEngine->CanDecode()) {
        Inform(tr("Decodieren kann nur, wer den geheimen Exponenten t kennt: zu diesem öffentlichen Schlüssel "
                  "fehlt er."));
        return;
    }
    // The field holds the page's own code or one received and typed or
    // pasted: read leniently (any blanks, tabs, line breaks and commas
    // between the numbers), checked strictly, the first bad number told.
    const CodeReading code = ReadReceivedCode(EditCodiert->text().toStdString(), RivestEngine->M);
    switch (code.Fault) {
    case CodeFaultKind::None:
        break;
    case CodeFaultKind::Empty:
        Inform(tr("Es wurde keine Nachricht codiert"));
        return;
    case CodeFaultKind::NotANumber:
        tk::MessageDlg(tr("Die %1. Zahl der codierten Nachricht, ‚%2‘, ist keine ganze Zahl.")
                           .arg(QString::number(code.Group), QString::fromStdString(code.Text)),
                       tk::TMsgDlgType::Error);
        return;
    case CodeFaultKind::OutOfRange:
        tk::MessageDlg(tr("Die %1. Zahl, %2, liegt nicht zwischen 1 und m − 1 = %3.")
                           .arg(QString::number(code.Group), QString::fromStdString(code.Number),
                                QString::number(code.Largest)),
                       tk::TMsgDlgType::Error);
        return;
    }
    DecodeResult r = RivestEngine->Decode(code.CodeString);
    EditDecodiert->setText(FromWindows1252(r.DecodedText));
    EditDecodiert->setCursorPosition(0);
    Memo->SetLines(DecodeExplanation(FromWindows1252(r.FirstCode), FromWindows1252(r.FirstNumber),
                                     FromWindows1252(r.FirstText)));
    // A code that is not the page's last encryption has no blocks of its
    // own: its rows show the groups alone.
    if (Bloecke.FromLastEncoding(code.CodeString))
        Bloecke.Decoded(std::move(r.Groups));
    else
        Bloecke.Received(std::move(r.Groups));
    Announcer->Say(tr("Decodierte Nachricht: %1").arg(ForTheEar(EditDecodiert->text(), false)));
}

void TFormMain::SpeedButtonAlleBloeckeClick()
{
    // Made the first time it is needed, so that the start costs nothing more.
    if (!AlleBloecke) {
        AlleBloecke = new TAlleBloecke(this, &Bloecke, Announcer);
        AlleBloecke->OnBlockSteps = [this](int block) { ShowRechenweg(this, &Bloecke, block); };
    }
    AlleBloecke->SetFormVisible(true);
}

void TFormMain::SpeedButtonRechenwegClick()
{
    ShowRechenweg(this, &Bloecke);
}

// ---------------------------------------------------------------- explanations

// Each explanation is one sentence with placeholders, filled in one pass:
// a translation orders the numbers as its language needs, and a "%1" in the
// person's own text stays as it is.

QString TFormMain::KeyExplanation()
{
    return tr("Der Empfänger wählt die Primzahlen p und q, bestimmt m = p*q, ein zu (p-1)*(q-1) teilerfremdes t und "
              "ein s mit der Eigenschaft, dass t*s bei der Division durch (p-1)*(q-1) den Rest 1 lässt. Der "
              "Empfänger veröffentlicht m und s.");
}

QString TFormMain::EncodeExplanation(const QString& block, const QString& digits, const QString& code)
{
    return tr("Für den ersten Nachrichtenblock = \"%1\" sei das Verfahren erläutert: Jeder Buchstabe dieses Blocks "
              "wird durch seinen ASCII-Code ersetzt. Man erhält \"%2\". Diese Zahl wird mit s potenziert und das "
              "Ergebnis modulo m berechnet. Man erhält nun: \"%3\" (Es muss m größer als %2 sein). Diese Zahl kann "
              "nur mit Kenntnis des geheimen Schlüssels decodiert werden. Ohne diese Kenntnis ist eine "
              "Faktorisierung von m notwendig, was bei sehr großen Primzahlen praktisch unmöglich ist.")
        .arg(block, digits, code);
}

QString TFormMain::DecodeExplanation(const QString& code, const QString& number, const QString& text)
{
    return tr("Für den ersten codierten Block = \"%1\" sei die Decodierung erläutert: Dieser Block wird mit t "
              "potenziert und das Ergebnis modulo m berechnet. Man erhält \"%2\". Dies ist eine Folge von "
              "ASCII-Codes. Der zugehörige Nachrichtenblock ist dann \"%3\".")
        .arg(code, number, text);
}
