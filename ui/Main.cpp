#include "Main.h"

#include "Hilfe.h"
#include "ProgramInfo.h"
#include "UnitAbout.h"
#include "UnitEnigma.h"
#include "UnitRivest.h"
#include "Windows1252.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <limits>

TFormMain* FormMain = nullptr;

namespace {

const QString kProgramTitle = QString::fromUtf8(program_info::kTitle);

struct KeyPlace {
    char letter;
    int tag;
    int left, top;
};

// The keyboard in German typewriter order; Tag is the letter's place in the
// alphabet, which is what the click handler reads.
constexpr std::array<KeyPlace, 26> kKeyboard = {{
    {'Q', 17, 16, 16}, {'W', 23, 40, 16}, {'E', 5, 64, 16}, {'R', 18, 88, 16}, {'T', 20, 112, 16},
    {'Z', 26, 136, 16}, {'U', 21, 160, 16}, {'I', 9, 184, 16}, {'O', 15, 208, 16}, {'P', 16, 232, 16},
    {'A', 1, 24, 40}, {'S', 19, 48, 40}, {'D', 4, 72, 40}, {'F', 6, 96, 40}, {'G', 7, 120, 40},
    {'H', 8, 144, 40}, {'J', 10, 168, 40}, {'K', 11, 192, 40}, {'L', 12, 216, 40},
    {'Y', 25, 32, 67}, {'X', 24, 56, 67}, {'C', 3, 80, 67}, {'V', 22, 104, 67}, {'B', 2, 128, 67},
    {'N', 14, 152, 67}, {'M', 13, 176, 67},
}};

tk::TSpeedButton* MakeSpeedButton(QWidget* parent, const QString& name, const QRect& geometry,
                                  const QString& glyph, const QString& hint)
{
    auto* button = new tk::TSpeedButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->SetGlyph(glyph);
    button->SetHint(hint);
    return button;
}

QLabel* Label(QWidget* parent, const QString& name, int x, int y, const QString& caption)
{
    return tk::Named(tk::MakeLabel(parent, x, y, caption), name, caption);
}

QLineEdit* Edit(QWidget* parent, const QString& name, const QRect& geometry, bool readOnly, const QString& accessibleName)
{
    return tk::Named(tk::MakeEdit(parent, geometry, readOnly), name, accessibleName);
}

// The Enigma page's message fields: read-only, no length limit, and as quick
// at the ten-thousandth letter as at the first.
tk::TTextField* MessageField(QWidget* parent, const QString& name, const QRect& geometry, const QString& accessibleName)
{
    auto* field = tk::Named(new tk::TTextField(parent), name, accessibleName);
    field->setGeometry(geometry);
    return field;
}

} // namespace

TFormMain::TFormMain() : tk::TForm(Position::Designed, QPoint(114, 229))
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(kProgramTitle);
    setAccessibleName(kProgramTitle);
    // Outer size 755 x 577 with a sizeable frame: 739 x 538 inside it.
    resize(739, 538);

    CreateToolBar();

    PageControl = tk::Named(new QTabWidget(this), QStringLiteral("PageControl"), QStringLiteral("Seiten"));
    PageControl->setGeometry(24, 32, 689, 481);
    PageControl->setFocusPolicy(Qt::TabFocus);
    TabSheetEnigma = tk::Named(new QWidget, QStringLiteral("TabSheetEnigma"), QStringLiteral("Enigma ohne Steckbrett"));
    TabSheetPgP = tk::Named(new QWidget, QStringLiteral("TabSheetPgP"), QStringLiteral("Rivest-Schema"));
    PageControl->addTab(TabSheetEnigma, QStringLiteral("Enigma ohne Steckbrett"));
    PageControl->addTab(TabSheetPgP, QStringLiteral("Rivest-Schema"));
    for (QWidget* page : {TabSheetEnigma, TabSheetPgP})
        page->setAutoFillBackground(true);

    CreateEnigmaPage();
    CreateRivestPage();
    PageControl->setCurrentWidget(TabSheetEnigma);

    FormCreate();
    // Sees key presses before the focused control does, so that a letter
    // types on the machine whichever control of the page has the focus.
    qApp->installEventFilter(this);
}

