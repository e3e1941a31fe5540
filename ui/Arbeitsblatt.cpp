#include "Arbeitsblatt.h"

#include "Appearance.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Windows1252.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ws {

namespace {


QString Letter(char c)
{
    return QString(QChar::fromLatin1(c));
}

QString RowLetter(int row)
{
    return QString(QChar(char16_t(u'A' + row - 1)));
}

QString DateText(const QDate& date)
{
    //: The date on a worksheet, as a QDate format.
    return date.toString(Texts::tr("dd.MM.yyyy"));
}

SheetBlock Block(SheetBlock::Kind kind, const QString& text = {})
{
    SheetBlock b;
    b.kind = kind;
    b.Text = text;
    return b;
}

// A character shown in a table cell: in quotes, so that a blank is seen.
QString Quoted(const std::string& characters)
{
    return Texts::tr("„%1“").arg(FromWindows1252(characters));
}

QString Codes(const std::string& characters)
{
    QStringList codes;
    for (const char c : characters)
        codes << QString::number(static_cast<unsigned char>(c));
    return codes.join(QLatin1Char(' '));
}

} // namespace

// ---------------------------------------------------------------- content

std::vector<ReplayedLetter> Replay(Tenigma machine, const std::string& start, const std::string& coded)
{
    std::vector<ReplayedLetter> out;
    out.reserve(coded.size());
    machine.SetStartPosition(start);
    bool first = true;
    for (const char c : coded) {
        if (!IsCapital(c))
            continue;
        if (!first)
            machine.StepRotors();
        first = false;
        ReplayedLetter l;
        l.Code = c;
        l.Plain = machine.EncodeLetter(c);
        l.Rows = {machine.EntryRow1, machine.EntryRow2, machine.EntryRow3,
                  machine.ReflectRow, machine.ReturnRow2, machine.ReturnRow1};
        out.push_back(l);
    }
    return out;
}

