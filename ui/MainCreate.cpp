// How the main window is made: the toolbar, the two pages and every
// control in its designed place (pixels at 96 dots per inch), named for the
// code and for screen readers. What the controls do is in Main.cpp.
#include "Main.h"

#include "Program.h"

#include <QApplication>
#include <QShortcut>
#include <QTabBar>
#include <QTextEdit>

#include <array>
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
    // A stop of the Tab order, read by keys.
    field->setFocusPolicy(Qt::StrongFocus);
    return field;
}

} // namespace

TFormMain::TFormMain() : tk::TForm(Position::Designed, QPoint(114, 229))
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(ProgramTitle());
    setAccessibleName(ProgramTitle());
    // Outer size 755 x 577 with a sizeable frame: 739 x 538 inside it.
    SetClientSize(QSize(739, 538));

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
    CreateClipboardActions();
    CreateWorksheetActions();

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
                                      QStringLiteral(":/glyphs/info.bmp"), tr("Autor"));
    SpeedButtonHelp = MakeSpeedButton(ToolBarMain, QStringLiteral("SpeedButtonHelp"), QRect(23, 2, 23, 22),
                                      QStringLiteral(":/glyphs/help.bmp"), tr("Hinweise"));
    // Only a separator between the exit button and the other two.
    SplitterMain = tk::Named(new QFrame(ToolBarMain), QStringLiteral("SplitterMain"), tr("Trennlinie"));
    SplitterMain->setGeometry(46, 2, 3, 22);
    SplitterMain->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    SpeedButtonBeenden = MakeSpeedButton(ToolBarMain, QStringLiteral("SpeedButtonBeenden"), QRect(49, 2, 23, 22),
                                         QStringLiteral(":/glyphs/exit.bmp"), tr("Beenden"));
    connect(SpeedButtonInfo, &QToolButton::clicked, this, [this] { SpeedButtonInfoClick(); });
    connect(SpeedButtonHelp, &QToolButton::clicked, this, [this] { SpeedButtonHelpClick(); });
    connect(SpeedButtonBeenden, &QToolButton::clicked, this, [this] { SpeedButtonBeendenClick(); });
}

void TFormMain::CreateEnigmaPage()
{
    QWidget* page = TabSheetEnigma;

    SpeedButtonNeu = MakeSpeedButton(page, QStringLiteral("SpeedButtonNeu"), QRect(0, 0, 23, 22),
                                     QStringLiteral(":/glyphs/neu.bmp"),
                                     tr("Neue Walzenstellung/ Neue Nachricht"));
    SpeedButtonAusgangsKonstellation = MakeSpeedButton(
        page, QStringLiteral("SpeedButtonAusgangsKonstellation"), QRect(24, 0, 23, 22),
        QStringLiteral(":/glyphs/ausgang.bmp"),
        tr("Walzen auf die Ausgangskonstellation der letzten Nachricht zurücksetzen/ Neue Nachricht"));
    // Right of the step-by-step toggle and its „Weiter“, which end at x = 129.
    SpeedButtonArbeitsblattEnigma = MakeSpeedButton(page, QStringLiteral("SpeedButtonArbeitsblattEnigma"),
                                                    QRect(136, 0, 23, 22), QStringLiteral(":/glyphs/arbeitsblatt.bmp"),
                                                    tr("Arbeitsblatt drucken oder als PDF speichern"));
    connect(SpeedButtonNeu, &QToolButton::clicked, this, [this] { SpeedButtonNeuClick(); });
    connect(SpeedButtonAusgangsKonstellation, &QToolButton::clicked, this,
            [this] { SpeedButtonAusgangsKonstellationClick(); });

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
        *tables[i] = grid;
    }
    LabelReflektor = Label(page, QStringLiteral("LabelReflektor"), 568, 8, tr("Reflektor"));
}

