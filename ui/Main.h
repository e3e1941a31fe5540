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
// command is one QAction (CreateCommands) that holds its text, its keys and
// its tool tip; the speed buttons show it and trigger it, and a page's
// commands belong to the page, whose keys work only while it shows. Each
// result is told to screen readers through the announcer, without moving
// the person's focus, once the keys pause. A blank or Enter typed after a
// letter on the rotor page is part of the typing, not a command.
//
// Step by step (the toggle SpeedButtonSchrittweise, Alt+W): a key press still
// steps and encodes at once, but the signal's way is shown one station at a
// time, each with its piece of the path, its table cell marked and its
// sentence under the tables, told to screen readers too; "Weiter" (Alt+Right)
// shows the next station, the lamp last. Whatever else changes the message,
// the page or the zoom calls FinishLetter first, which shows the rest at
// once, so nothing of a letter is ever left half shown.
//
// The Rivest page: the key button replaces the Rivest engine with a new one
// and shows its key; the dialog "Schlüssel eingeben" (EigenerSchluessel.cpp)
// makes one from a class's own numbers, or from someone else's public key
// alone, which encrypts but cannot decrypt. The encode and decode buttons
// hand the text fields to the engine and explain the first block in the
// memo; the code field takes a code received from someone else, which the
// engine reads and checks before it is decoded. What the engine hands
// out of every block is kept in Bloecke, the table model that the window
// "Alle Blöcke" (AlleBloecke) shows once its button opens it, and that the
// window "Rechenweg" works out step by step, for the key and for one block.
//
// The help window (Hilfe) and the about box (UnitAbout) are shown by the
// toolbar and only ever hidden again.

#include "Announcer.h"
#include "BlockRecord.h"
#include "Arbeitsblatt.h"
#include "Toolkit.h"

#include <QAction>
#include <QCoreApplication>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>

#include <array>
#include <cstdint>
#include <string>

struct KeyFault;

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
    tk::TSpeedButton* SpeedButtonEigenerSchluessel;
    // Opens the dialog "Schlüssel eingeben" (the button, Alt+E).
    QAction* ActionEigenerSchluessel;
    tk::TSpeedButton* SpeedButtonRechenweg;
    // The command of the worked steps: its button, Alt+R on the Rivest page.
    QAction* ActionRechenweg;
    tk::TSpeedButton* SpeedButtonArbeitsblattRivest;

    // Enigma page
    tk::TSpeedButton* SpeedButtonNeu;
    tk::TSpeedButton* SpeedButtonAusgangsKonstellation;
    tk::TSpeedButton* SpeedButtonSchrittweise;
    tk::TSpeedButton* SpeedButtonWeiter;
    // The station of the signal's way shown now, under the tables.
    QLabel* LabelSignalweg;
    // The commands of the step-by-step mode, on the rotor page, so that
    // their keys work while that page shows.
    QAction* ActionSchrittweise;
    QAction* ActionWeiter;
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

    // The commands: one action each, with its text, its keys and its tool
    // tip; the speed buttons show them and trigger them (CreateCommands).
    QAction* ActionInfo;
    QAction* ActionHelp;
    QAction* ActionBeenden;
    QAction* ActionNextPage;
    QAction* ActionPreviousPage;
    QAction* ActionNeu; // the Enigma page's
    QAction* ActionAusgangsKonstellation;
    QAction* ActionSchluessel; // the Rivest page's
    QAction* ActionCodieren;
    QAction* ActionDecodieren;
    QAction* ActionAlleBloecke;
    // Types the clipboard's letters on the machine: Ctrl+V anywhere in the
    // window while the rotor page shows, and the context menus of the page
    // and its three message fields.
    QAction* ActionEintippen;
    // Copy the coded text of EditLampen, of EditLampenKopie, in groups of
    // five letters (their context menus).
    QAction* ActionFuenfergruppenLampen;
    QAction* ActionFuenfergruppenLampenKopie;
    // F11: full screen and back, the pages at the largest zoom that fits.
    QAction* ActionVollbild;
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
    // The station of the letter under way shown last, 1 to 7; 0 when no
    // letter is under way (the step-by-step mode is off, or the lamp of the
    // last letter is lit).
    int Station = 0;
    // The key and the output letter of the letter under way.
    char StationKey = 0;
    char StationLamp = 0;
    // Every block of the last encoding and decoding, for the window "Alle
    // Blöcke".
    BlockRecord Bloecke;

    void FormCreate();
    void SpeedButtonInfoClick();
    void SpeedButtonHelpClick();
    void SpeedButtonBeendenClick();
    void ActionVollbildExecute();
    void SpeedButtonSchluesselClick();
    void SpeedButtonCodierenClick();
    void SpeedButtonDecodierenClick();
    void SpeedButtonAlleBloeckeClick();
    void SpeedButtonEigenerSchluesselClick();
    void SpeedButtonRechenwegClick();
    void SpeedButtonNeuClick();
    void SpeedButtonAusgangsKonstellationClick();
    void SpeedButtonTastaturClick(tk::TSpeedButton* Sender);
    void ActionEintippenExecute();
    void ActionFuenfergruppenExecute(tk::TTextField* Field);
    void SpeedButtonSchrittweiseClick();
    void SpeedButtonWeiterClick();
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
    // Shows every station left of the letter under way at once, its lamp
    // lit and its letter in EditLampen, as if the mode were off; does
    // nothing when no letter is under way. Every command that changes the
    // message, the page or the zoom calls it first.
    void FinishLetter();
    bool LetterUnderWay() const { return Station > 0; }
    // The sentence of a station (1 to 8) of the letter under way or the
    // one finished last, from the six rows of the engine.
    QString StationText(int station) const;

    // The memo's explanations of the key, of the first block's encoding and
    // of its decoding.
    static QString KeyExplanation();
    // What was entered in the dialog "Schlüssel eingeben" and what was
    // computed from it, and why a block has as many characters as it has.
    static QString EnteredKeyExplanation(const TRivest& engine, const QStringList& entered);
    static QString BlockLengthExplanation(std::int32_t maxBlockLength, std::int32_t m);
    // The message for the first fault of the numbers entered for a key.
    static QString KeyFaultMessage(const KeyFault& fault);
    static QString EncodeExplanation(const QString& block, const QString& digits, const QString& code);
    static QString DecodeExplanation(const QString& code, const QString& number, const QString& text);

