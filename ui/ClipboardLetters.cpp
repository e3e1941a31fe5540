#include "ClipboardLetters.h"

namespace {

// Blanks of every width, tabs and line breaks; the hyphen and the dashes a
// word processor puts in its place; the soft hyphen, which shows only where
// a line breaks.
bool IsSkipped(char32_t c)
{
    if (c == U'-' || c == U'\u00AD')
        return true;
    return QChar::isSpace(c) || QChar::category(c) == QChar::Punctuation_Dash;
}

} // namespace

PastedLetters ReadPastedLetters(const QString& text)
{
    PastedLetters result;
    // The length first, so that a huge text is refused before it is read.
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        length += !(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate());
    result.length = length;
    if (length > kMaxPastedCharacters) {
        result.verdict = PastedLetters::Verdict::TooLong;
        return result;
    }
    result.letters.reserve(static_cast<std::size_t>(text.size()));
    qsizetype place = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        ++place;
        if (c >= U'A' && c <= U'Z')
            result.letters.push_back(static_cast<char>(c));
        else if (c >= U'a' && c <= U'z')
            result.letters.push_back(static_cast<char>(c - U'a' + U'A'));
        else if (!IsSkipped(c)) {
            result.verdict = PastedLetters::Verdict::NotALetter;
            result.badPlace = place;
            result.badCharacter = c;
            result.letters.clear();
            return result;
        }
    }
    result.verdict = result.letters.empty() ? PastedLetters::Verdict::NoLetters : PastedLetters::Verdict::Letters;
    return result;
}

QString InGroupsOfFive(const QString& text)
{
    QString groups;
    groups.reserve(text.size() + text.size() / 5);
    for (qsizetype i = 0; i < text.size(); i += 5) {
        if (i > 0)
            groups += QLatin1Char(' ');
        groups += QStringView(text).mid(i, 5);
    }
    return groups;
}
