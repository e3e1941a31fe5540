#include "BlockRecord.h"

#include "Windows1252.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

// ---------------------------------------------------------------- the record

void BlockRecord::NewKey(const TRivest& engine)
{
    beginResetModel();
    KeyMade = true;
    PublicOnly = !engine.CanDecode();
    P = engine.P;
    Q = engine.Q;
    M = engine.M;
    S = engine.S;
    T = engine.T;
    Source = engine.Source;
    Blocks.reset();
    Groups.reset();
    endResetModel();
}

void BlockRecord::Encoded(std::vector<EncodedBlock> blocks)
{
    beginResetModel();
    Blocks = std::make_shared<const std::vector<EncodedBlock>>(std::move(blocks));
    Groups.reset();
    endResetModel();
}

void BlockRecord::Decoded(std::vector<DecodedGroup> groups)
{
    // A decoding of the rows shown changes only the last two columns, and
    // the person's place and selection stay; anything else is a new table.
    const int rows = Rows();
    const std::size_t blocks = Blocks ? Blocks->size() : 0;
    if (Blocks && std::max(blocks, groups.size()) == std::size_t(rows)) {
        Groups = std::make_shared<const std::vector<DecodedGroup>>(std::move(groups));
        if (rows > 0)
            emit dataChanged(index(0, ColNBack), index(rows - 1, ColZeichenBack), {Qt::DisplayRole});
        return;
    }
    beginResetModel();
    Groups = std::make_shared<const std::vector<DecodedGroup>>(std::move(groups));
    endResetModel();
}

void BlockRecord::Received(std::vector<DecodedGroup> groups)
{
    beginResetModel();
    Blocks.reset();
    Groups = std::make_shared<const std::vector<DecodedGroup>>(std::move(groups));
    endResetModel();
}

bool BlockRecord::FromLastEncoding(const std::string& codeString) const
{
    if (!Blocks)
        return false;
    std::string code;
    code.reserve(codeString.size());
    for (const EncodedBlock& block : *Blocks)
        code += IntToStr(block.Code) + ' ';
    return code == codeString;
}

int BlockRecord::Rows() const
{
    const std::size_t blocks = Blocks ? Blocks->size() : 0;
    const std::size_t groups = Groups ? Groups->size() : 0;
    return static_cast<int>(std::max(blocks, groups));
}

namespace {

// ---------------------------------------------------------------- characters

// How each character code is copied: as the page's fields show it, but a
// code below 32 (decoding with another key gives them, and the codes 30 and
// 31 can be typed) as its control picture, U+2400 plus the code, so that it
// can be seen and survives the spreadsheet.
const std::array<QString, 256>& CopiedCharacters()
{
    static const std::array<QString, 256> copied = [] {
        std::array<QString, 256> table;
        for (int code = 0; code < 256; ++code)
            table[std::size_t(code)] = code < 32 ? QString(QChar(char16_t(0x2400 + code)))
                                                 : FromWindows1252(std::string(1, static_cast<char>(code)));
        return table;
    }();
    return copied;
}

QString Characters(const std::string& bytes, const std::array<QString, 256>& as)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const unsigned char code : bytes)
        text += as[code];
    return text;
}

QString Shown(const std::string& bytes)
{
    return Characters(bytes, BlockRecord::ShownCharacters());
}

QString Copied(const std::string& bytes)
{
    return Characters(bytes, CopiedCharacters());
}

// What a screen reader reads of a block: a blank as the word for it, which
// it would otherwise pass over ("a" for " a").
QString Heard(const std::string& bytes)
{
    const auto& copied = CopiedCharacters();
    QStringList parts;
    QString run;
    for (const unsigned char code : bytes) {
        if (code != ' ') {
            run += copied[code];
            continue;
        }
        if (!run.isEmpty())
            parts << std::exchange(run, QString());
        parts << QCoreApplication::translate("TAlleBloecke", "Leerzeichen");
    }
    if (!run.isEmpty())
        parts << run;
    return parts.join(QLatin1Char(' '));
}

