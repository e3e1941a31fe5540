// How the main window is made: the toolbar, the two pages and every
// control in its designed place (pixels at 96 dots per inch), named for the
// code and for screen readers. What the controls do is in Main.cpp.
#include "Main.h"

#include "Language.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTextEdit>

#include <array>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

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

// A speed button with its glyph; its hint and tool tip come from the
// command it is tied to (CreateCommands).
tk::TSpeedButton* MakeSpeedButton(QWidget* parent, const QString& name, const QRect& geometry, const QString& glyph)
{
    auto* button = new tk::TSpeedButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->SetGlyph(glyph);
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
    // A stop of the Tab order, read by keys.
    field->setFocusPolicy(Qt::StrongFocus);
    return field;
}

// The line under the rotor tables that says the station of the step-by-step
// signal path. A zoom step lays the page out anew and finishes the letter
// under way first, as every other change does: the line hears of the step.
class StationLine : public QLabel, public tk::Zoomable {
public:
    StationLine(QWidget* parent, std::function<void()> onZoom) : QLabel(parent), onZoom_(std::move(onZoom)) {}
    void ZoomChanged() override
    {
        if (onZoom_)
            onZoom_();
    }

private:
    std::function<void()> onZoom_;
};

} // namespace

TFormMain::TFormMain() : tk::TForm(Position::Designed, QPoint(114, 229))
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(ProgramTitle());
    setAccessibleName(ProgramTitle());
    // Outer size 755 x 577 with a sizeable frame: 739 x 538 inside it.
    SetClientSize(QSize(739, 538));
    // Maximised or full screen for a projector, the pages grow to fill it.
    SetZoomsToFill(true);

    CreateToolBar();

    PageControl = tk::Named(new QTabWidget(Client()), QStringLiteral("PageControl"), tr("Seiten"));
    PageControl->setGeometry(24, 32, 689, 481);
    // Its tab bar is the stop of the Tab order: the tab control itself
    // would be a second stop that hands the focus on to the same tab bar.
    PageControl->setFocusPolicy(Qt::NoFocus);
    PageControl->tabBar()->setFocusPolicy(Qt::TabFocus);
    TabSheetEnigma = tk::Named(new QWidget, QStringLiteral("TabSheetEnigma"), tr("Enigma ohne Steckbrett"));
    TabSheetPgP = tk::Named(new QWidget, QStringLiteral("TabSheetPgP"), tr("Rivest-Schema"));
    PageControl->addTab(TabSheetEnigma, tr("Enigma ohne Steckbrett"));
    PageControl->addTab(TabSheetPgP, tr("Rivest-Schema"));
    for (QWidget* page : {TabSheetEnigma, TabSheetPgP})
        page->setAutoFillBackground(true);

    CreateEnigmaPage();
    CreateRivestPage();
    PageControl->setCurrentWidget(TabSheetEnigma);
    Announcer = new tk::TAnnouncer(Client());
    CreateKeys();
    CreateCommands();

    FormCreate();
    // Sees key presses before the focused control does, so that a letter
    // types on the machine whichever control of the page has the focus.
    qApp->installEventFilter(this);
}

void TFormMain::CreateToolBar()
{
    ToolBarMain = tk::Named(new QFrame(Client()), QStringLiteral("ToolBarMain"), tr("Werkzeugleiste"));
    ToolBarMain->setGeometry(0, 0, 739, 29);
    // The toolbar spans the window; everything else keeps its place and size.
    OnClientResize = [this] { ToolBarMain->setGeometry(0, 0, Client()->width(), tk::Scaled(29)); };
    SpeedButtonInfo = MakeSpeedButton(ToolBarMain, QStringLiteral("SpeedButtonInfo"), QRect(0, 2, 23, 22),
                                      QStringLiteral(":/glyphs/info.bmp"));
    SpeedButtonHelp = MakeSpeedButton(ToolBarMain, QStringLiteral("SpeedButtonHelp"), QRect(23, 2, 23, 22),
                                      QStringLiteral(":/glyphs/help.bmp"));
    // Only a separator between the exit button and the other two.
    SplitterMain = tk::Named(new QFrame(ToolBarMain), QStringLiteral("SplitterMain"), tr("Trennlinie"));
    SplitterMain->setGeometry(46, 2, 3, 22);
    SplitterMain->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    SpeedButtonBeenden = MakeSpeedButton(ToolBarMain, QStringLiteral("SpeedButtonBeenden"), QRect(49, 2, 23, 22),
                                         QStringLiteral(":/glyphs/exit.bmp"));
}