void TFormMain::CreateToolBar()
{
    ToolBarMain = tk::Named(new QFrame(this), QStringLiteral("ToolBarMain"), QStringLiteral("Werkzeugleiste"));
    ToolBarMain->setGeometry(0, 0, width(), 29);
    SpeedButtonInfo = MakeSpeedButton(ToolBarMain, QStringLiteral("SpeedButtonInfo"), QRect(0, 2, 23, 22),
                                      QStringLiteral(":/glyphs/info.bmp"), QStringLiteral("Autor"));
    SpeedButtonHelp = MakeSpeedButton(ToolBarMain, QStringLiteral("SpeedButtonHelp"), QRect(23, 2, 23, 22),
                                      QStringLiteral(":/glyphs/help.bmp"), QStringLiteral("Hinweise"));
    // Only a separator between the exit button and the other two.
    SplitterMain = tk::Named(new QFrame(ToolBarMain), QStringLiteral("SplitterMain"), QStringLiteral("Trennlinie"));
    SplitterMain->setGeometry(46, 2, 3, 22);
    SplitterMain->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    SpeedButtonBeenden = MakeSpeedButton(ToolBarMain, QStringLiteral("SpeedButtonBeenden"), QRect(49, 2, 23, 22),
                                         QStringLiteral(":/glyphs/exit.bmp"), QStringLiteral("Beenden"));
    connect(SpeedButtonInfo, &QToolButton::clicked, this, [this] { SpeedButtonInfoClick(); });
    connect(SpeedButtonHelp, &QToolButton::clicked, this, [this] { SpeedButtonHelpClick(); });
    connect(SpeedButtonBeenden, &QToolButton::clicked, this, [this] { SpeedButtonBeendenClick(); });
}