// The characters' codes with a blank between them: the byte of a
// Windows-1252 character is its code.
QString Codes(const std::string& bytes)
{
    QString text;
    for (const unsigned char code : bytes) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::number(code);
    }
    return text;
}

QString Latin1(const std::string& digits)
{
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

// A field of the copied text as a spreadsheet reads it back unchanged: one
// with a quote, or with a blank at either end (which a spreadsheet may trim),
// between quotes, each quote inside doubled.
QString SpreadsheetField(const QString& text)
{
    if (!text.contains(QLatin1Char('"')) && !text.startsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1Char(' ')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace

// How each character code shows in the table: as it is copied, a blank as
// its sign.
const std::array<QString, 256>& BlockRecord::ShownCharacters()
{
    static const std::array<QString, 256> shown = [] {
        std::array<QString, 256> table = CopiedCharacters();
        table[' '] = QString(QChar(kBlankSign));
        return table;
    }();
    return shown;
}

// ---------------------------------------------------------------- the model

int BlockRecord::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Rows();
}

int BlockRecord::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BlockRecord::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column(), &Shown);
    if (role == Qt::AccessibleTextRole)
        return Text(index.row(), index.column(), &Heard);
    if (role == Qt::TextAlignmentRole)
        return Alignment(index.column());
    return {};
}

QVariant BlockRecord::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return Title(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return Alignment(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

int BlockRecord::Alignment(int column)
{
    const bool number = column == ColNr || column == ColN || column == ColC || column == ColNBack;
    return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

Qt::ItemFlags BlockRecord::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString BlockRecord::Title(int column)
{
    switch (column) {
    case ColNr:
        return QCoreApplication::translate("TAlleBloecke", "Nr.");
    case ColZeichen:
        return QCoreApplication::translate("TAlleBloecke", "Zeichen");
    case ColCodes:
        return QCoreApplication::translate("TAlleBloecke", "Codes");
    case ColN:
        return QCoreApplication::translate("TAlleBloecke", "n");
    case ColC:
        return QCoreApplication::translate("TAlleBloecke", "c = n^s mod m");
    case ColNBack:
        return QCoreApplication::translate("TAlleBloecke", "n' = c^t mod m");
    case ColZeichenBack:
        return QCoreApplication::translate("TAlleBloecke", "Zeichen zurück");
    default:
        return {};
    }
}

QString BlockRecord::Text(int row, int column, QString (*characters)(const std::string&)) const
{
    if (!characters)
        characters = &Shown;
    const auto at = [row](const auto& list) { return list && row < int(list->size()) ? &(*list)[std::size_t(row)] : nullptr; };
    const EncodedBlock* block = at(Blocks);
    const DecodedGroup* group = at(Groups);
    switch (column) {
    case ColNr:
        return QString::number(row + 1);
    case ColZeichen:
        return block ? characters(block->Characters) : QString();
    case ColCodes:
        return block ? Codes(block->Characters) : QString();
    case ColN:
        return block ? Latin1(block->Digits) : QString();
    case ColC:
        return block ? QString::number(block->Code) : group ? Latin1(group->Code) : QString();
    case ColNBack:
        return group ? Latin1(group->Number) : QString();
    case ColZeichenBack:
        return group ? characters(group->Characters) : QString();
    default:
        return {};
    }
}

QString BlockRecord::CopyText(const std::vector<int>& rows) const
{
    QString text;
    const auto line = [&text](const std::function<QString(int)>& field) {
        for (int column = 0; column < ColumnCount; ++column) {
            if (column > 0)
                text += QLatin1Char('\t');
            text += SpreadsheetField(field(column));
        }
        text += QLatin1Char('\n');
    };
    line([](int column) { return Title(column); });
    for (const int row : rows)
        line([this, row](int column) { return Text(row, column, &Copied); });
    return text;
}
