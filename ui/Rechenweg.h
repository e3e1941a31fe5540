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
// window of all blocks does. The steps themselves come from the engine's own
// stepping variants of its arithmetic, computed only for the block shown; the
// window draws no random number.

#include "AlleBloecke.h"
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

class TFormMain;

// What the window shows. Whoever makes or takes a key fills it; the window
// computes every row from these numbers alone.
struct RechenwegInput {
    enum class KeyKind {
        None,      // no key yet
        Pair,      // p, q, t, s and m known
        PublicOnly // someone else's public key: s and m alone
    };
    KeyKind Key = KeyKind::None;
    std::int32_t P = 0, Q = 0, T = 0, S = 0, M = 0;
    // The exponent that was worked out from the other. The key button draws
    // t and computes s; a class that enters p, q and s has t computed. When
    // both were entered, the table works s out of t, which shows they fit.
    enum class Exponent { S, T };
    Exponent Computed = Exponent::S;
    // The last encoding's blocks and the last decoding's groups (a received
    // code's groups), shared with the record; null when there are none.
    std::shared_ptr<const std::vector<EncodedBlock>> Blocks;
    std::shared_ptr<const std::vector<DecodedGroup>> Groups;

    // One block per row of the window of all blocks: the blocks, or the
    // groups where there are more of them.
    int BlockCount() const;
};

// The record of the page, as the window reads it: a key of the key button.
RechenwegInput FromRecord(const BlockRecord& record);

// One row of the table of the extended Euclidean algorithm: a call's first
// row, Rest = FactorPhi * phi + FactorX * x, and its quotient (none in the
// last call, which stops).
struct EuclidRow {
    std::int32_t Rest = 0, FactorPhi = 0, FactorX = 0;
    bool HasQuotient = false;
    std::int32_t Quotient = 0;
};

// One step of the modular power: the exponent before it, the product
// written out and its remainder modulo m.
struct PowerRow {
    std::int32_t Exponent = 0;
    bool Square = false;
    std::int64_t Left = 0, Right = 0, Product = 0;
    std::int32_t Remainder = 0;
};

// The rows, from the engine's stepping arithmetic: x's inverse modulo phi,
// and base^exponent mod modulus.
std::vector<EuclidRow> EuclidRows(std::int32_t phi, std::int32_t x);
std::vector<PowerRow> PowerRows(std::int32_t base, std::int32_t exponent, std::int32_t modulus);

class TRechenweg : public tk::TForm {
    // Its texts are translated in a context of its own: the class has no
    // Q_OBJECT, and tr() would otherwise look in its base class's.
    Q_DECLARE_TR_FUNCTIONS(TRechenweg)

public:
    // Made for the main window it belongs to, stays above and dies with.
    explicit TRechenweg(TFormMain* owner);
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
};

// The window, once it has been made; null before.
extern TRechenweg* Rechenweg;

// Opens the window of the main window, making it the first time, at the block
// given (from 1), or where it was for 0.
void ShowRechenweg(TFormMain* owner, int block = 0);