Worksheet RotorSheet(const RotorSheetInput& in)
{
    using K = SheetBlock::Kind;
    Worksheet sheet;
    sheet.Title = Texts::tr("Arbeitsblatt: Enigma ohne Steckbrett");
    const std::string start = in.StartPosition.toStdString();
    const std::string coded = in.Coded.toStdString();

    sheet.Blocks.push_back(Block(K::Title, sheet.Title));
    sheet.Blocks.push_back(Block(K::Text, Texts::tr("Datum: %1").arg(DateText(in.Date))));
    sheet.Blocks.push_back(Block(K::Text, Texts::tr("Ausgangsstellung der Walzen: %1").arg(in.StartPosition)));
    sheet.Blocks.push_back(Block(
        K::Text, Texts::tr("Ein Signal, das in Zeile r einer Walze eintritt, verlässt sie als der Buchstabe in Zeile r; "
                       "auf dem Rückweg tritt es in der Zeile aus, in der sein Buchstabe steht. Der Reflektor "
                       "verbindet die Buchstaben jedes Paares.")));

    Tenigma machine = *in.Machine;
    machine.SetStartPosition(start);
    SheetBlock tables = Block(K::Tables);
    for (int i = 0; i < 3; ++i) {
        SheetTable t;
        t.Caption = Texts::tr("Walze %1").arg(i + 1);
        t.Widths = {30, 30};
        t.RowHeight = 14.5;
        t.FontSize = 12;
        for (int r = 0; r < 26; ++r)
            t.Rows.push_back({RowLetter(r + 1), Letter(machine.Rotors[i][r])});
        tables.Tables.push_back(std::move(t));
    }
    SheetTable reflector;
    reflector.Caption = Texts::tr("Reflektor");
    reflector.Widths = {30, 30};
    reflector.RowHeight = 14.5;
    reflector.FontSize = 12;
    // Row n and row 27 - n: A with Z, B with Y, ..., M with N.
    for (int r = 1; r <= 13; ++r)
        reflector.Rows.push_back({RowLetter(r), RowLetter(27 - r)});
    tables.Tables.push_back(std::move(reflector));
    sheet.Blocks.push_back(std::move(tables));

    sheet.Blocks.push_back(Block(K::Heading, Texts::tr("Der Weg des Signals und das Weiterdrehen")));
    sheet.Blocks.push_back(Block(
        K::Text, Texts::tr("Taste – Walze 1 – Walze 2 – gerade durch Walze 3 – Reflektor – Walze 2 zurück – Walze 1 "
                       "zurück – Lampe. Ein Buchstabe wird so codiert, und der Code auf demselben Weg wieder "
                       "decodiert.")));
    sheet.Blocks.push_back(Block(
        K::Text, Texts::tr("Vor jedem Buchstaben außer dem ersten rückt Walze 1 um eine Zeile weiter: Jeder Buchstabe "
                       "ihrer rechten Spalte steht dann eine Zeile höher, der aus Zeile A kommt nach Zeile Z. Nach "
                       "je 26 Schritten von Walze 1 rückt Walze 2 ebenso weiter, nach je 26 Schritten von Walze 2 "
                       "die Walze 3.")));

    sheet.Blocks.push_back(Block(K::Heading, Texts::tr("Aufgabe")));
    const std::vector<ReplayedLetter> letters = Replay(*in.Machine, start, coded);
    QString code, plain;
    for (const ReplayedLetter& l : letters) {
        code += QChar::fromLatin1(l.Code);
        plain += QChar::fromLatin1(l.Plain);
    }
    if (letters.empty()) {
        sheet.Blocks.push_back(Block(
            K::Text, Texts::tr("Denkt euch eine Nachricht aus und schreibt sie in die oberen Kästchen. Codiert sie "
                           "mit den Tabellen von der Ausgangsstellung %1 aus und schreibt jeden Code in das "
                           "Kästchen darunter.")
                         .arg(in.StartPosition)));
        SheetBlock grid = Block(K::Letters);
        grid.EmptyBoxes = 30;
        sheet.Blocks.push_back(std::move(grid));
        return sheet;
    }
    sheet.Blocks.push_back(Block(
        K::Text, Texts::tr("Decodiere die Nachricht: Tippe ihre Buchstaben einen nach dem anderen mit den Tabellen "
                       "von der Ausgangsstellung %1 aus ein und schreibe den Buchstaben der Lampe in das Kästchen "
                       "darunter.")
                     .arg(in.StartPosition)));
    SheetBlock task = Block(K::Letters);
    task.Top = code;
    sheet.Blocks.push_back(std::move(task));
    if (!in.WithSolution)
        return sheet;

    sheet.Blocks.push_back(Block(K::PageBreak));
    sheet.Blocks.push_back(Block(K::Title, Texts::tr("Lösung")));
    sheet.Blocks.push_back(Block(K::Text, Texts::tr("Ausgangsstellung der Walzen: %1").arg(in.StartPosition)));
    SheetBlock solved = Block(K::Letters);
    solved.Top = code;
    solved.Bottom = plain;
    sheet.Blocks.push_back(std::move(solved));
    sheet.Blocks.push_back(Block(
        K::Text, Texts::tr("Der Weg jedes Buchstabens: die Stellung der Walzen (ihre Buchstaben in Zeile A) und die "
                       "Zeile, in der das Signal jede Station durchläuft.")));
    SheetBlock path = Block(K::LongTable);
    SheetTable t;
    t.Caption = Texts::tr("Signalweg jedes Buchstabens");
    t.Header = {Texts::tr("Nr."),       Texts::tr("Stellung"), Texts::tr("Taste"),          Texts::tr("Walze 2"),
                Texts::tr("Walze 3"),   Texts::tr("Reflektor"), Texts::tr("Walze 2 zurück"), Texts::tr("Lampe")};
    t.Widths = {40, 56, 52, 52, 52, 62, 92, 52};
    t.RowHeight = 14;
    t.FontSize = 10;
    t.Rows.reserve(letters.size());
    Tenigma positions = *in.Machine;
    positions.SetStartPosition(start);
    for (std::size_t n = 0; n < letters.size(); ++n) {
        if (n > 0)
            positions.StepRotors();
        const ReplayedLetter& l = letters[n];
        QStringList row;
        row.reserve(8);
        row << QString::number(n + 1)
            << Letter(positions.Rotors[0][0]) + Letter(positions.Rotors[1][0]) + Letter(positions.Rotors[2][0]);
        for (const std::uint8_t r : l.Rows)
            row << RowLetter(r);
        t.Rows.push_back(std::move(row));
    }
    path.Tables.push_back(std::move(t));
    sheet.Blocks.push_back(std::move(path));
    return sheet;
}

