#pragma once

// The Rivest engine works on Windows-1252 bytes, the code page whose byte
// values are the "ASCII codes" the page explains. These helpers convert the
// fields' texts with Qt's converter.

#include <QString>

#include <string>

struct Windows1252Text {
    std::string bytes;
    // 1-based place (in characters as a person counts them) of the first
    // character that cannot be encoded or decoded back, 0 if there is none.
    int badPosition = 0;
    QString badCharacter;
};

// Converts text to Windows-1252. A character outside the code page, or one
// below code 30 (which the block decoding cannot bring back), is reported in
// badPosition, and bytes is then empty.
Windows1252Text ToWindows1252(const QString& text);
QString FromWindows1252(const std::string& bytes);
