#include "UnitEnigma.h"

#include "RandomSource.h"

#include <stdexcept>
#include <utility>

Tenigma* EnigmaEngine = nullptr;

namespace {

int rowIndex(char letter)
{
    if (!IsCapital(letter))
        throw std::invalid_argument(std::string("not a capital letter: '") + letter + "'");
    return letter - 'A';
}

} // namespace

bool IsStartPosition(const std::string& text)
{
    return text.size() == 3 && IsCapital(text[0]) && IsCapital(text[1]) && IsCapital(text[2]);
}

Tenigma::Tenigma()
{
    ShuffleRotors();
    StepCount = {0, 0, 0};
}

std::array<char, 26>& Tenigma::rotor(std::uint8_t i)
{
    if (i < 1 || i > 3)
        throw std::invalid_argument("rotor number out of range: " + std::to_string(i));
    return Rotors[i - 1];
}

const std::array<char, 26>& Tenigma::rotor(std::uint8_t i) const
{
    if (i < 1 || i > 3)
        throw std::invalid_argument("rotor number out of range: " + std::to_string(i));
    return Rotors[i - 1];
}

void Tenigma::ShuffleRotors()
{
    // 1000 random swaps per rotor, two draws per swap even when both rows are
    // the same: the count of draws (6000) is fixed, so the draws that follow
    // are the same in every run.
    for (std::uint8_t i = 1; i <= 3; ++i) {
        auto& r = rotor(i);
        for (int n = 0; n < 26; ++n)
            r[n] = static_cast<char>('A' + n);
        for (int n = 0; n < 1000; ++n) {
            const std::uint32_t a = RandomBelow(26);
            const std::uint32_t b = RandomBelow(26);
            SwapLetters(r[a], r[b]);
        }
    }
}

void Tenigma::SwapLetters(char& a, char& b)
{
    std::swap(a, b);
}

void Tenigma::RotateRotor(std::uint8_t i)
{
    auto& r = rotor(i);
    const char t = r[0];
    for (int n = 0; n < 25; ++n)
        r[n] = r[n + 1];
    r[25] = t;
}

char Tenigma::RowLetterOf(std::uint8_t i, char L) const
{
    return static_cast<char>('A' + RowNumberOf(i, L) - 1);
}

std::uint8_t Tenigma::RowNumberOf(std::uint8_t i, char L) const
{
    const auto& r = rotor(i);
    for (int n = 0; n < 26; ++n)
        if (r[n] == L)
            return static_cast<std::uint8_t>(n + 1);
    throw std::invalid_argument(std::string("letter not on rotor ") + std::to_string(i) + ": '" + L + "'");
}

char Tenigma::Reflect(char L)
{
    const char b = RowLetterOf(3, L);
    ReflectRow = static_cast<std::uint8_t>(27 - EntryRow3);
    // Pairs each letter with its mirror in the alphabet (A-Z, B-Y, ... M-N):
    // no letter is its own partner, so no letter ever encodes to itself.
    return static_cast<char>(155 - b);
}

char Tenigma::EncodeLetter(char k)
{
    const char x1 = Rotors[0][rowIndex(k)];
    EntryRow1 = RowNumberOf(1, x1);
    EntryRow2 = static_cast<std::uint8_t>(x1 - 64);
    const char x2 = Rotors[1][rowIndex(x1)];
    EntryRow3 = static_cast<std::uint8_t>(x2 - 64);
    const char x3 = Rotors[2][rowIndex(x2)];
    const char y = Reflect(x3);
    ReturnRow2 = RowNumberOf(2, y);
    const char z = RowLetterOf(2, y);
    ReturnRow1 = RowNumberOf(1, z);
    return RowLetterOf(1, z);
}

std::uint8_t Tenigma::StepRotors()
{
    std::uint8_t kind = 0;
    if (StepCount[0] < 25) {
        ++StepCount[0];
    } else {
        StepCount[0] = 0;
        kind = 1;
        if (StepCount[1] < 25) {
            ++StepCount[1];
        } else {
            StepCount[1] = 0;
            kind = 2;
            if (StepCount[2] < 25)
                ++StepCount[2];
            else
                StepCount[2] = 0;
        }
    }
    RotateRotor(1);
    if (kind >= 1)
        RotateRotor(2);
    if (kind == 2)
        RotateRotor(3);
    return kind;
}

void Tenigma::SetStartPosition(const std::string& s)
{
    // Checked before anything moves, so a bad text leaves the rotors as they were.
    if (s.size() < 3 || !IsStartPosition(s.substr(0, 3)))
        throw std::invalid_argument("not a start position of three capitals: \"" + s + "\"");
    for (std::uint8_t i = 1; i <= 3; ++i) {
        StepCount[i - 1] = 0;
        const int n = RowNumberOf(i, s[i - 1]) - 1;
        for (int k = 0; k < n; ++k)
            RotateRotor(i);
    }
}
