#pragma once

#include <array>
#include <cstdint>
#include <string>

// A rotor machine with three rotors, a fixed reflector and no plugboard.
//
// Each rotor is a table of 26 rows named A..Z; a signal that enters a rotor at
// row r leaves it as the letter the rotor holds in that row. The letter in
// row A is the rotor's position letter. Stepping is a plain odometer driven
// by counters (no notches): rotor 1 moves before every letter but the first
// of a message, rotor 2 after every 26 moves of rotor 1, rotor 3 after every
// 26 moves of rotor 2.
//
// The signal runs key -> rotor 1 -> rotor 2 -> across rotor 3 -> reflector ->
// rotor 2 backwards -> rotor 1 backwards -> lamp. The reflector looks the
// letter leaving rotor 3 up in rotor 3 again, which undoes rotor 3, so the
// output depends on rotors 1 and 2 only; rotor 3 still turns and is shown.
// This is the machine's historical teaching behaviour and is kept so that
// texts coded with it elsewhere decode the same here.
//
// For the letter encoded last the engine records the six rows the signal
// passed (1..26, 0 before the first letter), so the window can draw the path.
class Tenigma {
public:
    Tenigma();

    // Rotors[i][r]: the letter that rotor i+1 holds in row 'A'+r.
    std::array<std::array<char, 26>, 3> Rotors{};
    // Odometer counters of rotors 1..3 (index 0..2), each 0..25.
    std::array<std::uint8_t, 3> StepCount{};

    std::uint8_t EntryRow1 = 0;  // rotor 1 row where the key letter enters
    std::uint8_t EntryRow2 = 0;  // rotor 2 row where the signal enters
    std::uint8_t EntryRow3 = 0;  // rotor 3 row where the signal enters
    std::uint8_t ReflectRow = 0; // row where the signal leaves the reflector
    std::uint8_t ReturnRow2 = 0; // rotor 2 row of the returning signal
    std::uint8_t ReturnRow1 = 0; // rotor 1 row of the returning signal (= output letter)

    // Moves the rotors one step. Returns 0 when only rotor 1 moved, 1 when
    // rotors 1 and 2 moved, 2 when all three moved.
    std::uint8_t StepRotors();
    // Encodes one capital letter at the current position and records the
    // six display rows. Moves no rotor.
    char EncodeLetter(char k);
    // Turns rotor i to the position letter s[i-1] (i = 1..3) and resets all
    // counters. Characters after the third are ignored.
    void SetStartPosition(const std::string& s);

    void ShuffleRotors();
    static void SwapLetters(char& a, char& b);
    // Moves every letter of rotor i (1..3) one row up; row A wraps to row Z.
    void RotateRotor(std::uint8_t i);
    // Inverse of rotor i: the row letter whose cell holds L.
    char RowLetterOf(std::uint8_t i, char L) const;
    // The same row as a number 1..26.
    std::uint8_t RowNumberOf(std::uint8_t i, char L) const;
    // Reflects the letter leaving rotor 3 (row n <-> row 27-n) and sets ReflectRow.
    char Reflect(char L);

private:
    std::array<char, 26>& rotor(std::uint8_t i);
    const std::array<char, 26>& rotor(std::uint8_t i) const;
};

// The program's one rotor machine, created by the main window at start.
extern Tenigma* EnigmaEngine;

// True when c is one of the capitals 'A'..'Z'.
constexpr bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
// True when text is exactly three capitals: a valid start position.
bool IsStartPosition(const std::string& text);