namespace {

SheetTable StepsTable(const QString& caption, const PowerSteps& steps)
{
    SheetTable t;
    t.Caption = caption;
    t.Header = {Texts::tr("Nr."), Texts::tr("Exponent"), Texts::tr("Schritt"), Texts::tr("Produkt"), Texts::tr("mod m")};
    t.Widths = {34, 76, 84, 210, 76};
    t.RowHeight = 15;
    t.FontSize = 10;
    int n = 0;
    for (const PowerStep& s : steps.Steps) {
        t.Rows.push_back({QString::number(++n), QString::number(s.Exponent),
                          s.Kind == PowerStepKind::Square ? Texts::tr("quadrieren") : Texts::tr("multiplizieren"),
                          QStringLiteral("%1 · %2 = %3").arg(s.Left).arg(s.Right).arg(s.Product),
                          QString::number(s.Remainder)});
    }
    return t;
}

} // namespace

Worksheet RsaSheet(const RsaSheetInput& in)
{
    using K = SheetBlock::Kind;
    Worksheet sheet;
    sheet.Title = Texts::tr("Arbeitsblatt: Rivest-Schema");
    sheet.Blocks.push_back(Block(K::Title, sheet.Title));
    sheet.Blocks.push_back(Block(K::Text, Texts::tr("Datum: %1").arg(DateText(in.Date))));
    const TRivest& e = *in.Engine;
    const std::vector<EncodedBlock>& blocks = *in.Blocks;
    sheet.Blocks.push_back(
        Block(K::Text, Texts::tr("Öffentlicher Schlüssel: s = %1, m = %2").arg(e.S).arg(e.M)));
    const bool decode = in.Decode && e.CanDecode();
    if (decode)
        sheet.Blocks.push_back(Block(K::Text, Texts::tr("Geheimer Exponent: t = %1").arg(e.T)));

    sheet.Blocks.push_back(Block(K::Heading, Texts::tr("Aufgabe")));
    SheetBlock task = Block(K::LongTable);
    SheetTable t;
    t.RowHeight = 20;
    t.FontSize = 11;
    if (!decode) {
        sheet.Blocks.push_back(Block(
            K::Text, Texts::tr("Codiere jeden Block: Seine Zahl n sind die Zeichencodes seiner Zeichen (Windows-1252), "
                           "hintereinander geschrieben. Berechne c = n^s mod m und trage c in das Kästchen ein.")));
        t.Caption = Texts::tr("Blöcke der Nachricht");
        t.Header = {Texts::tr("Nr."), Texts::tr("Zeichen"), Texts::tr("n"), Texts::tr("c = n^s mod m")};
        t.Widths = {40, 90, 130, 170};
        t.ToFill = {false, false, false, true};
        int n = 0;
        for (const EncodedBlock& b : blocks)
            t.Rows.push_back({QString::number(++n), Quoted(b.Characters), QString::fromStdString(b.Digits), {}});
    } else {
        sheet.Blocks.push_back(Block(
            K::Text, Texts::tr("Decodiere jede Zahl c: Berechne n = c^t mod m, lies aus n die Zeichencodes ab "
                           "(dreistellig, wenn die Ziffern mit 1 oder 2 beginnen, sonst zweistellig) und schreibe "
                           "die Zeichen auf.")));
        t.Caption = Texts::tr("Die codierte Nachricht");
        t.Header = {Texts::tr("Nr."), Texts::tr("c"), Texts::tr("n = c^t mod m"), Texts::tr("Zeichen")};
        t.Widths = {40, 110, 170, 110};
        t.ToFill = {false, false, true, true};
        int n = 0;
        for (const EncodedBlock& b : blocks)
            t.Rows.push_back({QString::number(++n), QString::number(b.Code), {}, {}});
    }
    task.Tables.push_back(std::move(t));
    sheet.Blocks.push_back(std::move(task));
    if (!in.WithSolution || blocks.empty())
        return sheet;

    sheet.Blocks.push_back(Block(K::PageBreak));
    sheet.Blocks.push_back(Block(K::Title, Texts::tr("Lösung")));
    sheet.Blocks.push_back(
        Block(K::Text, Texts::tr("Öffentlicher Schlüssel: s = %1, m = %2").arg(e.S).arg(e.M)));
    SheetBlock all = Block(K::LongTable);
    SheetTable a;
    a.Caption = Texts::tr("Alle Blöcke");
    a.Header = {Texts::tr("Nr."), Texts::tr("Zeichen"), Texts::tr("Codes"), Texts::tr("n"), Texts::tr("c = n^s mod m")};
    a.Widths = {40, 80, 110, 110, 110};
    a.RowHeight = 15;
    a.FontSize = 10;
    int n = 0;
    for (const EncodedBlock& b : blocks)
        a.Rows.push_back({QString::number(++n), Quoted(b.Characters), Codes(b.Characters),
                          QString::fromStdString(b.Digits), QString::number(b.Code)});
    all.Tables.push_back(std::move(a));
    sheet.Blocks.push_back(std::move(all));

    const EncodedBlock& first = blocks.front();
    SheetBlock steps = Block(K::LongTable);
    if (!decode) {
        const std::int32_t number = StrToInt(first.Digits);
        sheet.Blocks.push_back(Block(K::Heading, Texts::tr("Rechenweg für Block 1")));
        sheet.Blocks.push_back(Block(
            K::Text, Texts::tr("c = %1^%2 mod %3 von rechts nach links: Solange der Exponent gerade ist, wird quadriert "
                           "und der Exponent halbiert, dann einmal multipliziert und 1 abgezogen.")
                         .arg(number)
                         .arg(e.S)
                         .arg(e.M)));
        const PowerSteps p = e.EncryptSteps(number);
        steps.Tables.push_back(StepsTable(Texts::tr("Codieren: c = n^s mod m"), p));
        sheet.Blocks.push_back(std::move(steps));
        sheet.Blocks.push_back(Block(K::Text, Texts::tr("Ergebnis: c = %1").arg(p.Result)));
    } else {
        sheet.Blocks.push_back(Block(K::Heading, Texts::tr("Rechenweg für Block 1")));
        sheet.Blocks.push_back(Block(
            K::Text, Texts::tr("n = %1^%2 mod %3 von rechts nach links: Solange der Exponent gerade ist, wird quadriert "
                           "und der Exponent halbiert, dann einmal multipliziert und 1 abgezogen.")
                         .arg(first.Code)
                         .arg(e.T)
                         .arg(e.M)));
        const PowerSteps p = e.DecryptSteps(first.Code);
        steps.Tables.push_back(StepsTable(Texts::tr("Decodieren: n = c^t mod m"), p));
        sheet.Blocks.push_back(std::move(steps));
        sheet.Blocks.push_back(
            Block(K::Text, Texts::tr("Ergebnis: n = %1, die Zeichen %2").arg(p.Result).arg(Quoted(first.Characters))));
    }
    return sheet;
}

