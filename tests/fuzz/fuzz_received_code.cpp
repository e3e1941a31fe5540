// A received code as it may be pasted into the code field: any bytes, read
// against the start-up key's m and, when the reader accepts them, decoded.
// Whatever the reader accepts must decode without an exception and read back
// unchanged; whatever it refuses must name a group that really is bad.

#include "FuzzSupport.h"
#include "RivestInput.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TRivest& key = StartUpKey();
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The first byte also picks a small m, so that the range check meets
    // groups near its edges.
    const std::int32_t m = size > 0 && data[0] % 2 == 0 ? 256 + data[0] : key.m;
    const CodeReading reading = ReadReceivedCode(text, m);
    switch (reading.Fault) {
    case CodeFaultKind::None: {
        if (reading.Groups == 0 || reading.CodeString.empty() || reading.CodeString.back() != ' ')
            FuzzFail("an accepted code is not groups each followed by one blank");
        const CodeReading again = ReadReceivedCode(reading.CodeString, m);
        if (!again.Ok() || again.CodeString != reading.CodeString || again.Groups != reading.Groups)
            FuzzFail("the code handed to Decode does not read back unchanged");
        std::size_t groups = 0;
        for (std::size_t from = 0; from < reading.CodeString.size();) {
            const std::size_t blank = reading.CodeString.find(' ', from);
            const std::int32_t value = StrToInt(reading.CodeString.substr(from, blank - from));
            if (value < 1 || value >= m)
                FuzzFail("an accepted group lies outside 1 .. m-1");
            from = blank + 1;
            ++groups;
        }
        if (groups != reading.Groups)
            FuzzFail("the group count differs from the groups handed on");
        if (m == key.m && key.Decode(reading.CodeString).Groups.size() != reading.Groups)
            FuzzFail("Decode read another number of groups");
        break;
    }
    case CodeFaultKind::Empty:
        if (text.find_first_not_of(" \t\r\n,") != std::string::npos)
            FuzzFail("a text with something in it reported empty");
        break;
    case CodeFaultKind::NotANumber:
        if (reading.Text.empty() || reading.Text.find_first_not_of("0123456789") == std::string::npos)
            FuzzFail("a group of digits reported as not a number");
        if (text.find(reading.Text) == std::string::npos)
            FuzzFail("the bad group is not a piece of the text");
        break;
    case CodeFaultKind::OutOfRange:
        if (reading.Number.empty() || reading.Number.find_first_not_of("0123456789") != std::string::npos ||
            (reading.Number.size() <= 10 && std::stoull(reading.Number) >= 1 &&
             std::stoull(reading.Number) < static_cast<unsigned long long>(m)))
            FuzzFail("a group within 1 .. m-1 reported out of range");
        break;
    }
    return 0;
}
