#include "ui/qt/QtText.h"

#include "text/Cp932.h"

namespace kelvaro::ui {

namespace {

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

QString FromCp932ByCharacter(std::string_view cp932) {
    QString shown;
    std::string utf8;
    size_t i = 0;
    while (i < cp932.size()) {
        size_t length =
            IsLeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size() ? 2 : 1;
        if (Cp932ToUtf8(cp932.substr(i, length), utf8)) {
            shown += QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
            i += length;
        } else {
            // Only the first byte is given up: the next may start a character.
            shown += QChar::ReplacementCharacter;
            ++i;
        }
    }
    return shown;
}

}  // namespace

QString FromCp932(std::string_view cp932) {
    std::string utf8;
    if (Cp932ToUtf8(cp932, utf8)) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    }
    return FromCp932ByCharacter(cp932);
}

bool ToCp932(const QString& text, std::string& out) {
    const QByteArray utf8 = text.toUtf8();
    std::string converted;
    if (!Utf8ToCp932(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())),
                     converted)) {
        return false;
    }
    out = std::move(converted);
    return true;
}

QString FromCp932Lines(std::string_view cp932) {
    QString text = FromCp932(cp932);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

bool ToCp932Lines(const QString& text, std::string& out) {
    QString lines = text;
    lines.replace(QChar('\n'), QStringLiteral("\r\n"));
    return ToCp932(lines, out);
}

}  // namespace kelvaro::ui
