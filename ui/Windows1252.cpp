#include "Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char* kCodePage = "windows-1252";
constexpr int kFirstSafeCode = 30;

} // namespace

Windows1252Text ToWindows1252(const QString& text)
{
    Windows1252Text result;
    QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    bool failed = encoder.hasError() || !encoder.isValid();
    if (!failed) {
        // Every character of the code page is one byte.
        for (char c : bytes) {
            if (static_cast<unsigned char>(c) < kFirstSafeCode) {
                failed = true;
                break;
            }
        }
    }
    if (!failed) {
        result.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return result;
    }
    // Find the first offending character, counting whole characters (a
    // surrogate pair is one).
    int position = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString character = text.mid(i, length);
        ++position;
        QStringEncoder one(kCodePage, QStringConverter::Flag::Stateless);
        const QByteArray encoded = one.encode(character);
        if (one.hasError() || encoded.size() != 1 || static_cast<unsigned char>(encoded.at(0)) < kFirstSafeCode) {
            result.badPosition = position;
            result.badCharacter = character;
            return result;
        }
        i += length;
    }
    // The whole text failed but no single character did: report the first.
    result.badPosition = text.isEmpty() ? 0 : 1;
    result.badCharacter = text.left(1);
    return result;
}

QString FromWindows1252(const std::string& bytes)
{
    QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
