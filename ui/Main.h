#pragma once

// The main window and how the pieces meet.
//
// TFormMain is the program's one main window: a toolbar (about box, help
// window, exit) and a tab control with two pages. At creation (FormCreate) it
// makes the two engines, the Rivest engine first and the rotor machine
// second: both draw from the one random source, and this order decides which
// numbers each gets, so every run shows the same rotors. The engines know
// nothing of the window; the handlers call their operations and read their
// public fields (rotor tables, display rows, key numbers) to show them.
//
// The Enigma page: a click on one of the 26 keyboard buttons, or the same
// letter typed on the computer keyboard, goes to
// PressKey, which steps the rotors (not for the first letter of a message),
// refreshes the rotor tables that moved, encodes the letter, lights its lamp
// and draws the signal path from the six display rows. StartMessage begins a
// new message at a start position, either typed into a dialog or the one of
// the current message, which is how a coded text is typed back to plain.
// A received code is pasted rather than typed: Ctrl+V (ActionEintippen)
// types the clipboard's letters one after another as the keyboard would,
// and shows the end once; a coded text is copied out in groups of five.
//
// Every task works by keys alone: a Tab order through the toolbar, the tab
// bar and the page; the arrow keys inside the keyboard and the rotor
// tables; F1, Ctrl+Q, Ctrl+Tab and Alt with a letter for the commands. Each
// result is told to screen readers through the announcer, without moving
// the person's focus, once the keys pause. A blank or Enter typed after a
// letter on the rotor page is part of the typing, not a command.
//
// The Rivest page: the key button replaces the Rivest engine with a new one
// and shows its key; the encode and decode buttons hand the text fields to
// the engine and explain the first block in the memo. What the engine hands
// out of every block is kept in Bloecke, which the window "Alle Blöcke"
// (AlleBloecke) shows as a table once its button opens it.
//
// The help window (Hilfe) and the about box (UnitAbout) are shown by the
// toolbar and only ever hidden again.

#include "AlleBloecke.h"
#include "Announcer.h"
#include "Arbeitsblatt.h"
#include "Toolkit.h"

#include <QAction>
#include <QCoreApplication>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>

#include <array>
#include <cstdint>
#include <string>

class TFormMain : public tk::TForm {
    // Its texts are translated in a context of its own: the class has no
    // Q_OBJECT, and tr() would otherwise look in its base class's.
    Q_DECLARE_TR_FUNCTIONS(TFormMain)

public:
    TFormMain();

    QFrame* ToolBarMain;
    tk::TSpeedButton* SpeedButtonInfo;
    tk::TSpeedButton* SpeedButtonHelp;
    QFrame* SplitterMain;
    tk::TSpeedButton* SpeedButtonBeenden;
    QTabWidget* PageControl;
    QWidget* TabSheetEnigma;
    QWidget* TabSheetPgP;

    // Rivest page
    QLabel* LabelGeheim1;
    QLabel* LabelGeheim2;
    QLineEdit* EditP;
    QLineEdit* EditQ;
    QLineEdit* EditT;
    QLabel* LabelOffen1;
    QLabel* LabelOffen2;
    QLineEdit* EditS;
    QLineEdit* EditM;
    QLabel* LabelNachricht;
    QLineEdit* EditNachricht;
    QLabel* LabelCodiert;
    QLineEdit* EditCodiert;
    QLabel* LabelDecodiert;
    QLineEdit* EditDecodiert;
    tk::TMemo* Memo;
    tk::TSpeedButton* SpeedButtonSchluessel;
    tk::TSpeedButton* SpeedButtonCodieren;
    tk::TSpeedButton* SpeedButtonDecodieren;
    tk::TSpeedButton* SpeedButtonAlleBloecke;
    tk::TSpeedButton* SpeedButtonArbeitsblattRivest;

    // Enigma page
    tk::TSpeedButton* SpeedButtonNeu;
    tk::TSpeedButton* SpeedButtonAusgangsKonstellation;
    tk::TSpeedButton* SpeedButtonArbeitsblattEnigma;
    QLabel* LabelKonstellation;
    QLineEdit* EditKonstellation;
    QLabel* LabelEditTastatur;
    tk::TTextField* EditTastatur;
    QLabel* LabelTastatur;
    QFrame* PanelTastatur;
    std::array<tk::TSpeedButton*, 26> KeyboardButtons{}; // in keyboard order, Q W E ... M
    QLabel* LabelLampen;
    tk::TDrawGrid* DrawGridLampen;
    QLabel* LabelEditLampe;
    tk::TTextField* EditLampen;
    tk::TTextField* EditLampenKopie;
    QLabel* LabelEditLampenKopie;
    QLabel* LabelWalze1;
    tk::TStringGrid* StringGridWalze1;
    tk::TImage* ImageWalze1;
    QLabel* LabelWalze2;
    tk::TStringGrid* StringGridWalze2;
    tk::TImage* ImageWalze2;
    QLabel* LabelWalze3;
    tk::TStringGrid* StringGridWalze3;
    QLabel* LabelReflektor;
    tk::TImage* ImageReflektor;

