// The key dialog's five fields filled with any bytes: the input is cut at
// the byte '|' into the texts of p, q, t, s and m. Whatever CheckKey accepts
// must make a key whose numbers belong together and whose round trip works;
// whatever it refuses must be refused with a field named.

#include "FuzzSupport.h"
#include "RivestInput.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Prime tests by trial division cost up to 23000 divisions a field;
    // longer inputs only repeat what short ones test.
    if (size > 200)
        return 0;
    std::string parts[5];
    std::size_t field = 0;
    for (std::size_t n = 0; n < size; ++n) {
        if (data[n] == '|') {
            if (++field == 5)
                break;
        } else {
            parts[field] += static_cast<char>(data[n]);
        }
    }
    const std::uint32_t state = RandomState;
    const KeyCheck check = CheckKey({parts[0], parts[1], parts[2], parts[3], parts[4]});
    if (RandomState != state)
        FuzzFail("CheckKey drew a random number");
    if (!check.Ok()) {
        if (check.Fault.Field == KeyField::None)
            FuzzFail("a fault names no field");
        return 0;
    }
    TRivest key(check.Key);
    if (RandomState != state)
        FuzzFail("an entered key drew a random number");
    if (key.m < 256 || key.MaxBlockLength < 1 || key.MaxBlockLength > 3)
        FuzzFail("m or the block length out of range");
    if (key.CanDecode()) {
        const std::int64_t phi = std::int64_t{key.p - 1} * (key.q - 1);
        if (std::int64_t{key.p} * key.q != key.m || std::int64_t{key.s} * key.t % phi != 1)
            FuzzFail("the entered key's numbers do not belong together");
        const EuclidSteps steps = key.KeySteps();
        if (steps.Inverse != (steps.FromT ? key.s : key.t))
            FuzzFail("the Euclidean table gives another exponent");
    }
    RandomState = static_cast<std::uint32_t>(key.m);
    const std::string text = "Gr\xFC\xDF" "e \xFF\xFF\xFF~";
    const EncodeResult coded = key.Encode(text);
    if (key.CanDecode() && key.Decode(coded.CodeString).DecodedText != text)
        FuzzFail("an entered key does not decode its own code");
    RandomState = state;
    return 0;
}
