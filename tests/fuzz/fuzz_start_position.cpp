// The start-position check on arbitrary bytes. The window's dialog passes the
// UTF-8 bytes of what was typed to IsStartPosition, so this is the whole
// check a person's entry meets: it must accept exactly three capitals A..Z.
// What SetStartPosition then does with the same text is checked on a copy of
// the start-up machine.

#include "FuzzSupport.h"
#include "UnitEnigma.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// Written apart from the engine's own check on purpose: byte values, no
// helper shared with the code under test.
bool ReferenceIsStartPosition(const std::uint8_t* data, std::size_t size)
{
    if (size != 3)
        return false;
    for (std::size_t n = 0; n < 3; ++n)
        if (data[n] < 0x41 || data[n] > 0x5A)
            return false;
    return true;
}

// The machine as the program makes it at start: after the start-up key.
const Tenigma& StartUpMachine()
{
    static const Tenigma machine = [] {
        (void)StartUpKey();
        return Tenigma();
    }();
    return machine;
}

// True when rotor is the original rotor turned by some number of rows.
bool IsTurnedCopy(const std::array<char, 26>& rotor, const std::array<char, 26>& original)
{
    for (int shift = 0; shift < 26; ++shift) {
        bool same = true;
        for (int n = 0; n < 26 && same; ++n)
            same = rotor[n] == original[(n + shift) % 26];
        if (same)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool accepted = IsStartPosition(text);
    if (accepted != ReferenceIsStartPosition(data, size))
        FuzzFail("IsStartPosition disagrees with the reference check");

    // Moved away from the start-up rotors first, so "unchanged" and "set"
    // are told apart from "left at the start-up position".
    Tenigma machine = StartUpMachine();
    for (int n = 0; n < 27; ++n)
        machine.StepRotors();
    const auto rotorsBefore = machine.Rotors;
    const auto countsBefore = machine.StepCount;

    // SetStartPosition uses the first three characters and ignores the rest
    // (as its header says, and the engine tests pin with "MNOPQ"), so a
    // longer text that starts with three capitals is set, not refused, even
    // though the dialog's check refuses it. The window never passes such a
    // text: it sets only positions the check accepted.
    const bool setsFirstThree = accepted || (size > 3 && ReferenceIsStartPosition(data, 3));
    if (setsFirstThree) {
        machine.SetStartPosition(text);
        for (std::size_t i = 0; i < 3; ++i) {
            if (machine.Rotors[i][0] != text[i])
                FuzzFail("SetStartPosition did not put the letter in row A");
            if (!IsTurnedCopy(machine.Rotors[i], rotorsBefore[i]))
                FuzzFail("SetStartPosition changed a rotor's wiring");
            if (machine.StepCount[i] != 0)
                FuzzFail("SetStartPosition did not reset a counter");
        }
        return 0;
    }

    try {
        machine.SetStartPosition(text);
    } catch (const std::invalid_argument&) {
        if (machine.Rotors != rotorsBefore || machine.StepCount != countsBefore)
            FuzzFail("a refused start position moved the rotors");
        return 0;
    }
    FuzzFail("SetStartPosition took a text that is no start position");
}
