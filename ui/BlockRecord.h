#pragma once

// What the Rivest engine handed out of every block, as the main window
// keeps it from its start: the key in use, the blocks of the last encoding
// and the groups of the last decoding. The record is the table model that
// the window "Alle Blöcke" (AlleBloecke.h) shows; it computes nothing, so
// every number in the table is the engine's own.

#include "UnitRivest.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The columns of the table, in order.
struct BlockColumns {
    enum Column { ColNr, ColZeichen, ColCodes, ColN, ColC, ColNBack, ColZeichenBack, ColumnCount };
};

// The record as rows and columns: one row per block, or per group where
// there are more of them. Every text is made when the view asks for it, so
// that a text of 10^5 characters costs nothing until its rows are scrolled
// into view. The blocks and groups are never copied, and never changed once
// handed out.
class BlockRecord : public QAbstractTableModel, public BlockColumns {
public:
    BlockRecord() = default;

    // A key made by the key button; the key made at start is never shown.
    bool KeyMade = false;
    // Someone else's public key: only M and S are known.
    bool PublicOnly = false;
    std::int32_t P = 0, Q = 0, M = 0, S = 0, T = 0;
    // How the key came to be: which exponent was worked out from which.
    KeySource Source = KeySource::Drawn;
    // The last encoding's blocks since the key was made; null when none.
    std::shared_ptr<const std::vector<EncodedBlock>> Blocks;
    // The last decoding's groups since the key was made; null when none.
    std::shared_ptr<const std::vector<DecodedGroup>> Groups;

    // The three steps of the page; each tells the views. A new key empties
    // the table.
    void NewKey(const TRivest& engine);
    // An encoding fills it; the decoding's columns are empty again.
    void Encoded(std::vector<EncodedBlock> blocks);
    // A decoding fills the last two columns, and the person's place and
    // selection in the table stay (or, after a new key, rows of the code,
    // the number and the characters back alone: a new table).
    void Decoded(std::vector<DecodedGroup> groups);
    // A decoding of a code that is not the last encoding's: one row per
    // group, the encoding's columns empty.
    void Received(std::vector<DecodedGroup> groups);
    // Whether a code string (each code followed by one blank) is the last
    // encoding's code.
    bool FromLastEncoding(const std::string& codeString) const;

    int Rows() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A column's title.
    static QString Title(int column);
    // What a cell shows, from the engine's own figures, its characters as
    // `characters` gives them (shown, heard or copied); shown unless told.
    QString Text(int row, int column, QString (*characters)(const std::string&) = nullptr) const;
    // The rows as tab-separated lines under a line of the column titles,
    // each line ending in a line break: columns in a spreadsheet.
    QString CopyText(const std::vector<int>& rows) const;

    // The sign a blank shows as in the table (U+2423, drawn lighter): a
    // block of a blank and a letter would look like the letter alone.
    static constexpr char16_t kBlankSign = 0x2423;
    // How each character code shows in the table: as it is copied (the
    // page's fields' characters, a code below 32 as its control picture), a
    // blank as its sign.
    static const std::array<QString, 256>& ShownCharacters();

private:
    // Numbers to the right, so that their digits stand under one another;
    // characters and codes to the left, as they are read.
    static int Alignment(int column);
};
