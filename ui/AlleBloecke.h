#pragma once

// The window "Alle Blöcke": the whole Rivest computation of the page, one row
// per block of the last encoding, for a class to check by hand and to copy
// into a spreadsheet.
//
// The main window keeps a BlockRecord of what the engine handed out (the key
// in use, the blocks of the last encoding, the groups of the last decoding)
// from its start; the record is the table's model. The window is made only
// the first time it is opened, shows the record then, and follows every
// change of it after. Neither computes or draws anything: every number in
// the table is the engine's own, so the keys and block lengths that follow
// are the same with the window open or not.

#include "BlockRecord.h"
#include "Toolkit.h"

#include <QCoreApplication>

#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <functional>

class TAlleBloecke : public tk::TForm, public BlockColumns {
    // Its texts are translated in a context of its own: the class has no
    // Q_OBJECT, and tr() would otherwise look in its base class's.
    Q_DECLARE_TR_FUNCTIONS(TAlleBloecke)

public:
    // Made for the window it belongs to, stays above and dies with, to show
    // the record that window keeps; what it tells a screen reader (how many
    // rows a copy took) goes through that window's announcer.
    TAlleBloecke(tk::TForm* owner, BlockRecord* record, tk::TAnnouncer* announcer);
    ~TAlleBloecke() override;

    QLabel* LabelSchluessel;
    QLabel* LabelLeer;
    QTableView* TableBloecke;
    QPushButton* BitBtnSchliessen;

    void BitBtnSchliessenClick();
    // Enter, a double click or the table's menu on a row: the window that
    // owns this one shows how that block (counted from 1) was computed.
    std::function<void(int block)> OnBlockSteps;

private:
    // Shows the key and the line for an empty table as the record is now.
    void ShowRecord();
    // Places the table and the close button in the room the window has.
    void PlaceControls();

    BlockRecord* record_;
};

// The window, once it has been opened; null before.
extern TAlleBloecke* AlleBloecke;