void TFormMain::CreateEnigmaPage()
{
    QWidget* page = TabSheetEnigma;

    SpeedButtonNeu = MakeSpeedButton(page, QStringLiteral("SpeedButtonNeu"), QRect(0, 0, 23, 22),
                                     QStringLiteral(":/glyphs/neu.bmp"));
    SpeedButtonAusgangsKonstellation = MakeSpeedButton(
        page, QStringLiteral("SpeedButtonAusgangsKonstellation"), QRect(24, 0, 23, 22),
        QStringLiteral(":/glyphs/ausgang.bmp"));

    // The step-by-step mode: a toggle with the two start buttons, and the
    // button for the next station beside it, shown while the mode is on
    // (their commands in CreateCommands).
    SpeedButtonSchrittweise = MakeSpeedButton(page, QStringLiteral("SpeedButtonSchrittweise"), QRect(48, 0, 23, 22),
                                              QStringLiteral(":/glyphs/schritte.bmp"));
    SpeedButtonWeiter = new tk::TSpeedButton(page);
    SpeedButtonWeiter->setObjectName(QStringLiteral("SpeedButtonWeiter"));
    SpeedButtonWeiter->setText(tr("Weiter"));
    SpeedButtonWeiter->setGeometry(72, 0, 57, 22);
    SpeedButtonWeiter->setVisible(false);
    // Right of the step-by-step toggle and its „Weiter“, which end at x = 129.
    SpeedButtonArbeitsblattEnigma = MakeSpeedButton(page, QStringLiteral("SpeedButtonArbeitsblattEnigma"),
                                                    QRect(136, 0, 23, 22), QStringLiteral(":/glyphs/arbeitsblatt.bmp"));

    LabelKonstellation = Label(page, QStringLiteral("LabelKonstellation"), 8, 32,
                               tr("Walzenausgangsstellung der aktuellen Nachricht:"));
    // The shipped font runs a little wider than the one the page was laid
    // out for; a touch tighter, this caption ends before the field beside it.
    QFont tighter = LabelKonstellation->font();
    tighter.setLetterSpacing(QFont::PercentageSpacing, 98);
    LabelKonstellation->setFont(tighter);
    LabelKonstellation->adjustSize();
    EditKonstellation = Edit(page, QStringLiteral("EditKonstellation"), QRect(248, 24, 49, 21), true,
                             tr("Walzenausgangsstellung der aktuellen Nachricht"));

    LabelEditTastatur = Label(page, QStringLiteral("LabelEditTastatur"), 96, 48, tr("Zu codierende Nachricht"));
    EditTastatur = MessageField(page, QStringLiteral("EditTastatur"), QRect(16, 64, 289, 21),
                                tr("Zu codierende Nachricht"));
    EditTastatur->setToolTip(tr("Zeigt den eingegebenen Text an"));

    LabelTastatur = Label(page, QStringLiteral("LabelTastatur"), 128, 96, tr("Tastaturfeld"));
    PanelTastatur = tk::Named(new QFrame(page), QStringLiteral("PanelTastatur"), tr("Tastaturfeld"));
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

    LabelLampen = Label(page, QStringLiteral("LabelLampen"), 128, 240, tr("Lampenfeld"));
    DrawGridLampen = tk::Named(new tk::TDrawGrid(page, 13, 2, 20, 24, 1), QStringLiteral("DrawGridLampen"),
                               tr("Lampenfeld"));
    DrawGridLampen->setGeometry(16, 256, 289, 65);

    LabelEditLampe = Label(page, QStringLiteral("LabelEditLampe"), 96, 344, tr("Kodierte Nachricht"));
    EditLampen = MessageField(page, QStringLiteral("EditLampen"), QRect(16, 360, 289, 21), tr("Kodierte Nachricht"));
    EditLampen->setToolTip(tr("Zeigt den codierten Text an"));
    LabelEditLampenKopie = Label(page, QStringLiteral("LabelEditLampenKopie"), 88, 400,
                                 tr("Zuletzt codierte Nachricht"));
    EditLampenKopie = MessageField(page, QStringLiteral("EditLampenKopie"), QRect(16, 416, 289, 21),
                                   tr("Zuletzt codierte Nachricht"));

    // The images of the signal path lie under the rotor tables, which they
    // overlap by one pixel on either side.
    ImageWalze1 = tk::Named(new tk::TImage(page), QStringLiteral("ImageWalze1"), tr("Signalweg zwischen Walze 1 und Walze 2"));
    ImageWalze1->setGeometry(368, 24, 33, 425);
    ImageWalze2 = tk::Named(new tk::TImage(page), QStringLiteral("ImageWalze2"), tr("Signalweg zwischen Walze 2 und Walze 3"));
    ImageWalze2->setGeometry(456, 24, 33, 425);
    ImageReflektor = tk::Named(new tk::TImage(page), QStringLiteral("ImageReflektor"), tr("Signalweg durch den Reflektor"));
    ImageReflektor->setGeometry(544, 24, 105, 425);

    const int tableLeft[3] = {312, 400, 488};
    tk::TStringGrid** tables[3] = {&StringGridWalze1, &StringGridWalze2, &StringGridWalze3};
    QLabel** labels[3] = {&LabelWalze1, &LabelWalze2, &LabelWalze3};
    for (int i = 0; i < 3; ++i) {
        const QString number = QString::number(i + 1);
        *labels[i] = Label(page, QStringLiteral("LabelWalze") + number, tableLeft[i] + 8, 8, tr("Walze %1").arg(number));
        auto* grid = tk::Named(new tk::TStringGrid(page, 2, 26, 23, 15, 1), QStringLiteral("StringGridWalze") + number,
                               tr("Walze %1").arg(number));
        grid->setGeometry(tableLeft[i], 24, 57, 426);
        // Read as a table by a screen reader: a row of each letter, and the
        // letter the rotor puts there.
        grid->SetTitles({tr("Zeile"), tr("Buchstabe")}, 0, tr("Zeile %1, Buchstabe %2"));
        *tables[i] = grid;
    }
    LabelReflektor = Label(page, QStringLiteral("LabelReflektor"), 568, 8, tr("Reflektor"));

    // The tables fill the page's height: the station's line stands just
    // below the page, under the tables, as wide as the page, bold for the
    // back of the room.
    auto* line = new StationLine(Client(), [this] { FinishLetter(); });
    LabelSignalweg = tk::Named(static_cast<QLabel*>(line), QStringLiteral("LabelSignalweg"), tr("Station des Signalwegs"));
    LabelSignalweg->setTextFormat(Qt::PlainText);
    LabelSignalweg->setFont(tk::PixelFont(tk::kDesignedFontPixels, true));
    LabelSignalweg->setGeometry(24, 516, 689, 19);
    LabelSignalweg->setVisible(false);
}