// ---------------------------------------------------------------- layout

namespace {

// Lays a sheet out in points (1/72 inch) from the top left corner of the
// printable area; the device's own units are points times Scale.
class Layout {
public:
    Layout(QPagedPaintDevice& device, QPainter& painter, const Worksheet& sheet)
        : device_(device), p_(painter), sheet_(sheet)
    {
        scale_ = device.logicalDpiX() / 72.0;
        width_ = device.width() / scale_;
        // The foot of each page takes its last line.
        height_ = device.height() / scale_ - kFoot;
        family_ = tk::PixelFont(12).family();
    }

    int Pages() const { return page_; }

    void Run()
    {
        for (const SheetBlock& b : sheet_.Blocks) {
            switch (b.kind) {
            case SheetBlock::Kind::Title:
                Paragraph(b.Text, 16, true, 6);
                break;
            case SheetBlock::Kind::Heading:
                y_ += 4;
                Paragraph(b.Text, 12, true, 3);
                break;
            case SheetBlock::Kind::Text:
                Paragraph(b.Text, 10.5, false, 5);
                break;
            case SheetBlock::Kind::Tables:
                SideBySide(b.Tables);
                break;
            case SheetBlock::Kind::LongTable:
                if (!b.Tables.empty())
                    Long(b.Tables.front());
                break;
            case SheetBlock::Kind::Letters:
                Letters(b);
                break;
            case SheetBlock::Kind::PageBreak:
                NewPage();
                break;
            }
        }
        Foot();
    }

private:
    static constexpr double kFoot = 18;

