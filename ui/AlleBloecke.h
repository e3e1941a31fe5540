#pragma once

// The window "Alle Blöcke": the whole Rivest computation of the page, one row
// per block of the last encoding, for a class to check by hand and to copy
// into a spreadsheet.
//
// The main window keeps a BlockRecord of what the engine handed out (the key
// in use, the blocks of the last encoding, the groups of the last decoding)
// from its start; the window is made only the first time it is opened, reads
// the record then, and follows every change of it after. Neither computes or
// draws anything: every number in the table is the engine's own, so the keys
// and block lengths that follow are the same with the window open or not.

#include "Toolkit.h"
#include "UnitRivest.h"

#include <QCoreApplication>

#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <cstdint>
#include <memory>
#include <vector>

class TFormMain;

// What the table shows, as the engine handed it out. The blocks and groups
// are shared with the window's table, never copied, and never changed once
// handed out.
struct BlockRecord {
    // A key made by the key button; the key made at start is never shown.
    bool KeyMade = false;
    std::int32_t P = 0, Q = 0, M = 0, S = 0, T = 0;
    // How the key came to be: which exponent was worked out from which.
    KeySource Source = KeySource::Drawn;
    // The last encoding's blocks since the key was made; null when none.
    std::shared_ptr<const std::vector<EncodedBlock>> Blocks;
    // The last decoding's groups since the key was made; null when none.
    std::shared_ptr<const std::vector<DecodedGroup>> Groups;

    // The three steps of the page; each tells the window, if it is made.
    // A new key empties the table.
    void NewKey(const TRivest& engine);
    // An encoding fills it; the decoding's columns are empty again.
    void Encoded(std::vector<EncodedBlock> blocks);
    // A decoding fills the last two columns (or, after a new key, rows of
    // the code, the number and the characters back alone).
    void Decoded(std::vector<DecodedGroup> groups);

    // One row per block, or per group where there are more of them.
    int Rows() const;
};

class TAlleBloecke : public tk::TForm {
    // Its texts are translated in a context of its own: the class has no
    // Q_OBJECT, and tr() would otherwise look in its base class's.
    Q_DECLARE_TR_FUNCTIONS(TAlleBloecke)

public:
    // Made for the main window it belongs to, stays above and dies with.
    explicit TAlleBloecke(TFormMain* owner);
    ~TAlleBloecke() override;

    QLabel* LabelSchluessel;
    QLabel* LabelLeer;
    QTableView* TableBloecke;
    QPushButton* BitBtnSchliessen;

    // Shows the record as it is now.
    void ShowRecord(const BlockRecord& record);
    void BitBtnSchliessenClick();

    // The columns of the table, in order.
    enum Column { ColNr, ColZeichen, ColCodes, ColN, ColC, ColNBack, ColZeichenBack, ColumnCount };

private:
    // Places the table and the close button in the room the window has.
    void PlaceControls();
};

// The window, once it has been opened; null before.
extern TAlleBloecke* AlleBloecke;