void TFormMain::CreateEnigmaPage()
{
    QWidget* page = TabSheetEnigma;

    SpeedButtonNeu = MakeSpeedButton(page, QStringLiteral("SpeedButtonNeu"), QRect(0, 0, 23, 22),
                                     QStringLiteral(":/glyphs/neu.bmp"),
                                     QStringLiteral("Neue Walzenstellung/ Neue Nachricht"));
    SpeedButtonAusgangsKonstellation = MakeSpeedButton(
        page, QStringLiteral("SpeedButtonAusgangsKonstellation"), QRect(24, 0, 23, 22),
        QStringLiteral(":/glyphs/ausgang.bmp"),
        QStringLiteral("Walzen auf die Ausgangskonstellation der letzten Nachricht zurücksetzen/ Neue Nachricht"));
    connect(SpeedButtonNeu, &QToolButton::clicked, this, [this] { SpeedButtonNeuClick(); });
    connect(SpeedButtonAusgangsKonstellation, &QToolButton::clicked, this,
            [this] { SpeedButtonAusgangsKonstellationClick(); });

    LabelKonstellation = Label(page, QStringLiteral("LabelKonstellation"), 8, 32,
                               QStringLiteral("Walzenausgangsstellung der aktuellen Nachricht:"));
    // The shipped font runs a little wider than the one the page was laid
    // out for; a touch tighter, this caption ends before the field beside it.
    QFont tighter = LabelKonstellation->font();
    tighter.setLetterSpacing(QFont::PercentageSpacing, 98);
    LabelKonstellation->setFont(tighter);
    LabelKonstellation->adjustSize();
    EditKonstellation = Edit(page, QStringLiteral("EditKonstellation"), QRect(248, 24, 49, 21), true,
                             QStringLiteral("Walzenausgangsstellung der aktuellen Nachricht"));

    LabelEditTastatur = Label(page, QStringLiteral("LabelEditTastatur"), 96, 48, QStringLiteral("Zu codierende Nachricht"));
    EditTastatur = MessageField(page, QStringLiteral("EditTastatur"), QRect(16, 64, 289, 21),
                                QStringLiteral("Zu codierende Nachricht"));
    EditTastatur->setToolTip(QStringLiteral("Zeigt den eingegebenen Text an"));

    LabelTastatur = Label(page, QStringLiteral("LabelTastatur"), 128, 96, QStringLiteral("Tastaturfeld"));
    PanelTastatur = tk::Named(new QFrame(page), QStringLiteral("PanelTastatur"), QStringLiteral("Tastaturfeld"));
    PanelTastatur->setGeometry(16, 112, 289, 105);
    PanelTastatur->setFrameStyle(QFrame::Panel | QFrame::Raised);
    for (std::size_t n = 0; n < kKeyboard.size(); ++n) {
        const KeyPlace& key = kKeyboard[n];
        const QString letter(QChar::fromLatin1(key.letter));
        auto* button = tk::Named(new tk::TSpeedButton(PanelTastatur), QStringLiteral("SpeedButton") + letter, letter);
        button->setText(letter);
        button->Tag = key.tag;
        button->setGeometry(key.left, key.top, 23, 22);
        connect(button, &QToolButton::clicked, this, [this, button] { SpeedButtonTastaturClick(button); });
        KeyboardButtons[n] = button;
    }

    LabelLampen = Label(page, QStringLiteral("LabelLampen"), 128, 240, QStringLiteral("Lampenfeld"));
    DrawGridLampen = tk::Named(new tk::TDrawGrid(page, 13, 2, 20, 24, 1), QStringLiteral("DrawGridLampen"),
                               QStringLiteral("Lampenfeld"));
    DrawGridLampen->setGeometry(16, 256, 289, 65);

    LabelEditLampe = Label(page, QStringLiteral("LabelEditLampe"), 96, 344, QStringLiteral("Kodierte Nachricht"));
    EditLampen = MessageField(page, QStringLiteral("EditLampen"), QRect(16, 360, 289, 21), QStringLiteral("Kodierte Nachricht"));
    EditLampen->setToolTip(QStringLiteral("Zeigt den codierten Text an"));
    LabelEditLampenKopie = Label(page, QStringLiteral("LabelEditLampenKopie"), 88, 400,
                                 QStringLiteral("Zuletzt codierte Nachricht"));
    EditLampenKopie = MessageField(page, QStringLiteral("EditLampenKopie"), QRect(16, 416, 289, 21),
                                   QStringLiteral("Zuletzt codierte Nachricht"));

    // The images of the signal path lie under the rotor tables, which they
    // overlap by one pixel on either side.
    ImageWalze1 = tk::Named(new tk::TImage(page), QStringLiteral("ImageWalze1"), QStringLiteral("Signalweg zwischen Walze 1 und Walze 2"));
    ImageWalze1->setGeometry(368, 24, 33, 425);
    ImageWalze2 = tk::Named(new tk::TImage(page), QStringLiteral("ImageWalze2"), QStringLiteral("Signalweg zwischen Walze 2 und Walze 3"));
    ImageWalze2->setGeometry(456, 24, 33, 425);
    ImageReflektor = tk::Named(new tk::TImage(page), QStringLiteral("ImageReflektor"), QStringLiteral("Signalweg durch den Reflektor"));
    ImageReflektor->setGeometry(544, 24, 105, 425);

    const int tableLeft[3] = {312, 400, 488};
    tk::TStringGrid** tables[3] = {&StringGridWalze1, &StringGridWalze2, &StringGridWalze3};
    QLabel** labels[3] = {&LabelWalze1, &LabelWalze2, &LabelWalze3};
    for (int i = 0; i < 3; ++i) {
        const QString number = QString::number(i + 1);
        *labels[i] = Label(page, QStringLiteral("LabelWalze") + number, tableLeft[i] + 8, 8, QStringLiteral("Walze ") + number);
        auto* grid = tk::Named(new tk::TStringGrid(page, 2, 26, 23, 15, 1), QStringLiteral("StringGridWalze") + number,
                               QStringLiteral("Walze ") + number);
        grid->setGeometry(tableLeft[i], 24, 57, 426);
        *tables[i] = grid;
    }
    LabelReflektor = Label(page, QStringLiteral("LabelReflektor"), 568, 8, QStringLiteral("Reflektor"));
}

