// Decode with a fixed key on arbitrary bytes. The Rivest page hands Decode
// whatever stands in its code field, so any text must either decode or be
// refused with std::invalid_argument; every other exception escapes to
// libFuzzer and counts as a crash, as does any sanitizer report.

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TRivest& key = StartUpKey();
    const std::string codes(reinterpret_cast<const char*>(data), size);
    try {
        const DecodeResult result = key.Decode(codes);
        // The first group's text is where the whole text starts.
        if (result.DecodedText.compare(0, result.FirstText.size(), result.FirstText) != 0)
            FuzzFail("FirstText is not the start of DecodedText");
    } catch (const std::invalid_argument&) {
        // A refused text is a correct answer.
    }
    return 0;
}