void TFormMain::CreateRivestPage()
{
    QWidget* page = TabSheetPgP;

    SpeedButtonSchluessel = MakeSpeedButton(page, QStringLiteral("SpeedButtonSchluessel"), QRect(8, 2, 23, 22),
                                            QStringLiteral(":/glyphs/schluessel.bmp"));
    SpeedButtonCodieren = MakeSpeedButton(page, QStringLiteral("SpeedButtonCodieren"), QRect(32, 2, 23, 22),
                                          QStringLiteral(":/glyphs/codieren.bmp"));
    SpeedButtonDecodieren = MakeSpeedButton(page, QStringLiteral("SpeedButtonDecodieren"), QRect(56, 2, 23, 22),
                                            QStringLiteral(":/glyphs/decodieren.bmp"));
    SpeedButtonAlleBloecke = MakeSpeedButton(page, QStringLiteral("SpeedButtonAlleBloecke"), QRect(80, 2, 23, 22),
                                             QStringLiteral(":/glyphs/bloecke.bmp"));
    SpeedButtonEigenerSchluessel =
        MakeSpeedButton(page, QStringLiteral("SpeedButtonEigenerSchluessel"), QRect(104, 2, 23, 22),
                        QStringLiteral(":/glyphs/eigenerschluessel.bmp"));
    // Right of the key-entry button, which stands right of the all-blocks one.
    SpeedButtonRechenweg = MakeSpeedButton(page, QStringLiteral("SpeedButtonRechenweg"), QRect(128, 2, 23, 22),
                                           QStringLiteral(":/glyphs/rechenweg.bmp"));
    // Right of the key-entry and worked-steps buttons at 104 and 128.
    SpeedButtonArbeitsblattRivest = MakeSpeedButton(page, QStringLiteral("SpeedButtonArbeitsblattRivest"),
                                                    QRect(152, 2, 23, 22), QStringLiteral(":/glyphs/arbeitsblatt.bmp"));

    LabelGeheim1 = Label(page, QStringLiteral("LabelGeheim1"), 16, 32, tr("Geheime Schlüssel"));
    LabelOffen1 = Label(page, QStringLiteral("LabelOffen1"), 312, 32, tr("Öffentliche Schlüssel"));
    // Blanks put one letter over each number field.
    LabelGeheim2 = Label(page, QStringLiteral("LabelGeheim2"), 16, 48,
                         tr("            P                       Q                           T"));
    LabelGeheim2->setAccessibleName(tr("P Q T"));
    LabelOffen2 = Label(page, QStringLiteral("LabelOffen2"), 312, 48,
                        tr("               S                                M         "));
    LabelOffen2->setAccessibleName(tr("S M"));

    EditP = Edit(page, QStringLiteral("EditP"), QRect(16, 64, 75, 21), true, tr("Geheime Primzahl p"));
    EditQ = Edit(page, QStringLiteral("EditQ"), QRect(96, 64, 75, 21), true, tr("Geheime Primzahl q"));
    EditT = Edit(page, QStringLiteral("EditT"), QRect(176, 64, 100, 21), true, tr("Geheimer Exponent t"));
    EditS = Edit(page, QStringLiteral("EditS"), QRect(312, 64, 100, 21), true, tr("Öffentlicher Schlüssel, Exponent s"));
    EditM = Edit(page, QStringLiteral("EditM"), QRect(416, 64, 100, 21), true, tr("Öffentlicher Schlüssel, Modul m"));

    LabelNachricht = Label(page, QStringLiteral("LabelNachricht"), 16, 112, tr("Nachricht"));
    LabelCodiert = Label(page, QStringLiteral("LabelCodiert"), 200, 112, tr("Codierte Nachricht"));
    EditNachricht = Edit(page, QStringLiteral("EditNachricht"), QRect(16, 128, 180, 21), false, tr("Nachricht"));
    // The message field has no length limit (Qt's default is 32767).
    EditNachricht->setMaxLength(std::numeric_limits<int>::max());
    // Editable: a code received from someone else is typed or pasted here
    // and decrypted with the page's key.
    EditCodiert = Edit(page, QStringLiteral("EditCodiert"), QRect(200, 128, 329, 21), false, tr("Codierte Nachricht"));
    EditCodiert->setMaxLength(std::numeric_limits<int>::max());
    LabelDecodiert = Label(page, QStringLiteral("LabelDecodiert"), 200, 176, tr("Decodierte Nachricht"));
    EditDecodiert = Edit(page, QStringLiteral("EditDecodiert"), QRect(200, 192, 180, 21), true, tr("Decodierte Nachricht"));
    EditDecodiert->setMaxLength(std::numeric_limits<int>::max());

    // A rich text view only because it honours a fixed line height (TMemo);
    // the memo holds plain text and is never edited.
    // Pixels from one line of the memo to the next. The longest explanation
    // (a first block of three wide characters with three-digit codes, coded
    // to ten digits) wraps to 13 lines; at the font's own spacing of 13 px
    // they need 169 px, more than the 163 px inside the frame and margins,
    // and the last sentence hid behind a scroll bar. 12 px, a quarter pixel
    // under the font's height, still keeps the accents of one line clear of
    // the descenders of the line above. 13 lines take 156 px, and since the
    // spacing is fixed in pixels it stays so whatever another desktop's font
    // settings make of the font's height; wider glyphs there would have to
    // take 7 px from every line before that text wrapped to a 14th. Narrow
    // margins, as a classic memo has; should a text ever be longer, a scroll
    // bar appears rather than hiding it.
    Memo = tk::Named(new tk::TMemo(page, 12, 2), QStringLiteral("Memo"), tr("Erläuterung"));
    Memo->setGeometry(16, 259, 225, 169);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TFormMain::CreateKeys()
{
    // One chain through the window; the page that is not shown is skipped.
    // The tab bar stands for the tab control: ordered after the control
    // itself, the page's controls would be put behind all of its own.
    std::vector<QWidget*> order = {SpeedButtonInfo, SpeedButtonHelp, SpeedButtonBeenden, PageControl->tabBar(),
                                   SpeedButtonNeu, SpeedButtonAusgangsKonstellation, SpeedButtonSchrittweise,
                                   SpeedButtonWeiter, SpeedButtonArbeitsblattEnigma, EditKonstellation, EditTastatur};
    order.insert(order.end(), KeyboardButtons.begin(), KeyboardButtons.end());
    order.insert(order.end(), {DrawGridLampen, EditLampen, EditLampenKopie, StringGridWalze1, StringGridWalze2,
                               StringGridWalze3, SpeedButtonSchluessel, SpeedButtonCodieren,
                               SpeedButtonDecodieren, SpeedButtonAlleBloecke, SpeedButtonEigenerSchluessel,
                               SpeedButtonRechenweg, SpeedButtonArbeitsblattRivest, EditP, EditQ, EditT, EditS, EditM,
                               EditNachricht, EditCodiert, EditDecodiert, Memo});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The keyboard's three rows, as they stand on the panel. Made one stop
    // only now: Qt orders no control that takes no focus, and the keys have
    // to stand in the chain for the one Tab comes to.
    std::vector<std::vector<tk::TSpeedButton*>> rows(3);
    for (std::size_t n = 0; n < kKeyboard.size(); ++n)
        rows[kKeyboard[n].top == 16 ? 0 : kKeyboard[n].top == 40 ? 1 : 2].push_back(KeyboardButtons[n]);
    KeyboardRows = new tk::TKeyRows(this, std::move(rows));

}

void TFormMain::CreateCommands()
{
    using tk::MakeCommand;
    const auto key = [](QKeyCombination k) { return QKeySequence(k); };

    // The toolbar's. Help and quitting work from every window of the
    // program while the main window is open.
    ActionInfo = MakeCommand(this, QStringLiteral("ActionInfo"), tr("Autor"), {}, Qt::WindowShortcut,
                             [this] { SpeedButtonInfoClick(); });
    ActionHelp = MakeCommand(this, QStringLiteral("ActionHelp"), tr("Hinweise"), {key(Qt::Key_F1)},
                             Qt::ApplicationShortcut, [this] { SpeedButtonHelpClick(); }, QKeySequence::HelpContents);
    ActionBeenden = MakeCommand(this, QStringLiteral("ActionBeenden"), tr("Beenden"), {key(Qt::CTRL | Qt::Key_Q)},
                                Qt::ApplicationShortcut, [this] { SpeedButtonBeendenClick(); }, QKeySequence::Quit);

    // Full screen and back, wherever the focus is in the window; the
    // toolbar's tool tip names the key.
    ActionVollbild = MakeCommand(this, QStringLiteral("ActionVollbild"), tr("Vollbild"), {key(Qt::Key_F11)},
                                 Qt::WindowShortcut, [this] { ActionVollbildExecute(); });
    const auto toolBarTip = [this] { ToolBarMain->setToolTip(ActionVollbild->toolTip()); };
    connect(ActionVollbild, &QAction::changed, ToolBarMain, toolBarTip);
    toolBarTip();

    // The pages change wherever the focus is in the window.
    ActionNextPage = MakeCommand(this, QStringLiteral("ActionNextPage"), tr("Nächste Seite"),
                                 {key(Qt::CTRL | Qt::Key_Tab), key(Qt::CTRL | Qt::Key_PageDown)}, Qt::WindowShortcut,
                                 [this] { TurnPage(+1); });
    ActionPreviousPage = MakeCommand(this, QStringLiteral("ActionPreviousPage"), tr("Vorige Seite"),
                                     {key(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), key(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                      key(Qt::CTRL | Qt::Key_PageUp)},
                                     Qt::WindowShortcut, [this] { TurnPage(-1); });

    // Each page's commands belong to the page, by Alt and a letter: Qt lets
    // the keys of a widget's actions work only while the widget is shown, so
    // they work while their page shows and the other page's letters are
    // free (letters without Alt type on the rotor machine). The commands
    // themselves stay enabled, so that their buttons work whenever they can
    // be reached.
    QWidget* enigma = TabSheetEnigma;
    ActionNeu = MakeCommand(enigma, QStringLiteral("ActionNeu"), tr("Neue Walzenstellung/ Neue Nachricht"),
                            {key(Qt::ALT | Qt::Key_N)}, Qt::WindowShortcut, [this] { SpeedButtonNeuClick(); });
    ActionAusgangsKonstellation = MakeCommand(
        enigma, QStringLiteral("ActionAusgangsKonstellation"),
        tr("Walzen auf die Ausgangskonstellation der letzten Nachricht zurücksetzen/ Neue Nachricht"),
        {key(Qt::ALT | Qt::Key_A)}, Qt::WindowShortcut, [this] { SpeedButtonAusgangsKonstellationClick(); });
    QWidget* rivest = TabSheetPgP;
    ActionSchluessel = MakeCommand(rivest, QStringLiteral("ActionSchluessel"), tr("Schlüssel erzeugen"),
                                   {key(Qt::ALT | Qt::Key_S)}, Qt::WindowShortcut, [this] { SpeedButtonSchluesselClick(); });
    ActionCodieren = MakeCommand(rivest, QStringLiteral("ActionCodieren"), tr("Nachricht codieren"),
                                 {key(Qt::ALT | Qt::Key_C)}, Qt::WindowShortcut, [this] { SpeedButtonCodierenClick(); });
    ActionDecodieren = MakeCommand(rivest, QStringLiteral("ActionDecodieren"), tr("Nachricht decodieren"),
                                   {key(Qt::ALT | Qt::Key_D)}, Qt::WindowShortcut,
                                   [this] { SpeedButtonDecodierenClick(); });
    ActionAlleBloecke = MakeCommand(rivest, QStringLiteral("ActionAlleBloecke"), tr("Alle Blöcke anzeigen"),
                                    {key(Qt::ALT | Qt::Key_B)}, Qt::WindowShortcut,
                                    [this] { SpeedButtonAlleBloeckeClick(); });
    ActionEigenerSchluessel = MakeCommand(rivest, QStringLiteral("ActionEigenerSchluessel"), tr("Schlüssel eingeben"),
                                          {key(Qt::ALT | Qt::Key_E)}, Qt::WindowShortcut,
                                          [this] { SpeedButtonEigenerSchluesselClick(); });
    ActionRechenweg = MakeCommand(rivest, QStringLiteral("ActionRechenweg"), tr("Rechenweg anzeigen"),
                                  {key(Qt::ALT | Qt::Key_R)}, Qt::WindowShortcut, [this] { SpeedButtonRechenwegClick(); });

    // A worksheet of the page shown: each page has its own command, and
    // Ctrl+P makes the sheet of the page that shows.
    ActionArbeitsblattEnigma = MakeCommand(enigma, QStringLiteral("ActionArbeitsblattEnigma"),
                                           tr("Arbeitsblatt drucken oder als PDF speichern"), {}, Qt::WindowShortcut,
                                           [this] { ActionArbeitsblattEnigmaExecute(); }, QKeySequence::Print);
    ActionArbeitsblattRivest = MakeCommand(rivest, QStringLiteral("ActionArbeitsblattRivest"),
                                           tr("Arbeitsblatt drucken oder als PDF speichern"), {}, Qt::WindowShortcut,
                                           [this] { ActionArbeitsblattRivestExecute(); }, QKeySequence::Print);

    // The step-by-step mode, on the rotor page: a toggle, and the next
    // station while a letter is under way (UpdateStepControls enables it).
    ActionSchrittweise = MakeCommand(enigma, QStringLiteral("ActionSchrittweise"),
                                     tr("Signalweg Schritt für Schritt zeigen"), {key(Qt::ALT | Qt::Key_W)},
                                     Qt::WindowShortcut, [] {});
    ActionSchrittweise->setCheckable(true);
    // Toggled by its key or its button, however the mode was switched.
    connect(ActionSchrittweise, &QAction::toggled, this, [this] { SpeedButtonSchrittweiseClick(); });
    ActionWeiter = MakeCommand(enigma, QStringLiteral("ActionWeiter"), tr("Weiter"), {key(Qt::ALT | Qt::Key_Right)},
                               Qt::WindowShortcut, [this] { SpeedButtonWeiterClick(); });
    ActionWeiter->setEnabled(false);
    // A page change shows the letter under way to its end first; the one
    // place that sets the step commands' state for the page now.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        FinishLetter();
        UpdateStepControls();
    });

    // The clipboard's, on the rotor page: a window shortcut of a hidden page
    // does not fire, so Ctrl+V types on the machine wherever the focus is in
    // the window while the page shows (the toolbar and the tab bar too), and
    // on the Rivest page it is the message field's own paste.
    ActionEintippen = MakeCommand(enigma, QStringLiteral("ActionEintippen"), tr("Eintippen aus der Zwischenablage"),
                                  {}, Qt::WindowShortcut, [this] { ActionEintippenExecute(); }, QKeySequence::Paste);
    // A right click on the page, its keys, tables or lamp field (or the
    // menu key while one of them has the focus) offers it too: it alone,
    // not the page's other commands, which have their buttons.
    enigma->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(enigma, &QWidget::customContextMenuRequested, this,
            [this, enigma](const QPoint& at) { QMenu::exec(QList<QAction*>{ActionEintippen}, enigma->mapToGlobal(at), nullptr, enigma); });
    // Copying a coded text in groups of five, in its field's context menu.
    const auto groupsOfFive = [this](tk::TTextField* field) {
        QAction* action = MakeCommand(field, QStringLiteral("ActionFuenfergruppen"), tr("In Fünfergruppen kopieren"),
                                      {}, Qt::WidgetShortcut, [this, field] { ActionFuenfergruppenExecute(field); });
        field->OnContextPopup = [action, field] { action->setEnabled(!field->text().isEmpty()); };
        return action;
    };
    ActionFuenfergruppenLampen = groupsOfFive(EditLampen);
    ActionFuenfergruppenLampenKopie = groupsOfFive(EditLampenKopie);
    for (tk::TTextField* field : {EditTastatur, EditLampen, EditLampenKopie})
        field->addAction(ActionEintippen);

    // Each speed button shows its command and triggers it.
    const std::pair<tk::TSpeedButton*, QAction*> buttons[] = {
        {SpeedButtonInfo, ActionInfo},
        {SpeedButtonHelp, ActionHelp},
        {SpeedButtonBeenden, ActionBeenden},
        {SpeedButtonNeu, ActionNeu},
        {SpeedButtonAusgangsKonstellation, ActionAusgangsKonstellation},
        {SpeedButtonSchrittweise, ActionSchrittweise},
        {SpeedButtonWeiter, ActionWeiter},
        {SpeedButtonSchluessel, ActionSchluessel},
        {SpeedButtonCodieren, ActionCodieren},
        {SpeedButtonDecodieren, ActionDecodieren},
        {SpeedButtonAlleBloecke, ActionAlleBloecke},
        {SpeedButtonEigenerSchluessel, ActionEigenerSchluessel},
        {SpeedButtonRechenweg, ActionRechenweg},
        {SpeedButtonArbeitsblattEnigma, ActionArbeitsblattEnigma},
        {SpeedButtonArbeitsblattRivest, ActionArbeitsblattRivest},
    };
    for (const auto& [button, action] : buttons)
        button->SetAction(action);
}

void TFormMain::TurnPage(int step)
{
    const int count = PageControl->count();
    const int next = ((PageControl->currentIndex() + step) % count + count) % count;
    // A control of the page that goes would hand the focus to one of the
    // page that comes, which a screen reader would read out before the tab
    // bar: with the focus let go first, the tab bar alone names the page.
    QWidget* tabBar = PageControl->tabBar();
    if (QWidget* focus = focusWidget(); focus && focus != tabBar)
        focus->clearFocus();
    PageControl->setCurrentIndex(next);
    if (!tabBar->hasFocus())
        tabBar->setFocus(Qt::ShortcutFocusReason);
}
