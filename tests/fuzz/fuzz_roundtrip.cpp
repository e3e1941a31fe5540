// Encode then Decode with the same key gives the text back, for every text
// of character codes 30..255 (the codes the block numbers can carry). Each
// input byte b becomes the character 30 + b % 226; an empty input is skipped
// because Encode refuses an empty message.

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static TRivest key = StartUpKey();

    std::string text(size, '\0');
    for (std::size_t n = 0; n < size; ++n)
        text[n] = static_cast<char>(static_cast<unsigned char>(30 + data[n] % 226));

    // Encode draws each block's length from the random source. Seeding it from
    // the input's first bytes makes the cut into blocks part of the input, so
    // a saved input reproduces its run and the fuzzer varies the cuts too.
    std::uint32_t seed = 0;
    for (std::size_t n = 0; n < size && n < 4; ++n)
        seed |= static_cast<std::uint32_t>(data[n]) << (8 * n);
    RandomState = seed;

    const EncodeResult coded = key.Encode(text);
    const DecodeResult decoded = key.Decode(coded.CodeString);
    if (decoded.DecodedText != text)
        FuzzFail("Decode(Encode(text)) is not text");
    if (decoded.FirstText != coded.FirstBlock)
        FuzzFail("FirstText differs from FirstBlock");
    if (decoded.FirstNumber != coded.FirstDigits)
        FuzzFail("FirstNumber differs from FirstDigits");
    return 0;
}