void TFormMain::CreateRivestPage()
{
    QWidget* page = TabSheetPgP;

    SpeedButtonSchluessel = MakeSpeedButton(page, QStringLiteral("SpeedButtonSchluessel"), QRect(8, 2, 23, 22),
                                            QStringLiteral(":/glyphs/schluessel.bmp"), QStringLiteral("Schlüssel erzeugen"));
    SpeedButtonCodieren = MakeSpeedButton(page, QStringLiteral("SpeedButtonCodieren"), QRect(32, 2, 23, 22),
                                          QStringLiteral(":/glyphs/codieren.bmp"), QStringLiteral("Nachricht codieren"));
    SpeedButtonDecodieren = MakeSpeedButton(page, QStringLiteral("SpeedButtonDecodieren"), QRect(56, 2, 23, 22),
                                            QStringLiteral(":/glyphs/decodieren.bmp"), QStringLiteral("Nachricht decodieren"));
    connect(SpeedButtonSchluessel, &QToolButton::clicked, this, [this] { SpeedButtonSchluesselClick(); });
    connect(SpeedButtonCodieren, &QToolButton::clicked, this, [this] { SpeedButtonCodierenClick(); });
    connect(SpeedButtonDecodieren, &QToolButton::clicked, this, [this] { SpeedButtonDecodierenClick(); });

    LabelGeheim1 = Label(page, QStringLiteral("LabelGeheim1"), 16, 32, QStringLiteral("Geheime Schlüssel"));
    LabelOffen1 = Label(page, QStringLiteral("LabelOffen1"), 312, 32, QStringLiteral("Öffentliche Schlüssel"));
    // Blanks put one letter over each number field.
    LabelGeheim2 = Label(page, QStringLiteral("LabelGeheim2"), 16, 48,
                         QStringLiteral("            P                       Q                           T"));
    LabelGeheim2->setAccessibleName(QStringLiteral("P Q T"));
    LabelOffen2 = Label(page, QStringLiteral("LabelOffen2"), 312, 48,
                        QStringLiteral("               S                                M         "));
    LabelOffen2->setAccessibleName(QStringLiteral("S M"));

    EditP = Edit(page, QStringLiteral("EditP"), QRect(16, 64, 75, 21), true, QStringLiteral("Geheimer Schlüssel p"));
    EditQ = Edit(page, QStringLiteral("EditQ"), QRect(96, 64, 75, 21), true, QStringLiteral("Geheimer Schlüssel q"));
    EditT = Edit(page, QStringLiteral("EditT"), QRect(176, 64, 100, 21), true, QStringLiteral("Geheimer Schlüssel t"));
    EditS = Edit(page, QStringLiteral("EditS"), QRect(312, 64, 100, 21), true, QStringLiteral("Öffentlicher Schlüssel s"));
    EditM = Edit(page, QStringLiteral("EditM"), QRect(416, 64, 100, 21), true, QStringLiteral("Öffentlicher Schlüssel m"));

    LabelNachricht = Label(page, QStringLiteral("LabelNachricht"), 16, 112, QStringLiteral("Nachricht"));
    LabelCodiert = Label(page, QStringLiteral("LabelCodiert"), 200, 112, QStringLiteral("Codierte Nachricht"));
    EditNachricht = Edit(page, QStringLiteral("EditNachricht"), QRect(16, 128, 180, 21), false, QStringLiteral("Nachricht"));
    // The message field has no length limit (Qt's default is 32767).
    EditNachricht->setMaxLength(std::numeric_limits<int>::max());
    EditCodiert = Edit(page, QStringLiteral("EditCodiert"), QRect(200, 128, 329, 21), true, QStringLiteral("Codierte Nachricht"));
    EditCodiert->setMaxLength(std::numeric_limits<int>::max());
    LabelDecodiert = Label(page, QStringLiteral("LabelDecodiert"), 200, 176, QStringLiteral("Decodierte Nachricht"));
    EditDecodiert = Edit(page, QStringLiteral("EditDecodiert"), QRect(200, 192, 180, 21), true, QStringLiteral("Decodierte Nachricht"));
    EditDecodiert->setMaxLength(std::numeric_limits<int>::max());

    // A rich text view only because it honours a fixed line height (see
    // ShowExplanation); the memo holds plain text and is never edited.
    Memo = tk::Named(new QTextEdit(page), QStringLiteral("Memo"), QStringLiteral("Erläuterung"));
    Memo->setGeometry(16, 259, 225, 169);
    Memo->setReadOnly(true);
    Memo->setAcceptRichText(false);
    Memo->setUndoRedoEnabled(false);
    Memo->setLineWrapMode(QTextEdit::WidgetWidth);
    // Narrow margins, as a classic memo has, so the longest explanation fits;
    // should a text ever be longer, a scroll bar appears rather than hiding it.
    Memo->document()->setDocumentMargin(2);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setFocusPolicy(Qt::ClickFocus);
}