    QRectF Device(const QRectF& r) const
    {
        return QRectF(r.x() * scale_, r.y() * scale_, r.width() * scale_, r.height() * scale_);
    }

    void SetFont(double points, bool bold)
    {
        QFont f(family_);
        f.setPointSizeF(points);
        f.setBold(bold);
        p_.setFont(f);
    }

    void Foot()
    {
        SetFont(8, false);
        p_.setPen(QColor(0x40, 0x40, 0x40));
        p_.drawText(Device(QRectF(0, height_ + 4, width_, kFoot - 4)), Qt::AlignRight | Qt::AlignBottom,
                    Texts::tr("%1 – Seite %2").arg(sheet_.Title).arg(page_));
        p_.setPen(Qt::black);
    }

    void NewPage()
    {
        if (y_ == 0)
            return;
        Foot();
        device_.newPage();
        ++page_;
        y_ = 0;
    }

    // Starts a new page unless h points still fit on this one.
    void Need(double h)
    {
        if (y_ + h > height_)
            NewPage();
    }

    void Paragraph(const QString& text, double points, bool bold, double after)
    {
        SetFont(points, bold);
        const QRectF room = Device(QRectF(0, 0, width_, 10000));
        const double h = p_.boundingRect(room, Qt::TextWordWrap, text).height() / scale_;
        Need(h);
        p_.drawText(Device(QRectF(0, y_, width_, h + 1)), Qt::TextWordWrap, text);
        y_ += h + after;
    }

    void Cell(const QRectF& r, const QString& text, bool frame, bool fill = false)
    {
        const QRectF d = Device(r);
        if (fill)
            p_.fillRect(d, QColor(0xE4, 0xE4, 0xE4));
        if (frame)
            p_.drawRect(d);
        if (!text.isEmpty())
            p_.drawText(d, Qt::AlignCenter, text);
    }

    static double Width(const SheetTable& t)
    {
        double w = 0;
        for (const double c : t.Widths)
            w += c;
        return w;
    }

    void Caption(const SheetTable& t, double x)
    {
        SetFont(t.FontSize, true);
        p_.drawText(Device(QRectF(x, y_, Width(t) + 40, 16)), Qt::AlignLeft | Qt::AlignVCenter, t.Caption);
    }

    void Row(const SheetTable& t, const QStringList& cells, double x, double y, bool header)
    {
        SetFont(t.FontSize, header);
        for (qsizetype c = 0; c < cells.size() && c < qsizetype(t.Widths.size()); ++c) {
            const bool toFill = !header && c < qsizetype(t.ToFill.size()) && t.ToFill[c];
            QPen pen(Qt::black);
            pen.setWidthF((toFill ? 1.2 : 0.5) * scale_);
            p_.setPen(pen);
            Cell(QRectF(x, y, t.Widths[c], t.RowHeight), cells[c], true, header);
            x += t.Widths[c];
        }
        p_.setPen(Qt::black);
    }

    void SideBySide(const std::vector<SheetTable>& tables)
    {
        double h = 0;
        for (const SheetTable& t : tables)
            h = std::max(h, (t.Caption.isEmpty() ? 0 : 18.0) + (t.Header.isEmpty() ? 0 : t.RowHeight) +
                                t.RowHeight * double(t.Rows.size()));
        Need(h);
        double x = 0;
        for (const SheetTable& t : tables) {
            double y = y_;
            if (!t.Caption.isEmpty()) {
                Caption(t, x);
                y += 18;
            }
            if (!t.Header.isEmpty()) {
                Row(t, t.Header, x, y, true);
                y += t.RowHeight;
            }
            for (const QStringList& r : t.Rows) {
                Row(t, r, x, y, false);
                y += t.RowHeight;
            }
            x += Width(t) + 26;
        }
        y_ += h + 10;
    }

