#pragma once

// Worksheets to hand out: a rotor exercise and an RSA exercise, each with or
// without its solution, printed or saved as PDF.
//
// A sheet is made in two steps. First its content is built as plain data
// (Worksheet: titles, sentences, tables and rows of letter boxes) from a copy
// of what the page shows: the rotor machine replayed from a start position,
// or the Rivest key and the blocks of the last encoding. Nothing of the page
// or of the random source is touched. Then WriteSheet lays that content out
// on A4 portrait pages with QPainter, in points, so a printer and a PDF get
// the same sheet whatever the window's zoom; text stays text and the shipped
// font is embedded in the PDF.
//
// The dialog „Arbeitsblatt“ asks which sheet is wanted and where it goes;
// nothing is written unless the person saves or prints.

#include "UnitEnigma.h"
#include "UnitRivest.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace ws {

// One table: a caption over it, an optional header row, and cells. A cell
// of a column marked ToFill is an empty box for the pupil's answer.
struct SheetTable {
    QString Caption;
    QStringList Header;
    std::vector<QStringList> Rows;
    std::vector<double> Widths; // points, one per column
    std::vector<bool> ToFill;   // per column; empty means none
    double RowHeight = 16;      // points
    double FontSize = 10;       // points
};

// One piece of a sheet, laid out top to bottom.
struct SheetBlock {
    enum class Kind {
        Title,     // Text, large and bold
        Heading,   // Text, bold
        Text,      // Text, wrapped to the width of the page
        Tables,    // Tables side by side, kept on one page
        LongTable, // Tables[0], running on to more pages, header repeated
        Letters,   // Top in groups of five, a box under each letter holding Bottom's letter (or empty)
        PageBreak,
    };
    Kind kind = Kind::Text;
    QString Text;
    std::vector<SheetTable> Tables;
    QString Top;    // the letters (Letters); may be empty for a grid of EmptyBoxes boxes
    QString Bottom; // the letters written in the boxes; empty: empty boxes
    int EmptyBoxes = 0;
};

struct Worksheet {
    QString Title;    // also the PDF's title and each page's foot
    std::vector<SheetBlock> Blocks;
};

// What the rotor sheet is made from: the machine (only its rotor wiring is
// read, from a copy: a Tenigma made here would draw from the random source),
// the start position, and the coded message typed from it
// (empty for a grid the class fills with a message of its own).
struct RotorSheetInput {
    const Tenigma* Machine = nullptr;
    QString StartPosition;
    QString Coded;
    bool WithSolution = true;
    QDate Date;
};

// What the RSA sheet is made from: the key and the last encoding's blocks.
struct RsaSheetInput {
    const TRivest* Engine = nullptr;
    const std::vector<EncodedBlock>* Blocks = nullptr;
    bool WithSolution = true;
    bool Decode = false; // "Decodieren üben" rather than "Codieren üben"
    QDate Date;
};

// The letters of coded typed from the start position on the machine's
// wiring (what a pupil decoding it by hand gets), and for each the six rows
// of its path. Replays a copy; the machine given is not changed.
struct ReplayedLetter {
    char Code = 0;
    char Plain = 0;
    std::array<std::uint8_t, 6> Rows{}; // 1..26, as EncodeLetter records them
};
std::vector<ReplayedLetter> Replay(Tenigma machine, const std::string& start, const std::string& coded);

Worksheet RotorSheet(const RotorSheetInput& in);
Worksheet RsaSheet(const RsaSheetInput& in);

// Lays the sheet out on the device (a QPdfWriter or a QPrinter), A4
// portrait; returns the number of pages, 0 when the device could not be
// painted on.
int WriteSheet(const Worksheet& sheet, QPagedPaintDevice& device);
// Writes the sheet as a PDF file, whole or not at all (an existing file is
// replaced only once the new one is complete). Returns an empty text on
// success, else what went wrong.
QString SavePdf(const Worksheet& sheet, const QString& fileName);

// The file name the save dialog proposes: „Arbeitsblatt-Enigma-2026-12-31.pdf“
// or „Arbeitsblatt-RSA-…“, in the program's language.
QString ProposedFileName(bool rivest, const QDate& date);

// What the dialog did.
struct DialogOutcome {
    enum class Kind { Cancelled, Saved, Printed };
    Kind kind = Kind::Cancelled;
    QString FileName; // Saved: the file written
};

// The choices the sheet is made with.
struct SheetChoice {
    bool WithSolution = true;
    bool Decode = false;
};

// The modal dialog „Arbeitsblatt“ for the rotor page (rivest false) or the
// Rivest page; canDecode false turns „Decodieren üben“ off. make builds the
// sheet for the choices once the person prints or saves.
DialogOutcome ShowWorksheetDialog(QWidget* parent, bool rivest, bool canDecode,
                                  const std::function<Worksheet(const SheetChoice&)>& make);

// The translation context of the sheets and the dialog.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(TArbeitsblatt)
};

} // namespace ws
