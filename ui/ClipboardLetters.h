#pragma once

// What the rotor page makes of a text from the clipboard: the capitals it
// types, or why it types none; and a coded text written out in groups of
// five letters, as radio operators sent it.
//
// A pasted text is typed whole or not at all. Small letters count as
// capitals, and what people put between letters to read them (blanks, tabs,
// line breaks, hyphens and dashes) is passed over; any other character
// refuses the whole text, so that a digit or an umlaut never drops out of a
// message unnoticed. Characters are counted as the Rivest page counts them:
// each character of the text, the skipped ones too, a character outside
// Unicode's basic plane as one.

#include <QString>

#include <string>

// The most characters a pasted text may have: a million letters type in
// well under a second, and a text longer than that is no message.
inline constexpr qsizetype kMaxPastedCharacters = 1'000'000;

struct PastedLetters {
    enum class Verdict {
        Letters,    // letters holds what to type
        NoLetters,  // empty, or only characters that are skipped
        TooLong,    // more than kMaxPastedCharacters characters
        NotALetter, // badPlace and badCharacter name the first refused one
    };
    Verdict verdict = Verdict::NoLetters;
    // The capitals A..Z to type, in order.
    std::string letters;
    // How many characters the text has.
    qsizetype length = 0;
    // The refused character's place, 1-based, and the character itself.
    qsizetype badPlace = 0;
    char32_t badCharacter = 0;
};

PastedLetters ReadPastedLetters(const QString& text);

// The text with a blank after every fifth character, none at the end.
QString InGroupsOfFive(const QString& text);