    // Types the clipboard's letters on the machine: Ctrl+V anywhere in the
    // window while the rotor page shows, and the context menus of the page
    // and its three message fields.
    QAction* ActionEintippen;
    // Copy the coded text of EditLampen, of EditLampenKopie, in groups of
    // five letters (their context menus).
    QAction* ActionFuenfergruppenLampen;
    QAction* ActionFuenfergruppenLampenKopie;
    // A worksheet of the page shown, printed or saved as PDF: the page's
    // button and Ctrl+P while the page shows.
    QAction* ActionArbeitsblattEnigma;
    QAction* ActionArbeitsblattRivest;

    // Speaks each result to a screen reader: the lamp, a new message, the
    // key, the code and the decoded text.
    tk::TAnnouncer* Announcer;
    // The on-screen keyboard as one stop of the Tab order.
    tk::TKeyRows* KeyboardRows;

    // The key button has made a key pair; until then encode and decode refuse.
    bool KeyCreated = false;
    // The letter of the lamp lit last; 0 before the first key press.
    char LastLamp = 0;
    // The next key press begins a message (no step before it).
    bool NewMessage = false;
    // The start position EditLampenKopie's message was typed from; empty
    // while that field is.
    QString KonstellationKopie;
    // A letter was typed on the computer keyboard and the focus has not
    // been moved since: Space and Enter are part of the typing, not a press
    // of the focused control.
    bool TypingOnMachine = false;
    // Every block of the last encoding and decoding, for the window "Alle
    // Blöcke".
    BlockRecord Bloecke;

    void FormCreate();
    void SpeedButtonInfoClick();
    void SpeedButtonHelpClick();
    void SpeedButtonBeendenClick();
    void SpeedButtonSchluesselClick();
    void SpeedButtonCodierenClick();
    void SpeedButtonDecodierenClick();
    void SpeedButtonAlleBloeckeClick();
    void SpeedButtonNeuClick();
    void SpeedButtonAusgangsKonstellationClick();
    void SpeedButtonTastaturClick(tk::TSpeedButton* Sender);
    void ActionEintippenExecute();
    void ActionFuenfergruppenExecute(tk::TTextField* Field);
    void ActionArbeitsblattEnigmaExecute();
    void ActionArbeitsblattRivestExecute();
    // The sheets as the pages stand now, made from copies of the engines:
    // the rotor sheet of EditLampenKopie's message (else EditLampen's, else
    // an empty grid), the RSA sheet of the key and the last encoding (which
    // must exist).
    ws::Worksheet ArbeitsblattEnigma(bool WithSolution) const;
    ws::Worksheet ArbeitsblattRivest(const ws::SheetChoice& Choice) const;

    void ShowRotor(std::uint8_t RotorNumber);
    void DrawLamp(char Letter, bool Lit);
    void PressKey(char Letter);
    // Types the capitals one after another, each exactly as PressKey types
    // it, but shows only the end: the tables, lamp, path and fields as the
    // last letter leaves them, and one result for all of them.
    void TypeLetters(const std::string& Letters);
    void ClearImage(tk::TImage* Image);
    void DrawSignalPath();
    void StartMessage(const QString& Position);

    // The memo's explanations of the key, of the first block's encoding and
    // of its decoding.
    static QString KeyExplanation();
    static QString EncodeExplanation(const QString& block, const QString& digits, const QString& code);
    static QString DecodeExplanation(const QString& code, const QString& number, const QString& text);

protected:
    // Letters typed on the computer keyboard while the rotor page shows work
    // the on-screen keys.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The checks the encode and decode buttons share: a key must exist and
    // the field they read must not be empty. Tells the person otherwise.
    bool InputReady(const QString& fieldText, const QString& emptyMessage);
    void CreateToolBar();
    void CreateEnigmaPage();
    void CreateRivestPage();
    // The Tab order of the toolbar, the tab bar and both pages, and the keys
    // for the commands.
    void CreateKeys();
    // The clipboard's commands of the rotor page and their menu entries.
    void CreateClipboardActions();
    // The worksheet actions of both pages.
    void CreateWorksheetActions();
    // Shows the other page (one step forward or back) and puts the focus on
    // the tab bar, which names the page to a screen reader.
    void TurnPage(int step);
    // Tells a screen reader where the signal of the last key went.
    void DescribeSignalPath(char key, char out);
    // Presses the on-screen key of a key event from the computer keyboard,
    // if it is one of the letters A to Z without Ctrl, Alt, AltGr or Meta;
    // returns whether the event was such a letter.
    bool TypeOnComputerKeyboard(const QKeyEvent& event);
    // Whether a key press or release is a blank or Enter typed after a
    // letter on the rotor page, which presses nothing.
    bool BlankWhileTyping(const QKeyEvent& event);
};

// The program's main window, created first at start.
extern TFormMain* FormMain;