void TFormMain::resizeEvent(QResizeEvent* event)
{
    // The toolbar spans the window; everything else keeps its place and size.
    ToolBarMain->setGeometry(0, 0, width(), 29);
    tk::TForm::resizeEvent(event);
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && isActiveWindow() &&
        PageControl->currentWidget() == TabSheetEnigma)
        return TypeOnComputerKeyboard(*static_cast<QKeyEvent*>(event));
    return tk::TForm::eventFilter(watched, event);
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
        AboutBox->SetVisible(true);
}

void TFormMain::SpeedButtonHelpClick()
{
    if (Hinweise)
        Hinweise->SetVisible(true);
}

void TFormMain::SpeedButtonBeendenClick()
{
    QApplication::quit();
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
    DrawLamp(out, true);
    EditLampen->append(QChar::fromLatin1(out));
    LastLamp = out;
    DrawSignalPath();
    DescribeSignalPath(Letter, out);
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
    canvas->FillRect(QRect(0, 0, Image->width(), Image->height()));
}

void TFormMain::DrawSignalPath()
{
    // The vertical distance between two rows of a rotor table.
    const int RowPitch = StringGridWalze1->DefaultRowHeight() + StringGridWalze1->GridLineWidth();

    const auto RowCentre = [RowPitch](std::uint8_t Row) { return (Row - 1) * RowPitch + RowPitch / 2; };

    // A line from the image's left edge at the height of FromRow, down or up
    // at x, and on at the height of ToRow to the right edge; in the reflector
    // back to the left edge, a U on its side. The way back runs 4 pixels to
    // the right of the way there, so the two never cover each other.
    const auto DrawConnection = [&](tk::TImage* Image, bool Forward, std::uint8_t FromRow, std::uint8_t ToRow) {
        if (Forward)
            ClearImage(Image);
        const int y1 = RowCentre(FromRow);
        const int x = Forward ? Image->width() / 2 - 2 : Image->width() / 2 + 2;
        const int y2 = RowCentre(ToRow);
        const int xEnd = Image == ImageReflektor ? 0 : Image->width();
        tk::TCanvas* canvas = Image->Canvas();
        canvas->Pen.Color = tk::clBlack;
        canvas->Pen.Width = 2;
        canvas->MoveTo(0, y1);
        canvas->LineTo(x, y1);
        canvas->LineTo(x, y2);
        canvas->LineTo(xEnd, y2);
    };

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
    // person sees it on the page.
    const Tenigma& e = *EnigmaEngine;
    const QString dash = QStringLiteral(" – ");
    const auto step = [&](const QString& where, int row) {
        return dash + where + QStringLiteral(", Zeile ") + QChar(char16_t(u'A' + row - 1));
    };
    DrawGridLampen->setAccessibleDescription(
        QString(QChar::fromLatin1(key)) + step(QStringLiteral("Walze 1"), e.EntryRow1) +
        step(QStringLiteral("Walze 2"), e.EntryRow2) + step(QStringLiteral("Walze 3"), e.EntryRow3) +
        step(QStringLiteral("Reflektor"), e.ReflectRow) + step(QStringLiteral("Walze 2"), e.ReturnRow2) +
        step(QStringLiteral("Walze 1"), e.ReturnRow1) + dash + QStringLiteral("Lampe ") + QChar::fromLatin1(out));
}

