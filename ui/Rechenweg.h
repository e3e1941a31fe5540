#pragma once

// The window "Rechenweg": the Rivest computation worked out step by step, as
// a class checks it with a calculator. First how s came from t (the extended
// Euclidean algorithm, one row per call, as the engine runs it), then how one
// block is raised to its power (square-and-multiply, one row per step, for
// the code and for the number back).
//
// The window takes what it shows through one small hand-over, RechenwegInput:
// the key's numbers, which exponent was worked out from which, and the blocks
// and groups the engine handed out. The main window's BlockRecord gives it
// (FromRecord), and the window follows every change of the record, as the
// window of all blocks does. The rows are the engine's own: InverseSteps
// (the table on phi and the given exponent) and PowerModSteps, which share
// their arithmetic with the plain inverse and PowerMod. A block's steps are
// computed only while it is shown; the window draws no random number.

#include "BlockRecord.h"
#include "Toolkit.h"
#include "UnitRivest.h"

#include <QCoreApplication>

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <cstdint>
#include <memory>
#include <vector>


// What the window shows. Whoever makes or takes a key fills it; the window
// computes every row from these numbers alone.
struct RechenwegInput {
    // False before the first key: the window says so and shows nothing else.
    bool KeyMade = false;
    // How the key came to be, and so which exponent the Euclidean table
    // starts from: t for a drawn key, for p, q and t entered and for all of
    // them entered (which shows s and t fit), s for p, q and s entered. A
    // public key alone has no p and q, so no table and no decryption.
    KeySource Source = KeySource::Drawn;
    std::int32_t P = 0, Q = 0, T = 0, S = 0, M = 0;
    // The last encoding's blocks and the last decoding's groups (a received
    // code's groups), shared with the record; null when there are none.
    std::shared_ptr<const std::vector<EncodedBlock>> Blocks;
    std::shared_ptr<const std::vector<DecodedGroup>> Groups;

    bool PublicOnly() const { return KeyMade && Source == KeySource::PublicKeyOnly; }
    // One block per row of the window of all blocks: the blocks, or the
    // groups where there are more of them.
    int BlockCount() const;
};

// The record of the page, as the window reads it.
RechenwegInput FromRecord(const BlockRecord& record);

// The steps of base^exponent mod modulus, from the engine's stepping
// variant of PowerMod.
std::vector<PowerStep> PowerRows(std::int32_t base, std::int32_t exponent, std::int32_t modulus);

class TRechenweg : public tk::TForm {
    // Its texts are translated in a context of its own: the class has no
    // Q_OBJECT, and tr() would otherwise look in its base class's.
    Q_DECLARE_TR_FUNCTIONS(TRechenweg)

public:
    // Made for the window it belongs to, stays above and dies with, to show
    // the record that window keeps; it follows every change of the record.
    TRechenweg(tk::TForm* owner, const BlockRecord* record);
    ~TRechenweg() override;

    QLabel* LabelLeer;
    QLabel* LabelPhi;
    QLabel* LabelEuklid;
    QTableView* TableEuklid;
    QLabel* LabelErgebnis;
    QLabel* LabelBlock;
    QSpinBox* SpinBoxBlock;
    QLabel* LabelBlockAnzahl;
    QLabel* LabelCodieren;
    QTableView* TableCodieren;
    QLabel* LabelCodierenLeer;
    QLabel* LabelDecodieren;
    QTableView* TableDecodieren;
    QLabel* LabelDecodierenLeer;
    QPushButton* BitBtnSchliessen;

    // Shows the input as it is now; the block shown stays where it can.
    void ShowInput(const RechenwegInput& input);
    void ShowRecord(const BlockRecord& record) { ShowInput(FromRecord(record)); }
    // Shows the steps of block `block` (counted from 1).
    void ShowBlock(int block);
    void SpinBoxBlockChange();
    void BitBtnSchliessenClick();

private:
    void ShowKey();
    void PlaceControls();
    RechenwegInput input_;
    // What the lines that change with the block said when they were last
    // laid out.
    QString laidOut_;
};

// The window, once it has been made; null before.
extern TRechenweg* Rechenweg;

// Opens the window, made the first time for the owner and its record, at
// the block given (from 1), or where it was for 0.
void ShowRechenweg(tk::TForm* owner, const BlockRecord* record, int block = 0);