    void Long(const SheetTable& t)
    {
        // The caption, the header and a first row together.
        Need(18 + 2 * t.RowHeight);
        if (!t.Caption.isEmpty()) {
            Caption(t, 0);
            y_ += 18;
        }
        const auto header = [&] {
            if (!t.Header.isEmpty()) {
                Row(t, t.Header, 0, y_, true);
                y_ += t.RowHeight;
            }
        };
        header();
        for (const QStringList& r : t.Rows) {
            if (y_ + t.RowHeight > height_) {
                NewPage();
                header();
            }
            Row(t, r, 0, y_, false);
            y_ += t.RowHeight;
        }
        y_ += 10;
    }

    void Letters(const SheetBlock& b)
    {
        constexpr double cell = 17, gap = 16, top = 16, box = 20, after = 8;
        const int groups = std::max(1, int((width_ + gap) / (5 * cell + gap)));
        const int perLine = 5 * groups;
        const bool grid = b.Top.isEmpty();
        const int count = grid ? b.EmptyBoxes : int(b.Top.size());
        QPen pen(Qt::black);
        pen.setWidthF(0.8 * scale_);
        for (int start = 0; start < count; start += perLine) {
            Need(top + box + after);
            for (int i = start; i < std::min(count, start + perLine); ++i) {
                const int k = i - start;
                const double x = k * cell + (k / 5) * gap;
                p_.setPen(pen);
                if (grid) {
                    Cell(QRectF(x + 1, y_, cell - 2, top), {}, true);
                } else {
                    SetFont(12, true);
                    Cell(QRectF(x, y_, cell, top), QString(b.Top.at(i)), false);
                }
                SetFont(12, false);
                const QString under = i < b.Bottom.size() ? QString(b.Bottom.at(i)) : QString();
                Cell(QRectF(x + 1, y_ + top + (grid ? 2 : 0), cell - 2, box - 2), under, true);
            }
            y_ += top + box + after + (grid ? 2 : 0);
        }
        p_.setPen(Qt::black);
        y_ += 4;
    }

    QPagedPaintDevice& device_;
    QPainter& p_;
    const Worksheet& sheet_;
    QString family_;
    double scale_ = 1, width_ = 0, height_ = 0, y_ = 0;
    int page_ = 1;
};

} // namespace

int WriteSheet(const Worksheet& sheet, QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 12, 18, 10),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    Layout layout(device, painter, sheet);
    layout.Run();
    painter.end();
    return layout.Pages();
}