protected:
    // Where full screen goes back to: maximised or not.
    bool MaximisedBeforeFullScreen = false;
    // Letters typed on the computer keyboard while the rotor page shows work
    // the on-screen keys. A filter on the application rather than actions:
    // a letter types with or without Shift and Caps Lock, once however long
    // it is held, and before whichever control of the page has the focus
    // (a table's own search by letters, a field's keys) would take it. The
    // same filter holds back Space and Enter typed after a letter, which an
    // action could not: they are no command, and what they would press is
    // whichever control has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Makes the engine the page's key, as the key button and the dialog
    // "Schlüssel eingeben" do: the five fields, the memo, the window of all
    // blocks and the key told; entered holds the dialog's texts, empty for
    // a drawn key.
    void UseKey(TRivest* engine, const QStringList& entered);
    // The checks the encode and decode buttons share: a key must exist and
    // the field they read must not be empty. Tells the person otherwise.
    bool InputReady(const QString& fieldText, const QString& emptyMessage);
    void CreateToolBar();
    void CreateEnigmaPage();
    void CreateRivestPage();
    // The Tab order of the toolbar, the tab bar and both pages.
    void CreateKeys();
    // Every command's action, each tied to its speed button.
    void CreateCommands();
    // Shows the other page (one step forward or back) and puts the focus on
    // the tab bar, which names the page to a screen reader.
    void TurnPage(int step);
    // Tells a screen reader where the signal of the last key went.
    void DescribeSignalPath(char key, char out);
    // The vertical middle of a display row in the signal-path images.
    int RowCentre(std::uint8_t Row) const;
    // Which legs of a connection to draw: the line in from the image's left
    // edge, the turn and the line out, or both, the whole connection.
    enum class Legs { In, Out, All };
    void DrawConnection(tk::TImage* Image, bool Forward, std::uint8_t FromRow, std::uint8_t ToRow,
                        Legs legs = Legs::All);
    // Shows one station of the letter under way: its piece of the path,
    // its marked cell, its sentence; the lamp and the field at station 8.
    // Told to screen readers when speak.
    void ShowStation(int station, bool speak);
    // Weiter is shown while the mode is on and works while a letter is
    // under way; the sentence under the tables shows with the mode on the
    // rotor page.
    void UpdateStepControls();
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