void TFormMain::StartMessage(const QString& Position)
{
    EditTastatur->clear();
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
}

void TFormMain::SpeedButtonNeuClick()
{
    QString value;
    for (;;) {
        // Every new try offers "ABC" again, not the entry just refused.
        value = QStringLiteral("ABC");
        if (!tk::InputQuery(QStringLiteral("Walzenkonstellation festlegen"),
                            QStringLiteral("Anfangskonstellation der Walzen festlegen"), value))
            return;
        // Exactly three capitals A..Z: nothing is trimmed or converted. In
        // UTF-8 every other character takes bytes outside A..Z, so the byte
        // check is the whole check.
        if (IsStartPosition(value.toStdString()))
            break;
        tk::MessageDlg(QStringLiteral("Ungültige Eingabe - drei Großbuchstaben eingeben"), tk::TMsgDlgType::Error);
    }
    StartMessage(value);
}

void TFormMain::SpeedButtonAusgangsKonstellationClick()
{
    StartMessage(EditKonstellation->text());
}

// ---------------------------------------------------------------- Rivest page

namespace {

void Inform(const QString& text)
{
    tk::MessageDlg(text, tk::TMsgDlgType::Information);
}

// Pixels from one line of the memo to the next. The longest explanation (a
// first block of three wide characters with three-digit codes, coded to ten
// digits) wraps to 13 lines; at the font's own spacing of 13 px they need
// 169 px, more than the 163 px inside the frame and margins, and the last
// sentence hid behind a scroll bar. 12 px, a quarter pixel under the font's
// height, still keeps the accents of one line clear of the descenders of the
// line above. 13 lines take 156 px, and since the spacing is fixed in pixels
// it stays so whatever another desktop's font settings make of the font's
// height; wider glyphs there would have to take 7 px from every line before
// that text wrapped to a 14th.
constexpr int kMemoLineHeight = 12;

// Shows an explanation in the memo with every line kMemoLineHeight apart.
void ShowExplanation(QTextEdit* memo, const QString& text)
{
    // The text goes in with its line height already set: laid out once at
    // the font's spacing it would not fit, the scroll bar would appear, and
    // the lines, now rewrapped to the narrower width, would keep it there.
    memo->clear();
    QTextBlockFormat lines;
    lines.setLineHeight(kMemoLineHeight, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(memo->document());
    cursor.setBlockFormat(lines);
    cursor.insertText(text);
}

} // namespace

void TFormMain::SpeedButtonSchluesselClick()
{
    delete RivestEngine;
    RivestEngine = new TRivest;
    EditP->setText(QString::number(RivestEngine->P));
    EditQ->setText(QString::number(RivestEngine->Q));
    EditT->setText(QString::number(RivestEngine->T));
    EditM->setText(QString::number(RivestEngine->M));
    EditS->setText(QString::number(RivestEngine->S));
    KeyCreated = true;
    ShowExplanation(Memo, QStringLiteral("Der Empfänger wählt die Primzahlen p und q, bestimmt m = p*q,")
                          + QStringLiteral(" ein zu (p-1)*(q-1) teilerfremdes t und ein s mit der Eigenschaft,")
                          + QStringLiteral(" dass t*s bei der Division durch (p-1)*(q-1) den Rest 1 lässt.")
                          + QStringLiteral(" Der Empfänger veröffentlicht m und s."));
}

bool TFormMain::InputReady(const QString& fieldText, const QString& emptyMessage)
{
    // The key check comes first, also when the field is empty.
    if (!KeyCreated) {
        Inform(QStringLiteral("Es wurde noch kein Schlüssel erzeugt"));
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
    if (!InputReady(message, QStringLiteral("Es wurde keine Nachricht eingegeben")))
        return;
    // A character the code page cannot hold, or a control character the
    // block decoding cannot bring back, would come back as another one:
    // refuse the text and say which character it is.
    const Windows1252Text bytes = ToWindows1252(message);
    if (bytes.badPosition > 0) {
        const QString place = QString::number(bytes.badPosition);
        const char16_t first = bytes.badCharacter.isEmpty() ? 0 : bytes.badCharacter.at(0).unicode();
        if (bytes.badCharacter.size() == 1 && first < 32)
            Inform(QStringLiteral("Das Steuerzeichen mit dem Code %1 an Stelle %2 der Nachricht kann nicht codiert werden.")
                       .arg(int(first))
                       .arg(place));
        else
            Inform(QStringLiteral("Das Zeichen „%1“ an Stelle %2 der Nachricht kann nicht codiert werden. "
                                  "Erlaubt sind die Zeichen des westeuropäischen Zeichensatzes Windows-1252.")
                       .arg(bytes.badCharacter, place));
        return;
    }
    const EncodeResult r = RivestEngine->Encode(bytes.bytes);
    EditCodiert->setText(FromWindows1252(r.CodeString));
    EditCodiert->setCursorPosition(0); // show the first code, which the memo explains
    ShowExplanation(Memo, QStringLiteral("Für den ersten Nachrichtenblock = \"") + FromWindows1252(r.FirstBlock)
                          + QStringLiteral("\" sei das Verfahren erläutert:")
                          + QStringLiteral(" Jeder Buchstabe dieses Blocks wird durch seinen ASCII-Code ersetzt. ")
                          + QStringLiteral("Man erhält \"") + FromWindows1252(r.FirstDigits)
                          + QStringLiteral("\". Diese Zahl wird mit s potenziert und das Ergebnis modulo m berechnet. ")
                          + QStringLiteral("Man erhält nun: \"") + FromWindows1252(r.FirstCode)
                          + QStringLiteral("\" (Es muss m größer als ") + FromWindows1252(r.FirstDigits)
                          + QStringLiteral(" sein). Diese Zahl kann nur mit Kenntnis des geheimen Schlüssels decodiert werden. ")
                          + QStringLiteral("Ohne diese Kenntnis ist eine Faktorisierung von m notwendig, was bei sehr ")
                          + QStringLiteral("großen Primzahlen praktisch unmöglich ist."));
}

void TFormMain::SpeedButtonDecodierenClick()
{
    const QString code = EditCodiert->text();
    if (!InputReady(code, QStringLiteral("Es wurde keine Nachricht codiert")))
        return;
    // The code field only ever holds digits and blanks made by Encode.
    const DecodeResult r = RivestEngine->Decode(code.toStdString());
    EditDecodiert->setText(FromWindows1252(r.DecodedText));
    EditDecodiert->setCursorPosition(0);
    ShowExplanation(Memo, QStringLiteral("Für den ersten codierten Block = \"") + FromWindows1252(r.FirstCode)
                          + QStringLiteral("\" sei die Decodierung erläutert: Dieser Block wird mit t potenziert")
                          + QStringLiteral(" und das Ergebnis modulo m berechnet. Man erhält \"") + FromWindows1252(r.FirstNumber)
                          + QStringLiteral("\". Dies ist eine Folge von ASCII-Codes. Der zugehörige Nachrichtenblock")
                          + QStringLiteral(" ist dann \"") + FromWindows1252(r.FirstText) + QStringLiteral("\"."));
}