QString SavePdf(const Worksheet& sheet, const QString& fileName)
{
    // Written beside the file and put in its place only once whole: a
    // failed save leaves an existing file as it was and no half sheet.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setTitle(sheet.Title);
        writer.setCreator(QCoreApplication::applicationName());
        pages = WriteSheet(sheet, writer);
    }
    if (pages == 0) {
        file.cancelWriting();
        return Texts::tr("Das Blatt ließ sich nicht zeichnen.");
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString ProposedFileName(bool rivest, const QDate& date)
{
    //: The file name the save dialog proposes; %1 is "Enigma" or "RSA", %2 the date.
    return Texts::tr("Arbeitsblatt-%1-%2.pdf")
        .arg(rivest ? QStringLiteral("RSA") : QStringLiteral("Enigma"), date.toString(Qt::ISODate));
}

// ---------------------------------------------------------------- dialog

DialogOutcome ShowWorksheetDialog(QWidget* parent, bool rivest, bool canDecode,
                                  const std::function<Worksheet(const SheetChoice&)>& make)
{
    if (tk::ChoiceDialogAnswered(Texts::tr("Arbeitsblatt")))
        return {};
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DialogArbeitsblatt"));
    dialog.setWindowTitle(Texts::tr("Arbeitsblatt"));
    dialog.setAccessibleName(Texts::tr("Arbeitsblatt"));
    dialog.setModal(true);
    auto* layout = new QVBoxLayout(&dialog);

    const auto radio = [&](QWidget* box, const char* name, const QString& text, const QString& accessible) {
        auto* r = tk::Named(new QRadioButton(text, box), QString::fromLatin1(name), accessible);
        box->layout()->addWidget(r);
        return r;
    };

    auto* solution = tk::Named(new QGroupBox(Texts::tr("Lösung"), &dialog), QStringLiteral("GroupLoesung"),
                               Texts::tr("Lösung"));
    solution->setLayout(new QVBoxLayout);
    QRadioButton* with = radio(solution, "RadioMitLoesung", Texts::tr("&mit Lösung"), Texts::tr("mit Lösung"));
    QRadioButton* without = radio(solution, "RadioOhneLoesung", Texts::tr("&ohne Lösung"), Texts::tr("ohne Lösung"));
    with->setChecked(true);
    layout->addWidget(solution);

    QRadioButton* encode = nullptr;
    QRadioButton* decode = nullptr;
    if (rivest) {
        auto* practice = tk::Named(new QGroupBox(Texts::tr("Übung"), &dialog), QStringLiteral("GroupUebung"),
                                   Texts::tr("Übung"));
        practice->setLayout(new QVBoxLayout);
        encode = radio(practice, "RadioCodieren", Texts::tr("&Codieren üben"), Texts::tr("Codieren üben"));
        decode = radio(practice, "RadioDecodieren", Texts::tr("D&ecodieren üben"), Texts::tr("Decodieren üben"));
        encode->setChecked(true);
        decode->setEnabled(canDecode);
        if (!canDecode)
            decode->setToolTip(Texts::tr("Zu diesem öffentlichen Schlüssel fehlt der geheime Exponent t."));
        layout->addWidget(practice);
    }
    (void)without;

    auto* buttons = new QHBoxLayout;
    auto* print = tk::Named(new QPushButton(Texts::tr("&Drucken …"), &dialog), QStringLiteral("ButtonDrucken"),
                            Texts::tr("Drucken …"));
    auto* save = tk::Named(new QPushButton(Texts::tr("Als &PDF speichern …"), &dialog), QStringLiteral("ButtonSpeichern"),
                           Texts::tr("Als PDF speichern …"));
    auto* cancel = tk::Named(new QPushButton(Texts::tr("Abbrechen"), &dialog), QStringLiteral("ButtonAbbrechen"),
                             Texts::tr("Abbrechen"));
    save->setDefault(true);
    buttons->addWidget(print);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    DialogOutcome outcome;
    const auto choice = [&] {
        SheetChoice c;
        c.WithSolution = with->isChecked();
        c.Decode = decode && decode->isChecked() && decode->isEnabled();
        return c;
    };
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(print, &QPushButton::clicked, &dialog, [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setDocName(ProposedFileName(rivest, QDate::currentDate()).chopped(4));
        QPrintDialog printDialog(&printer, &dialog);
        printDialog.setObjectName(QStringLiteral("DialogDrucken"));
        const bool chosen = printDialog.exec() == QDialog::Accepted;
        dialog.activateWindow();
        if (!chosen)
            return;
        if (WriteSheet(make(choice()), printer) == 0) {
            tk::MessageDlg(Texts::tr("Das Arbeitsblatt konnte nicht gedruckt werden."), tk::TMsgDlgType::Error);
            return;
        }
        outcome.kind = DialogOutcome::Kind::Printed;
        dialog.accept();
    });
    QObject::connect(save, &QPushButton::clicked, &dialog, [&] {
        // Qt's own dialog, so that keys, a screen reader and the tests
        // reach it the same on every desktop.
        QFileDialog files(&dialog, Texts::tr("Arbeitsblatt als PDF speichern"));
        files.setObjectName(QStringLiteral("DialogSpeichern"));
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptSave);
        files.setFileMode(QFileDialog::AnyFile);
        files.setNameFilter(Texts::tr("PDF-Dateien (*.pdf)"));
        files.setDefaultSuffix(QStringLiteral("pdf"));
        files.selectFile(ProposedFileName(rivest, QDate::currentDate()));
        const bool chosen = files.exec() == QDialog::Accepted && !files.selectedFiles().isEmpty();
        // Back in this dialog, also where no window manager hands the
        // activation back.
        dialog.activateWindow();
        if (!chosen)
            return;
        const QString name = files.selectedFiles().front();
        const QString fault = SavePdf(make(choice()), name);
        if (!fault.isEmpty()) {
            tk::MessageDlg(Texts::tr("Das Arbeitsblatt konnte nicht als „%1“ gespeichert werden: %2").arg(name, fault),
                           tk::TMsgDlgType::Error);
            return;
        }
        outcome.kind = DialogOutcome::Kind::Saved;
        outcome.FileName = name;
        dialog.accept();
    });
    with->setFocus();
    dialog.exec();
    return outcome;
}

} // namespace ws
