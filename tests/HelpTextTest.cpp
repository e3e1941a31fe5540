// Checks the help window's text in both languages: the German
// (ui/resources/hinweise.txt) and the English (ui/resources/hinweise_en.txt).
//
// The layout is what the help window relies on, down to the width of every
// line; the RSA example is read back out of the prose and recomputed here, so
// that a changed digit anywhere in the example is caught. A few statements
// the text must make are checked as well: leaving them out or getting their
// figures wrong teaches something false. Every check runs on each text with
// that language's wording; the English example must also be the German one,
// number for number, so that a class with both texts works the same sums.

#include "ReferenceMath.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <ios>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#if !defined(HELP_TEXT_FILE_DE) || !defined(HELP_TEXT_FILE_EN)
#error "HELP_TEXT_FILE_DE and HELP_TEXT_FILE_EN must be defined as string literals naming the help texts"
#endif

namespace {

using ref::u128;
using ref::u64;

// The memo shows the text in Liberation Sans at 11 px (the program ships that
// font, so it is the same on every machine). The memo is 433 px wide; its
// frame, the scroll bar it always shows and the document margins leave about
// 409 px for text with Qt's own style, less with styles whose scroll bars are
// wider. Lines stay within the 386 px the widest line has always taken, which
// keeps that reserve.
constexpr int kFontPixelSize = 11;
constexpr int kUnitsPerEm = 2048;
constexpr double kMaxLineWidthPx = 386.5;

// Advance widths of Liberation Sans Regular in font units, as its hmtx table
// gives them, for every character the help text may reasonably use.
struct AdvanceGroup {
    int units;
    const char* glyphs; // UTF-8
};
const AdvanceGroup kAdvances[] = {
    {391, "'"},
    {455, "ijl‚‘’"},
    {532, "|"},
    {569, " !,./:;I[\\]ft"},
    {682, "()-`r„“”·"},
    {684, "{}"},
    {727, "\""},
    {797, "*"},
    {961, "^"},
    {1024, "Jcksvxyz"},
    {1139, "#$0123456789?L_abdeghnopquäöü–"},
    {1196, "+<=>~×"},
    {1251, "FTZß"},
    {1366, "&ABEKPSVXYÄ"},
    {1479, "CDHNRUwÜ"},
    {1593, "GOQÖ"},
    {1706, "Mm"},
    {1821, "%"},
    {1933, "W"},
    {2048, "—…→"},
    {2079, "@"},
};

// Numbers in the prose that are facts rather than values of the example: the
// factoring record, the modulus size recommended for real use today and the
// number of digits a character code has. They must be stated as written (a blank stands for any run of
// white space, so the phrase may be wrapped); a changed figure fails, and
// their numbers are not mistaken for computed ones.
struct StatedFact {
    const char* what;
    const char* phrase;
};

// A statement whose absence would teach something false: a regular
// expression on the text with white space collapsed to single blanks, and
// what goes wrong without it.
struct Statement {
    const char* pattern;
    const char* why;
};

// What differs between the texts: their files and their wording. Numbers,
// formulas and the example are the same in every language and are read the
// same way.
struct Language {
    const char* name; // the test's name for it
    const char* file;
    std::size_t lineCount;
    const char* heading;        // the first line
    const char* keySection;     // the first words of the public-key section's heading
    const char* resetButton;    // the caption the decoding hint names; it may be wrapped
    std::vector<Statement> statements;
    std::vector<StatedFact> facts;
    const char* keysHeading;    // the last section's heading: the keys, as the README lists them
    // How the language names the keys the README names, in this order.
    std::vector<std::pair<std::string, std::string>> keyNames;
    // The section on working in pairs, after the public-key section: its
    // heading's first words, what it must say, and its stated facts.
    const char* pairSection;
    std::vector<Statement> pairStatements;
    std::vector<StatedFact> pairFacts;
};

const char* const kWhyDistinctPrimes =
    "with p = q, m = p*p gives p away as its square root, and s*t = 1 modulo (p-1)*(q-1) "
    "no longer makes decrypting undo encrypting";
const char* const kWhyProbabilistic =
    "the Rabin test is probabilistic: a number that passes it is prime only with very high probability";
const char* const kWhyTIsTheSecret = "the secret that p and q guard is t, the exponent decrypting needs";
const char* const kWhyPublicCodes =
    "the letter codes are no secret; what keeps the message secret is t alone";
const char* const kWhyCompositeIsCertain =
    "a number the Rabin test calls composite is composite for certain; only \"prime\" may be wrong";
const char* const kWhyTwoDigits =
    "Bob can cut a block back into letters only because every code has two digits";
const char* const kWhyStartPosition =
    "the receiver decodes only from the sender's start position, so the sender has to tell it";
const char* const kWhyGroupsOfFive = "the code is sent in groups of five, and the program copies it so";
const char* const kWhyPaste = "the receiver pastes the code with Ctrl+V, the entry the menu names";
const char* const kFactoringRecord = "the largest RSA number factored so far (RSA-250, February 2020)";
const char* const kSizeOfModulus = "the modulus size the BSI recommends (TR-02102-1) for use from 2024 on";
const char* const kWhyStepByStep =
    "the help text says what the step-by-step mode is for: a letter's way shown one station at a time";
const char* const kBlockCut = "how the program cuts a text into blocks and which codes have three digits";
const char* const kWhyOnlySAndM = "the owner of a key gives the sender s and m, the public key, and nothing else";
const char* const kWhyPublicKeyAlone =
    "the sender enters s and m alone, and with them can encrypt but not decrypt";
const char* const kWhyOnlyTheOwner = "the code goes back to the owner, the only one who knows t";
const char* const kWhyShortBlocks =
    "a small m gives blocks of one character, because every block number must be below m";
const char* const kTwoCharacters = "the largest number two characters give, which a small m does not exceed";
const char* const kWhyWorkedSteps =
    "where a class finds every step of s from t and of a block's powers, to check them with a calculator";

const Language kGerman{
    "German",
    HELP_TEXT_FILE_DE,
    136,
    "Hinweise zur Enigma:",
    "Hinweise zum Rivest",
    "Walzen auf die Ausgangskonstellation der letzten Nachricht zurücksetzen",
    {
        {"zwei verschiedene Primzahlen p und q", kWhyDistinctPrimes},
        {"Rabin-Test[^.]* mit sehr hoher Wahrscheinlichkeit", kWhyProbabilistic},
        {"„zusammengesetzt“ ist sicher", kWhyCompositeIsCertain},
        {"Berechnen kann t aber nur, wer p und q kennt", kWhyTIsTheSecret},
        {"ASCII-Code; diese Codetabelle darf jeder kennen", kWhyPublicCodes},
        {"Folgen zweistelliger ASCII-Codes", kWhyTwoDigits},
        {"Absender nennt dem Empfänger die Ausgangsstellung", kWhyStartPosition},
        {"Empfänger stellt[^.]* dieselbe Ausgangsstellung ein", kWhyStartPosition},
        {"in Fünfergruppen[^.]*„In Fünfergruppen kopieren“", kWhyGroupsOfFive},
        {"mit Strg\\+V ein \\(„Eintippen aus der Zwischenablage“\\)", kWhyPaste},
        {"Schritt für Schritt[^.]* wie ein Buchstabe durch die Maschine läuft[^.]*\\. [^.]*Station für Station",
         kWhyStepByStep},
        {"Fenster „Rechenweg“ \\(Alt\\+R\\) jeden Schritt", kWhyWorkedSteps},
    },
    {
        {kFactoringRecord, "RSA-250, hat 250 Dezimalstellen (829 Bit; Februar 2020)"},
        {kSizeOfModulus, "TR-02102-1 ab 2024 für das Produkt mindestens 3000 Bit, etwa 900 Dezimalstellen"},
        {kBlockCut, "zufällig Blöcke aus einem bis drei Zeichen; Codes ab 100 sind dreistellig"},
    },
    "Tasten:",
    {{"arrow keys", "Pfeiltasten"}, {"A to Z", "A bis Z"}, {"Shift", "Umschalt"}, {"Ctrl", "Strg"},
     {"Space", "Leertaste"}, {"Enter", "Eingabe"}, {"Escape", "Esc"}, {"PageDown", "Bild ab"},
     {"PageUp", "Bild auf"}, {"Insert", "Einfg"}, {"Right", "Pfeil rechts"}},
    "Zu zweit:",
    {
        {"gibt Alice nur s und m", kWhyOnlySAndM},
        {"Alice gibt bei „Schlüssel eingeben“ nur s und m ein[^.]*\\. Damit kann sie codieren, aber nicht "
         "decodieren", kWhyPublicKeyAlone},
        {"schickt sie Bob\\. Bob [^.]* decodiert sie: Nur er kennt t", kWhyOnlyTheOwner},
        {"jeder Block nur ein Zeichen lang: Die Zahl eines Blocks muss kleiner als m sein", kWhyShortBlocks},
    },
    {
        {kTwoCharacters, "zwei Zeichen ergeben bis zu 255255"},
    },
};

const Language kEnglish{
    "English",
    HELP_TEXT_FILE_EN,
    130,
    "Notes on the Enigma:",
    "Notes on the Rivest scheme",
    "Reset the rotors to the start position of the last message",
    {
        {"two different prime numbers p and q", kWhyDistinctPrimes},
        {"Rabin test[^.]* only with very high probability", kWhyProbabilistic},
        {"“composite” is certain", kWhyCompositeIsCertain},
        {"only someone who knows p and q can work out t", kWhyTIsTheSecret},
        {"ASCII code; anyone may know this table", kWhyPublicCodes},
        {"sequences of two-digit ASCII codes", kWhyTwoDigits},
        {"sender tells the receiver the start position", kWhyStartPosition},
        {"receiver sets the same start position", kWhyStartPosition},
        {"in groups of five[^.]*“Copy in groups of five”", kWhyGroupsOfFive},
        {"with Ctrl\\+V \\(“Type from the clipboard”\\)", kWhyPaste},
        {"Step by step[^.]* how a letter runs through the machine[^.]*\\. [^.]*station by station", kWhyStepByStep},
        {"window “Worked steps” \\(Alt\\+R\\) shows every step", kWhyWorkedSteps},
    },
    {
        {kFactoringRecord, "RSA-250, has 250 decimal digits (829 bits; February 2020)"},
        {kSizeOfModulus, "TR-02102-1 from 2024 on at least 3000 bits for the product, about 900 decimal digits"},
        {kBlockCut, "at random into blocks of one to three characters; codes of 100 and more have three digits"},
    },
    "Keys:",
    {{"arrow keys", "Arrow keys"}},
    "Working in pairs:",
    {
        {"gives Alice only s and m", kWhyOnlySAndM},
        {"Alice enters only s and m in “Enter a key”[^.]*\\. With it she can encrypt, but not decrypt",
         kWhyPublicKeyAlone},
        {"She sends Bob [^.]*\\. Bob [^.]* decrypts them: only he knows t", kWhyOnlyTheOwner},
        {"every block is one character long: the number of a block must be below m", kWhyShortBlocks},
    },
    {
        {kTwoCharacters, "two characters give up to 255255"},
    },
};

const Language* const kLanguages[] = {&kGerman, &kEnglish};

// Names the language in a failure's "where GetParam() = ...".
void PrintTo(const Language* language, std::ostream* os)
{
    *os << language->name;
}

// ---------------------------------------------------------------- arithmetic
// (Primality, greatest common divisor and modular powers: ReferenceMath.h.)

std::string toString(u128 v)
{
    if (v == 0)
        return "0";
    std::string s;
    while (v > 0) {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    return s;
}

// Numbers in the example have at most 15 digits; anything longer is a typo.
bool parseNumber(const std::string& digits, u64& out)
{
    if (digits.empty() || digits.size() > 18)
        return false;
    out = std::stoull(digits);
    return true;
}

// ------------------------------------------------------------------ the text

void loadHelpText(const char* file, std::string& out)
{
    std::ifstream f(file, std::ios::binary);
    ASSERT_TRUE(f.is_open()) << "cannot open help text " << file;
    std::ostringstream ss;
    ss << f.rdbuf();
    out = ss.str();
    ASSERT_FALSE(out.empty()) << file << " is empty";
}

// Lines without their '\n'. A trailing piece without '\n' counts as a line too
// (and is reported by the layout test).
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

bool isValidUtf8(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t follow = 0;
        if (c < 0x80)
            follow = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            follow = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            follow = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            follow = 3;
        else
            return false;
        if (i + follow >= s.size())
            return false;
        for (std::size_t k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += follow + 1;
    }
    return true;
}

std::string collapseWhitespace(const std::string& s)
{
    std::string out;
    bool space = false;
    for (char c : s) {
        if (c == ' ' || c == '\n' || c == '\t') {
            space = true;
            continue;
        }
        if (space && !out.empty())
            out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// Code points of valid UTF-8.
std::u32string decodeUtf8(const std::string& s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t follow = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = follow == 0 ? lead : (lead & (0x3Fu >> follow));
        for (std::size_t k = 1; k <= follow && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        out += c;
        i += follow + 1;
    }
    return out;
}

// The advance of c in font units, or -1 if the table above lacks it.
int advanceUnits(char32_t c)
{
    for (const AdvanceGroup& group : kAdvances)
        if (decodeUtf8(group.glyphs).find(c) != std::u32string::npos)
            return group.units;
    return -1;
}

std::string codePointName(char32_t c)
{
    std::ostringstream ss;
    ss << "U+" << std::hex << std::uppercase << static_cast<unsigned long>(c);
    return ss.str();
}

// The width of a line in the memo's font, summed from the advances; hinted
// is the same with every advance rounded to whole pixels, as a desktop with
// full hinting draws it. missing is the first character the table lacks, 0
// if none.
struct LineWidth {
    double px = 0;
    long hintedPx = 0;
    char32_t missing = 0;
};

LineWidth lineWidth(const std::string& line)
{
    LineWidth w;
    long units = 0;
    for (const char32_t c : decodeUtf8(line)) {
        const int advance = advanceUnits(c);
        if (advance < 0) {
            if (w.missing == 0)
                w.missing = c;
            continue;
        }
        units += advance;
        w.hintedPx += (advance * kFontPixelSize + kUnitsPerEm / 2) / kUnitsPerEm;
    }
    w.px = static_cast<double>(units) * kFontPixelSize / kUnitsPerEm;
    return w;
}

// A regular expression for a phrase in which a blank stands for any run of
// white space and everything else is literal.
std::regex phraseRegex(const std::string& phrase)
{
    std::string pattern;
    for (char c : phrase) {
        if (c == ' ') {
            pattern += R"(\s+)";
            continue;
        }
        if (std::string(R"(\^$.|?*+()[]{})").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return std::regex(pattern);
}

// The public-key section: from its heading to the heading of the section on
// working in pairs, or to the end. A leading blank lets the patterns below
// demand a non-word character in front of a symbol.
void keySection(const std::string& text, const Language& language, std::string& out)
{
    std::size_t pos = text.find(std::string("\n") + language.keySection);
    if (pos == std::string::npos)
        pos = text.find("RSA");
    ASSERT_NE(pos, std::string::npos) << "no heading of the RSA section found";
    // Up to the section on working in pairs, or to the keys, which end the
    // text.
    std::size_t end = text.find(std::string("\n") + language.pairSection, pos);
    if (end == std::string::npos)
        end = text.find(std::string("\n") + language.keysHeading + "\n", pos);
    out = " ";
    out.append(text, pos, end == std::string::npos ? std::string::npos : end - pos);
}

// The section on working in pairs: from its heading to the next empty line
// after its text, with the same leading blank.
void pairSection(const std::string& text, const Language& language, std::string& out)
{
    const std::size_t pos = text.find(std::string("\n") + language.pairSection);
    ASSERT_NE(pos, std::string::npos) << "no section on working in pairs, headed \"" << language.pairSection << "\"";
    const std::size_t body = text.find("\n\n", pos + 1);
    const std::size_t end = body == std::string::npos ? body : text.find("\n\n", body + 2);
    out = " ";
    out.append(text, pos, end == std::string::npos ? std::string::npos : end - pos);
}

// --------------------------------------------------------------- read-backs

struct Power {
    u64 base = 0;
    u64 result = 0;
};

// All statements "<base>^<exponent> mod m = <result>", in text order.
std::vector<Power> powerStatements(const std::string& section, char exponent)
{
    const std::regex re(std::string(R"((\d+)\s*\^\s*)") + exponent + R"(\s*mod\s*m\s*=\s*(\d+))");
    std::vector<Power> found;
    for (auto it = std::sregex_iterator(section.begin(), section.end(), re); it != std::sregex_iterator(); ++it) {
        Power pw;
        if (!parseNumber((*it)[1].str(), pw.base) || !parseNumber((*it)[2].str(), pw.result))
            pw = Power{0, 0};
        found.push_back(pw);
    }
    return found;
}

// The value of a symbol that the text defines, e.g. "p = 47221". Every
// occurrence must state the same value, and there must be at least one.
void definedValue(const std::string& section, const std::string& pattern, const char* what, u64& out)
{
    const std::regex re(pattern);
    std::set<std::string> values;
    for (auto it = std::sregex_iterator(section.begin(), section.end(), re); it != std::sregex_iterator(); ++it)
        values.insert((*it)[1].str());
    ASSERT_FALSE(values.empty()) << "the help text states no value for " << what;
    ASSERT_EQ(values.size(), 1u) << "the help text states different values for " << what << ": "
                                 << *values.begin() << " and " << *values.rbegin();
    ASSERT_TRUE(parseNumber(*values.begin(), out)) << what << " = " << *values.begin() << " is not a usable number";
}

struct Keys {
    u64 p = 0, q = 0, m = 0, phi = 0, t = 0, s = 0;
};

void readKeys(const std::string& section, Keys& k)
{
    // Power statements contain "mod m = <result>"; they must not be taken
    // for a definition of m.
    const std::regex powers(R"(\d+\s*\^\s*\w+\s*mod\s*m\s*=\s*\d+)");
    const std::string prose = std::regex_replace(section, powers, " ");

    // "[^\w*^()]" keeps "s*t = ..." from reading as "t = ..." and the like.
    struct Symbol {
        const char* what;
        std::string pattern;
        u64* target;
    };
    const Symbol symbols[] = {
        {"p", R"([^\w*^()]p\s*=\s*(\d+))", &k.p},
        {"q", R"([^\w*^()]q\s*=\s*(\d+))", &k.q},
        {"m", R"([^\w*^()]m\s*=\s*(?:p\s*\*\s*q\s*=\s*)?(\d+))", &k.m},
        {"(p-1)*(q-1)", R"(\(p\s*-\s*1\)\s*\*\s*\(q\s*-\s*1\)\s*=\s*(?:\d+\s*\*\s*\d+\s*=\s*)?(\d+))", &k.phi},
        {"t", R"([^\w*^()]t\s*=\s*(\d+))", &k.t},
        {"s", R"([^\w*^()]s\s*=\s*(\d+))", &k.s},
    };
    for (const Symbol& sym : symbols)
        ASSERT_NO_FATAL_FAILURE(definedValue(prose, sym.pattern, sym.what, *sym.target));
}

struct Greeting {
    std::string word;       // e.g. "HALLO"
    std::vector<u64> codes; // the ASCII codes the text gives, in order
    std::vector<Power> encryptions;
    std::vector<Power> decryptions;
};

void readGreeting(const std::string& section, Greeting& g)
{
    // "H = 72, A = 65, ..." (also accepted: "H: 72", "H → 72").
    const std::regex pair(R"([^\w]([A-Z])\s*(?:=|:|→)\s*(\d+))");
    for (auto it = std::sregex_iterator(section.begin(), section.end(), pair); it != std::sregex_iterator(); ++it) {
        u64 code = 0;
        ASSERT_TRUE(parseNumber((*it)[2].str(), code)) << "unusable code " << (*it)[2].str();
        g.word += (*it)[1].str();
        g.codes.push_back(code);
    }
    ASSERT_EQ(g.word.size(), 5u) << "expected the ASCII codes of a five-letter greeting (\"H = 72, ...\"), "
                                    "found letters \""
                                 << g.word << "\"";
    ASSERT_TRUE(std::regex_search(section, std::regex("[^\\w]" + g.word + "[^\\w]")))
        << "the letters with codes spell \"" << g.word << "\", but the text names no such greeting";

    g.encryptions = powerStatements(section, 's');
    g.decryptions = powerStatements(section, 't');
    ASSERT_EQ(g.encryptions.size(), 2u) << "expected two statements \"<block>^s mod m = <code>\"";
    ASSERT_EQ(g.decryptions.size(), 2u) << "expected two statements \"<code>^t mod m = <block>\"";
}

// The blocks as the greeting defines them: codes of the first two letters
// joined, and codes of the last three joined.
std::vector<std::string> expectedBlocks(const Greeting& g)
{
    std::string first, second;
    for (std::size_t i = 0; i < g.codes.size(); ++i)
        (i < 2 ? first : second) += std::to_string(g.codes[i]);
    return {first, second};
}

// ------------------------------------------------------------------- tests

// What a step of reading the help text reported, one failure a line, caught
// rather than reported where it happens: the step runs once for all tests,
// and each test that needs it reports why it cannot run.
template <class Step>
std::string FailuresOf(Step&& step)
{
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter catcher(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        step();
    }
    std::string failures;
    for (int i = 0; i < results.size(); ++i) {
        const testing::TestPartResult& r = results.GetTestPartResult(i);
        failures += std::string(r.file_name() ? r.file_name() : "?") + ":" + std::to_string(r.line_number()) + ": " +
                    r.message() + "\n";
    }
    return failures;
}

// Each help text is read and taken apart once for all tests. A test that
// needs a step that failed fails at its start with that step's failures;
// the others still run.
struct Parsed {
    std::string text;
    std::vector<std::string> lines;
    std::string prose; // white space collapsed to single blanks
    std::string section;
    Keys keys;
    Greeting greeting;
    std::string pairs; // the section on working in pairs
    Keys pairKeys;
    // Empty when the step succeeded; a later step runs only when the
    // steps before it did.
    std::string textFailures, keyFailures, greetingFailures, pairFailures;
};

Parsed parse(const Language& language)
{
    Parsed p;
    p.textFailures = FailuresOf([&] { loadHelpText(language.file, p.text); });
    if (!p.textFailures.empty())
        return p;
    p.lines = splitLines(p.text);
    p.prose = collapseWhitespace(p.text);
    p.keyFailures = FailuresOf([&] { keySection(p.text, language, p.section); });
    if (p.keyFailures.empty())
        p.keyFailures = FailuresOf([&] { readKeys(p.section, p.keys); });
    if (!p.keyFailures.empty())
        return p;
    p.greetingFailures = FailuresOf([&] { readGreeting(p.section, p.greeting); });
    p.pairFailures = FailuresOf([&] { pairSection(p.text, language, p.pairs); });
    if (p.pairFailures.empty())
        p.pairFailures = FailuresOf([&] { readKeys(p.pairs, p.pairKeys); });
    return p;
}

// The texts of all languages, parsed, for the tests of one language and for
// those comparing the languages.
class HelpTexts : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        parsed_ = new std::map<const Language*, Parsed>;
        for (const Language* language : kLanguages)
            parsed_->emplace(language, parse(*language));
    }

    static void TearDownTestSuite()
    {
        delete parsed_;
        parsed_ = nullptr;
    }

    static const Parsed& Help(const Language& language) { return parsed_->at(&language); }

    // Call with ASSERT_NO_FATAL_FAILURE at a test's start.
    static void NeedText(const Language& language)
    {
        const Parsed& p = Help(language);
        ASSERT_TRUE(p.textFailures.empty()) << "the " << language.name << " help text could not be read:\n"
                                            << p.textFailures;
    }
    static void NeedKeys(const Language& language)
    {
        ASSERT_NO_FATAL_FAILURE(NeedText(language));
        const Parsed& p = Help(language);
        ASSERT_TRUE(p.keyFailures.empty()) << "the " << language.name << " example's keys could not be read:\n"
                                           << p.keyFailures;
    }
    static void NeedPairs(const Language& language)
    {
        ASSERT_NO_FATAL_FAILURE(NeedText(language));
        const Parsed& p = Help(language);
        ASSERT_TRUE(p.pairFailures.empty()) << "the " << language.name << " example for pairs could not be read:\n"
                                            << p.pairFailures;
    }
    static void NeedGreeting(const Language& language)
    {
        ASSERT_NO_FATAL_FAILURE(NeedKeys(language));
        const Parsed& p = Help(language);
        ASSERT_TRUE(p.greetingFailures.empty())
            << "the " << language.name << " example's greeting could not be read:\n" << p.greetingFailures;
    }

private:
    static inline std::map<const Language*, Parsed>* parsed_ = nullptr;
};

// The checks every help text must pass, run once per language.
class HelpText : public HelpTexts, public testing::WithParamInterface<const Language*> {
protected:
    static const Language& Lang() { return *GetParam(); }
    static const Parsed& Help() { return HelpTexts::Help(Lang()); }
    static void NeedText() { HelpTexts::NeedText(Lang()); }
    static void NeedKeys() { HelpTexts::NeedKeys(Lang()); }
    static void NeedGreeting() { HelpTexts::NeedGreeting(Lang()); }
    static void NeedPairs() { HelpTexts::NeedPairs(Lang()); }
};

TEST_P(HelpText, HasTheLayoutTheHelpWindowExpects)
{
    ASSERT_NO_FATAL_FAILURE(NeedText());
    const std::string& text = Help().text;

    EXPECT_TRUE(isValidUtf8(text)) << "the help text is not valid UTF-8";
    EXPECT_EQ(text.find('\r'), std::string::npos) << "the help text must use Unix line ends";
    ASSERT_EQ(text.back(), '\n') << "the last line must end with a newline";

    const std::vector<std::string>& lines = Help().lines;
    const std::size_t count = Lang().lineCount;
    ASSERT_EQ(lines.size(), count);
    EXPECT_EQ(lines.front(), Lang().heading);
    EXPECT_EQ(lines[count - 2], "");
    EXPECT_EQ(lines[count - 1], " ");

    // The decoding hint names a button of the main window; it may be wrapped.
    EXPECT_NE(Help().prose.find(Lang().resetButton), std::string::npos)
        << "the help text must name the button that resets the rotors: " << Lang().resetButton;
}

// A blind student learns the keys nowhere else: the text ends with a line for
// every row of the README's key table, beginning with that row's keys as the
// language names them, in the README's order, and nothing else but the lines
// that carry a description on (indented).
TEST_P(HelpText, EndsWithTheKeysOfTheReadme)
{
    ASSERT_NO_FATAL_FAILURE(NeedText());
    std::ifstream readme(README_FILE);
    ASSERT_TRUE(readme) << "cannot read " << README_FILE;
    std::vector<std::string> keys;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("| Keys | What they do |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (line.rfind("|", 0) != 0)
            break;
        if (line.rfind("|---", 0) == 0)
            continue;
        const std::size_t end = line.find('|', 1);
        std::string cell = line.substr(1, end - 1);
        cell = cell.substr(cell.find_first_not_of(' '));
        cell = cell.substr(0, cell.find_last_not_of(' ') + 1);
        for (const auto& [english, named] : Lang().keyNames)
            for (std::size_t at = cell.find(english); at != std::string::npos; at = cell.find(english, at + named.size()))
                cell.replace(at, english.size(), named);
        keys.push_back(cell + ":");
    }
    ASSERT_GE(keys.size(), 13u) << "the README's key table was not found";
    EXPECT_NE(std::find(keys.begin(), keys.end(), std::string("F11:")), keys.end()) << "the README names no F11";

    const std::string& text = Help().text;
    const std::size_t heading = text.find(std::string("\n") + Lang().keysHeading + "\n");
    ASSERT_NE(heading, std::string::npos) << "no section " << Lang().keysHeading;
    std::vector<std::string> listed;
    for (const std::string& line : splitLines(text.substr(heading + 1))) {
        if (line == Lang().keysHeading || line.empty() || line == " " || line.rfind("   ", 0) == 0)
            continue;
        listed.push_back(line);
    }
    ASSERT_EQ(listed.size(), keys.size()) << "one line for each of the README's keys";
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(listed[i].rfind(keys[i], 0), 0u) << "line " << i + 1 << " of the keys: " << listed[i]
                                                   << "; expected it to begin " << keys[i];
}

// The memo wraps at its width, and a wrapped line breaks the text's own line
// layout. Kerning is left out of the sum; in this text it only ever narrows a
// line (by up to about 3 px), so the sum errs on the safe side. A desktop with
// full hinting rounds every advance to whole pixels, so a line must fit
// measured that way too.
TEST_P(HelpText, NoLineWrapsInTheHelpWindow)
{
    ASSERT_NO_FATAL_FAILURE(NeedText());
    ASSERT_TRUE(isValidUtf8(Help().text));

    const std::vector<std::string>& lines = Help().lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineWidth w = lineWidth(lines[i]);
        ASSERT_EQ(w.missing, U'\0') << "line " << i + 1 << ": no advance width known for " << codePointName(w.missing)
                                 << "; add it to the table from the font";
        EXPECT_LE(w.px, kMaxLineWidthPx) << "line " << i + 1 << " is " << w.px << " px wide: " << lines[i];
        EXPECT_LE(static_cast<double>(w.hintedPx), kMaxLineWidthPx)
            << "line " << i + 1 << " is " << w.hintedPx << " px wide with hinted advances: " << lines[i];
    }
}

// Statements whose absence would teach something false.
TEST_P(HelpText, StatesWhatTheSchemeRestsOn)
{
    ASSERT_NO_FATAL_FAILURE(NeedText());
    const std::string& text = Help().text;
    const std::string& prose = Help().prose;

    for (const Statement& st : Lang().statements)
        EXPECT_TRUE(std::regex_search(prose, std::regex(st.pattern)))
            << "the help text must say \"" << st.pattern << "\": " << st.why;

    for (const StatedFact& fact : Lang().facts) {
        const std::regex re = phraseRegex(fact.phrase);
        const auto found = std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator());
        EXPECT_EQ(found, 1) << "the help text must state " << fact.what << " once, as \"" << fact.phrase << "\"";
    }
}

TEST_P(HelpText, ExampleKeysAreValid)
{
    ASSERT_NO_FATAL_FAILURE(NeedKeys());
    const std::string& section = Help().section;
    const Keys& k = Help().keys;

    for (const u64 prime : {k.p, k.q}) {
        EXPECT_TRUE(prime >= 10000 && prime <= 99999) << prime << " does not have five digits";
        EXPECT_TRUE(ref::IsPrime(prime)) << prime << " is not prime";
    }
    EXPECT_NE(k.p, k.q);
    EXPECT_EQ(k.m, k.p * k.q) << "m must be p*q";
    EXPECT_EQ(k.phi, (k.p - 1) * (k.q - 1));

    // An intermediate "(p-1)*(q-1) = a*b = ..." must show p-1 and q-1.
    const std::regex factors(R"(\(p\s*-\s*1\)\s*\*\s*\(q\s*-\s*1\)\s*=\s*(\d+)\s*\*\s*(\d+)\s*=)");
    for (auto it = std::sregex_iterator(section.begin(), section.end(), factors); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ((*it)[1].str(), std::to_string(k.p - 1));
        EXPECT_EQ((*it)[2].str(), std::to_string(k.q - 1));
    }

    EXPECT_GT(k.t, 1u);
    EXPECT_LT(k.t, k.phi);
    EXPECT_EQ(ref::Gcd(k.t, k.phi), 1u) << "t must be coprime to (p-1)*(q-1)";
    EXPECT_GT(k.s, 0u);
    EXPECT_LT(k.s, k.phi);
    EXPECT_EQ(static_cast<u64>(u128(k.s) * k.t % k.phi), 1u) << "s*t must leave the remainder 1";
}

TEST_P(HelpText, GreetingIsEncryptedAndDecryptedCorrectly)
{
    ASSERT_NO_FATAL_FAILURE(NeedGreeting());
    const std::string& section = Help().section;
    const Keys& k = Help().keys;
    const Greeting& g = Help().greeting;

    for (std::size_t i = 0; i < g.word.size(); ++i)
        EXPECT_EQ(g.codes[i], static_cast<u64>(static_cast<unsigned char>(g.word[i])))
            << "wrong ASCII code for " << g.word[i];

    const std::vector<std::string> blocks = expectedBlocks(g);
    EXPECT_NE(section.find(blocks[0] + blocks[1]), std::string::npos)
        << "the joined codes " << blocks[0] + blocks[1] << " are not stated";

    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("block " + std::to_string(i + 1));
        const Power& enc = g.encryptions[i];
        const Power& dec = g.decryptions[i];
        EXPECT_EQ(std::to_string(enc.base), blocks[i]);
        EXPECT_LT(enc.base, k.m) << "every block must be smaller than m";
        EXPECT_EQ(enc.result, ref::PowMod(enc.base, k.s, k.m)) << "code must be block^s mod m";
        EXPECT_EQ(dec.base, enc.result) << "Bob must decrypt the code Alice sent";
        EXPECT_EQ(dec.result, ref::PowMod(dec.base, k.t, k.m)) << "block must be code^t mod m";
        EXPECT_EQ(dec.result, enc.base) << "decrypting must give the block back";
    }

    // Bob reading the blocks back, e.g. "72 65 ergibt HA" or "72 65 gives HA":
    // each run of codes after the decryption must be a block, and the word
    // after it its letters.
    const std::regex decryption(R"(\^\s*t\s*mod\s*m\s*=\s*\d+)");
    std::size_t afterDecryption = 0;
    for (auto it = std::sregex_iterator(section.begin(), section.end(), decryption); it != std::sregex_iterator(); ++it)
        afterDecryption = static_cast<std::size_t>(it->position() + it->length());
    const std::string reading = section.substr(afterDecryption);
    const std::regex codeRun(R"((\d+(?:[ \t\n]+\d+)+)[^A-Z\d]*?([A-Z]+))");
    std::size_t run = 0;
    for (auto it = std::sregex_iterator(reading.begin(), reading.end(), codeRun); it != std::sregex_iterator();
         ++it, ++run) {
        std::istringstream numbers((*it)[1].str());
        std::string joined, letters;
        for (u64 v = 0; numbers >> v;) {
            joined += std::to_string(v);
            letters += (v >= 'A' && v <= 'Z') ? static_cast<char>(v) : '?';
        }
        EXPECT_EQ((*it)[2].str(), letters) << "codes " << (*it)[1].str() << " do not spell " << (*it)[2].str();
        ASSERT_LT(run, blocks.size()) << "more code runs than blocks after the decryption";
        EXPECT_EQ(joined, blocks[run]) << "codes " << (*it)[1].str() << " are not block " << run + 1;
    }
    EXPECT_EQ(run, blocks.size()) << "Bob must read every block back into its letters";

    // What Alice sends: both codes on one line, separated by one blank.
    const std::string sent = std::to_string(g.encryptions[0].result) + " " + std::to_string(g.encryptions[1].result);
    bool sentLineFound = false;
    for (const std::string& line : splitLines(section)) {
        const auto first = line.find_first_not_of(' ');
        const auto last = line.find_last_not_of(' ');
        if (first != std::string::npos && line.substr(first, last - first + 1) == sent)
            sentLineFound = true;
    }
    EXPECT_TRUE(sentLineFound) << "no line \"" << sent << "\" with the message Alice sends";
}

// The numbers of the RSA section, with the stated facts taken out: their
// numbers are none of the example's.
std::vector<std::string> exampleNumbers(const Parsed& p, const Language& language)
{
    std::string numbers = p.section;
    for (const StatedFact& fact : language.facts)
        numbers = std::regex_replace(numbers, phraseRegex(fact.phrase), " ");
    std::vector<std::string> found;
    const std::regex number(R"(\d+)");
    for (auto it = std::sregex_iterator(numbers.begin(), numbers.end(), number); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

// Catches a changed digit in any number of the RSA section that the tests above
// do not parse: the formulas "(p-1)*(q-1)", the check s*t = k*(p-1)*(q-1) + 1,
// the blocks named in the prose, ...
TEST_P(HelpText, EveryNumberInTheRsaSectionIsAComputedValue)
{
    ASSERT_NO_FATAL_FAILURE(NeedGreeting());
    const Keys& k = Help().keys;
    const Greeting& g = Help().greeting;
    ASSERT_NE(k.phi, 0u);

    const std::vector<std::string> blocks = expectedBlocks(g);
    const u128 st = u128(k.s) * k.t;
    std::set<std::string> known = {
        // The 1 of "(p-1)", of the remainder 1 and of the only common
        // divisor. Any other constant in the prose has to be added here, or
        // to the stated facts, on purpose.
        "1",
        toString(k.p), toString(k.q), toString(k.p - 1), toString(k.q - 1),
        toString(k.m), toString(k.phi), toString(k.t), toString(k.s),
        toString(st), toString(st / k.phi),
        blocks[0], blocks[1], blocks[0] + blocks[1],
    };
    for (u64 code : g.codes)
        known.insert(toString(code));
    for (const std::string& block : blocks)
        known.insert(toString(ref::PowMod(std::stoull(block), k.s, k.m)));

    for (const std::string& number : exampleNumbers(Help(), Lang()))
        EXPECT_TRUE(known.count(number) == 1) << "the number " << number << " in the RSA section is wrong";
}

// Working in pairs: who gives whom which numbers, and the textbook key a
// class checks with a calculator, every number of it recomputed here.
TEST_P(HelpText, PairsSectionTellsTheExchange)
{
    ASSERT_NO_FATAL_FAILURE(NeedPairs());
    const std::string section = collapseWhitespace(Help().pairs);
    for (const Statement& st : Lang().pairStatements)
        EXPECT_TRUE(std::regex_search(section, std::regex(st.pattern)))
            << "the section on working in pairs must say \"" << st.pattern << "\": " << st.why;
    for (const StatedFact& fact : Lang().pairFacts) {
        const std::regex re = phraseRegex(fact.phrase);
        const auto found = std::distance(std::sregex_iterator(section.begin(), section.end(), re), std::sregex_iterator());
        EXPECT_EQ(found, 1) << "the section on working in pairs must state " << fact.what << " once, as \""
                            << fact.phrase << "\"";
    }
}

TEST_P(HelpText, PairsExampleIsTheTextbookKey)
{
    ASSERT_NO_FATAL_FAILURE(NeedPairs());
    const std::string& section = Help().pairs;
    const Keys& k = Help().pairKeys;
    // The key of the textbooks, which a class may know already.
    EXPECT_EQ(k.p, 61u);
    EXPECT_EQ(k.q, 53u);
    EXPECT_EQ(k.s, 17u);
    EXPECT_TRUE(ref::IsPrime(k.p) && ref::IsPrime(k.q));
    EXPECT_EQ(k.m, k.p * k.q);
    EXPECT_EQ(k.phi, (k.p - 1) * (k.q - 1));
    EXPECT_EQ(ref::Gcd(k.s, k.phi), 1u);
    ASSERT_NE(k.phi, 0u);
    EXPECT_EQ(k.s * k.t % k.phi, 1u) << "s*t must leave the remainder 1";
    EXPECT_LT(k.t, k.phi);

    // "A", code 65, and back.
    const std::vector<Power> encryptions = powerStatements(section, 's');
    const std::vector<Power> decryptions = powerStatements(section, 't');
    ASSERT_EQ(encryptions.size(), 1u) << "expected one statement \"65^s mod m = <code>\"";
    ASSERT_EQ(decryptions.size(), 1u) << "expected one statement \"<code>^t mod m = 65\"";
    EXPECT_EQ(encryptions[0].base, static_cast<u64>('A'));
    EXPECT_EQ(encryptions[0].result, ref::PowMod('A', k.s, k.m));
    EXPECT_EQ(decryptions[0].base, encryptions[0].result);
    EXPECT_EQ(decryptions[0].result, ref::PowMod(decryptions[0].base, k.t, k.m));
    EXPECT_EQ(decryptions[0].result, static_cast<u64>('A'));

    // A block of two characters can reach 255255, more than this m: the
    // blocks have one character, as the text says.
    EXPECT_GT(k.m, 255u);
    EXPECT_LT(k.m, 255255u);

    // Every number is one of these.
    std::string numbers = section;
    for (const StatedFact& fact : Lang().pairFacts)
        numbers = std::regex_replace(numbers, phraseRegex(fact.phrase), " ");
    const u64 st = k.s * k.t;
    const std::set<std::string> known = {
        "1", toString(k.p), toString(k.q), toString(k.m), toString(k.phi), toString(k.s), toString(k.t),
        toString(st), toString(st / k.phi), toString('A'), toString(encryptions[0].result),
    };
    const std::regex number(R"(\d+)");
    for (auto it = std::sregex_iterator(numbers.begin(), numbers.end(), number); it != std::sregex_iterator(); ++it)
        EXPECT_EQ(known.count(it->str()), 1u) << "the number " << it->str() << " in the section on pairs is wrong";
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpText, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const Language*>& info) { return info.param->name; });

// ------------------------------------------------- the languages together

// A translation works the German example with the same numbers: a class
// reading both texts side by side must find the same keys, the same greeting
// and the same sums, and no number that one text has and the other lacks.
TEST_F(HelpTexts, EveryTranslationWorksTheGermanExample)
{
    ASSERT_NO_FATAL_FAILURE(NeedGreeting(kGerman));
    const Parsed& de = Help(kGerman);
    const std::set<std::string> germanNumbers = [&] {
        const std::vector<std::string> all = exampleNumbers(de, kGerman);
        return std::set<std::string>(all.begin(), all.end());
    }();

    for (const Language* language : kLanguages) {
        if (language == &kGerman)
            continue;
        SCOPED_TRACE(language->name);
        ASSERT_NO_FATAL_FAILURE(NeedGreeting(*language));
        const Parsed& other = Help(*language);

        const Keys& a = de.keys;
        const Keys& b = other.keys;
        EXPECT_EQ(b.p, a.p);
        EXPECT_EQ(b.q, a.q);
        EXPECT_EQ(b.m, a.m);
        EXPECT_EQ(b.phi, a.phi);
        EXPECT_EQ(b.t, a.t);
        EXPECT_EQ(b.s, a.s);

        EXPECT_EQ(other.pairKeys.p, de.pairKeys.p);
        EXPECT_EQ(other.pairKeys.q, de.pairKeys.q);
        EXPECT_EQ(other.pairKeys.m, de.pairKeys.m);
        EXPECT_EQ(other.pairKeys.t, de.pairKeys.t);
        EXPECT_EQ(other.pairKeys.s, de.pairKeys.s);

        EXPECT_EQ(other.greeting.word, de.greeting.word);
        EXPECT_EQ(other.greeting.codes, de.greeting.codes);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(other.greeting.encryptions[i].base, de.greeting.encryptions[i].base);
            EXPECT_EQ(other.greeting.encryptions[i].result, de.greeting.encryptions[i].result);
            EXPECT_EQ(other.greeting.decryptions[i].base, de.greeting.decryptions[i].base);
            EXPECT_EQ(other.greeting.decryptions[i].result, de.greeting.decryptions[i].result);
        }

        const std::vector<std::string> all = exampleNumbers(other, *language);
        const std::set<std::string> numbers(all.begin(), all.end());
        for (const std::string& n : germanNumbers)
            EXPECT_EQ(numbers.count(n), 1u) << "the German example has " << n << ", the " << language->name
                                            << " one does not";
        for (const std::string& n : numbers)
            EXPECT_EQ(germanNumbers.count(n), 1u) << "the " << language->name << " example has " << n
                                                  << ", the German one does not";
    }
}

// The help window was sized for the German text; a translation must fit the
// same window, so none of its lines may be wider than the widest German line.
TEST_F(HelpTexts, NoTranslationIsWiderThanTheGerman)
{
    ASSERT_NO_FATAL_FAILURE(NeedText(kGerman));
    double widest = 0;
    long widestHinted = 0;
    for (const std::string& line : Help(kGerman).lines) {
        const LineWidth w = lineWidth(line);
        widest = std::max(widest, w.px);
        widestHinted = std::max(widestHinted, w.hintedPx);
    }
    ASSERT_GT(widest, 0.0);

    for (const Language* language : kLanguages) {
        if (language == &kGerman)
            continue;
        SCOPED_TRACE(language->name);
        ASSERT_NO_FATAL_FAILURE(NeedText(*language));
        const std::vector<std::string>& lines = Help(*language).lines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const LineWidth w = lineWidth(lines[i]);
            EXPECT_LE(w.px, widest) << "line " << i + 1 << " is " << w.px << " px wide, the widest German one "
                                    << widest << " px: " << lines[i];
            EXPECT_LE(w.hintedPx, widestHinted) << "line " << i + 1 << " is " << w.hintedPx
                                                << " px wide with hinted advances, the widest German one "
                                                << widestHinted << " px: " << lines[i];
        }
    }
}

} // namespace
