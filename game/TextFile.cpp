#include "game/TextFile.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace kelvaro {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kEndOfFile = '\x1A';

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Leading white space, an optional sign, then the digits up to the first other
// byte; 0 without digits. Saturates instead of overflowing.
long long ParseLeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // The magnitude stops growing once it is past what a long long holds.
    constexpr unsigned long long kCap = static_cast<unsigned long long>(LLONG_MAX) + 1;
    unsigned long long magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        unsigned digit = static_cast<unsigned>(text[i] - '0');
        magnitude = magnitude > (kCap - digit) / 10 ? kCap : magnitude * 10 + digit;
    }
    if (negative) return magnitude >= kCap ? LLONG_MIN : -static_cast<long long>(magnitude);
    return magnitude >= kCap ? LLONG_MAX : static_cast<long long>(magnitude);
}

}  // namespace

void TextWriter::WriteLine(std::string_view text) {
    WriteText(text);
    out_ += "\r\n";
}

void TextWriter::WriteNumber(long long value) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    WriteLine(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
}

void TextWriter::WriteText(std::string_view text) {
    for (size_t start = 0;;) {
        size_t lineFeed = text.find(kLineFeed, start);
        if (lineFeed == std::string_view::npos) {
            out_.append(text.substr(start));
            return;
        }
        out_.append(text.substr(start, lineFeed - start));
        out_ += "\r\n";
        start = lineFeed + 1;
    }
}

TextReader::TextReader(std::string_view fileBytes) {
    data_.reserve(fileBytes.size());
    for (char c : fileBytes) {
        if (c == kEndOfFile) break;
        if (c != kCarriageReturn) data_ += c;
    }
}

size_t TextReader::LineEnd() const {
    size_t end = data_.find(kLineFeed, pos_);
    return end == std::string::npos ? data_.size() : end;
}

bool TextReader::ReadLine(size_t limit, std::string& line) {
    line.clear();
    if (AtEnd()) return false;
    size_t end = LineEnd();
    line.assign(data_, pos_, std::min(std::max<size_t>(limit, 1), end - pos_));
    pos_ = std::min(end + 1, data_.size());
    return true;
}

bool TextReader::ReadLinePart(size_t limit, std::string& line) {
    line.clear();
    if (AtEnd()) return false;
    limit = std::max<size_t>(limit, 1);
    size_t end = LineEnd();
    if (end - pos_ <= limit) {
        line.assign(data_, pos_, end - pos_);
        pos_ = std::min(end + 1, data_.size());
    } else {
        line.assign(data_, pos_, limit);
        pos_ += limit;
    }
    return true;
}

bool TextReader::ReadLineWithEnd(size_t limit, std::string& line) {
    line.clear();
    if (AtEnd()) return false;
    size_t end = std::min(LineEnd() + 1, data_.size());
    size_t take = std::min(std::max<size_t>(limit, 1), end - pos_);
    line.assign(data_, pos_, take);
    pos_ += take;
    return true;
}

long long TextReader::ReadNumber(size_t limit) {
    ReadLine(limit, numberLine_);
    return ParseLeadingNumber(numberLine_);
}

}  // namespace kelvaro