void TFormMain::CreateRivestPage()
{
    QWidget* page = TabSheetPgP;

    SpeedButtonSchluessel = MakeSpeedButton(page, QStringLiteral("SpeedButtonSchluessel"), QRect(8, 2, 23, 22),
                                            QStringLiteral(":/glyphs/schluessel.bmp"), tr("Schlüssel erzeugen"));
    SpeedButtonCodieren = MakeSpeedButton(page, QStringLiteral("SpeedButtonCodieren"), QRect(32, 2, 23, 22),
                                          QStringLiteral(":/glyphs/codieren.bmp"), tr("Nachricht codieren"));
    SpeedButtonDecodieren = MakeSpeedButton(page, QStringLiteral("SpeedButtonDecodieren"), QRect(56, 2, 23, 22),
                                            QStringLiteral(":/glyphs/decodieren.bmp"), tr("Nachricht decodieren"));
    SpeedButtonAlleBloecke = MakeSpeedButton(page, QStringLiteral("SpeedButtonAlleBloecke"), QRect(80, 2, 23, 22),
                                             QStringLiteral(":/glyphs/bloecke.bmp"), tr("Alle Blöcke anzeigen"));
    // Right of the key-entry and worked-steps buttons at 104 and 128.
    SpeedButtonArbeitsblattRivest = MakeSpeedButton(page, QStringLiteral("SpeedButtonArbeitsblattRivest"),
                                                    QRect(152, 2, 23, 22), QStringLiteral(":/glyphs/arbeitsblatt.bmp"),
                                                    tr("Arbeitsblatt drucken oder als PDF speichern"));
    connect(SpeedButtonSchluessel, &QToolButton::clicked, this, [this] { SpeedButtonSchluesselClick(); });
    connect(SpeedButtonCodieren, &QToolButton::clicked, this, [this] { SpeedButtonCodierenClick(); });
    connect(SpeedButtonDecodieren, &QToolButton::clicked, this, [this] { SpeedButtonDecodierenClick(); });
    connect(SpeedButtonAlleBloecke, &QToolButton::clicked, this, [this] { SpeedButtonAlleBloeckeClick(); });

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
    EditCodiert = Edit(page, QStringLiteral("EditCodiert"), QRect(200, 128, 329, 21), true, tr("Codierte Nachricht"));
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
                                   SpeedButtonNeu, SpeedButtonAusgangsKonstellation,
                                   SpeedButtonArbeitsblattEnigma, EditKonstellation,
                                   EditTastatur};
    order.insert(order.end(), KeyboardButtons.begin(), KeyboardButtons.end());
    order.insert(order.end(), {DrawGridLampen, EditLampen, EditLampenKopie, StringGridWalze1, StringGridWalze2,
                               StringGridWalze3, SpeedButtonSchluessel, SpeedButtonCodieren,
                               SpeedButtonDecodieren, SpeedButtonAlleBloecke, SpeedButtonArbeitsblattRivest,
                               EditP, EditQ, EditT, EditS, EditM,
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

    const auto shortcut = [this](const QKeySequence& key, Qt::ShortcutContext context, auto&& action) {
        auto* s = new QShortcut(key, this);
        s->setContext(context);
        connect(s, &QShortcut::activated, this, action);
        return s;
    };
    // Help and quitting work from every window of the program.
    const QKeySequence help(Qt::Key_F1);
    const QKeySequence quit(Qt::CTRL | Qt::Key_Q);
    shortcut(help, Qt::ApplicationShortcut, [this] { SpeedButtonHelpClick(); });
    shortcut(quit, Qt::ApplicationShortcut, [this] { SpeedButtonBeendenClick(); });
    SpeedButtonHelp->SetKeyHint(help);
    SpeedButtonBeenden->SetKeyHint(quit);

    // The pages change wherever the focus is in the window.
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        shortcut(key, Qt::WindowShortcut, [this] { TurnPage(+1); });
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                    QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        shortcut(key, Qt::WindowShortcut, [this] { TurnPage(-1); });

    // Each page's buttons by Alt and a letter, only while the page shows:
    // letters without Alt type on the rotor machine.
    struct PageKey {
        QWidget* page;
        tk::TSpeedButton* button;
        Qt::Key letter;
    };
    const PageKey pageKeys[] = {
        {TabSheetEnigma, SpeedButtonNeu, Qt::Key_N},
        {TabSheetEnigma, SpeedButtonAusgangsKonstellation, Qt::Key_A},
        {TabSheetPgP, SpeedButtonSchluessel, Qt::Key_S},
        {TabSheetPgP, SpeedButtonCodieren, Qt::Key_C},
        {TabSheetPgP, SpeedButtonDecodieren, Qt::Key_D},
        {TabSheetPgP, SpeedButtonAlleBloecke, Qt::Key_B},
    };
    std::vector<std::pair<QWidget*, QShortcut*>> onPage;
    for (const PageKey& k : pageKeys) {
        const QKeySequence key(Qt::ALT | k.letter);
        tk::TSpeedButton* button = k.button;
        // The same as a click, with the click's signal, so that every way of
        // pressing the button does one and the same.
        onPage.emplace_back(k.page, shortcut(key, Qt::WindowShortcut, [button] { button->click(); }));
        button->SetKeyHint(key);
    }
    const auto enableForPage = [this, onPage] {
        for (const auto& [page, s] : onPage)
            s->setEnabled(PageControl->currentWidget() == page);
    };
    connect(PageControl, &QTabWidget::currentChanged, this, enableForPage);
    enableForPage();
}

void TFormMain::CreateClipboardActions()
{
    // The action belongs to the rotor page: a window shortcut of a hidden
    // page does not fire, so Ctrl+V types on the machine wherever the focus
    // is in the window while the page shows (the toolbar and the tab bar
    // too), and on the Rivest page it is the message field's own paste.
    ActionEintippen = new QAction(tr("Eintippen aus der Zwischenablage"), TabSheetEnigma);
    ActionEintippen->setObjectName(QStringLiteral("ActionEintippen"));
    ActionEintippen->setShortcuts(QKeySequence::Paste);
    ActionEintippen->setShortcutContext(Qt::WindowShortcut);
    connect(ActionEintippen, &QAction::triggered, this, [this] { ActionEintippenExecute(); });
    TabSheetEnigma->addAction(ActionEintippen);
    // A right click on the page, its keys, tables or lamp field (or the
    // menu key while one of them has the focus) offers it too.
    TabSheetEnigma->setContextMenuPolicy(Qt::ActionsContextMenu);

    const auto groupsOfFive = [this](tk::TTextField* field) {
        auto* action = new QAction(tr("In Fünfergruppen kopieren"), field);
        action->setObjectName(QStringLiteral("ActionFuenfergruppen"));
        connect(action, &QAction::triggered, this, [this, field] { ActionFuenfergruppenExecute(field); });
        field->addAction(action);
        field->OnContextPopup = [action, field] { action->setEnabled(!field->text().isEmpty()); };
        return action;
    };
    ActionFuenfergruppenLampen = groupsOfFive(EditLampen);
    ActionFuenfergruppenLampenKopie = groupsOfFive(EditLampenKopie);
    for (tk::TTextField* field : {EditTastatur, EditLampen, EditLampenKopie})
        field->addAction(ActionEintippen);
}

void TFormMain::CreateWorksheetActions()
{
    // One action per page, each held by the page's button: a window shortcut
    // of a hidden control does not fire, so Ctrl+P makes the sheet of the
    // page shown (and the page's context menu stays as it was).
    const auto make = [this](QWidget* page, const char* name, tk::TSpeedButton* button, auto&& execute) {
        auto* action = new QAction(tr("Arbeitsblatt drucken oder als PDF speichern"), page);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(QKeySequence::Print);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, execute);
        button->addAction(action);
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        button->SetKeyHint(QKeySequence(QKeySequence::Print));
        return action;
    };
    ActionArbeitsblattEnigma = make(TabSheetEnigma, "ActionArbeitsblattEnigma", SpeedButtonArbeitsblattEnigma,
                                    [this] { ActionArbeitsblattEnigmaExecute(); });
    ActionArbeitsblattRivest = make(TabSheetPgP, "ActionArbeitsblattRivest", SpeedButtonArbeitsblattRivest,
                                    [this] { ActionArbeitsblattRivestExecute(); });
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
