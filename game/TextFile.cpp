#include "game/TextFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

#include "text/Cp932Prefix.h"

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

TextReader::TextReader(std::string_view fileBytes)
    : data_(fileBytes.substr(0, fileBytes.find(kEndOfFile))) {
    SkipCarriageReturns();
}

void TextReader::SkipCarriageReturns() {
    while (pos_ < data_.size() && data_[pos_] == kCarriageReturn) ++pos_;
}

size_t TextReader::LineEnd() {
    // pos_ only moves forward: a line feed found earlier is still the next
    // one until pos_ passes it, so each byte is searched once per file.
    if (lineEnd_ < pos_ || !lineEndKnown_) {
        const size_t end = data_.find(kLineFeed, pos_);
        lineEnd_ = end == std::string_view::npos ? data_.size() : end;
        lineEndKnown_ = true;
    }
    return lineEnd_;
}

size_t TextReader::Take(size_t end, size_t limit, std::string& line) const {
    size_t at = pos_;
    // Runs of bytes between CR bytes are copied whole.
    for (size_t taken = 0; at < end && taken < limit;) {
        const size_t runEnd = std::min(end, at + (limit - taken));
        // Searched within the run only: the rest of the file is not looked at.
        const void* carriageReturn = std::memchr(data_.data() + at, kCarriageReturn, runEnd - at);
        const size_t stop =
            carriageReturn == nullptr
                ? runEnd
                : static_cast<size_t>(static_cast<const char*>(carriageReturn) - data_.data());
        line.append(data_, at, stop - at);
        taken += stop - at;
        at = stop;
        if (at < runEnd) ++at;  // a CR, left out
    }
    return at;
}

bool TextReader::OnlyCarriageReturns(size_t from, size_t end) const {
    for (; from < end; ++from)
        if (data_[from] != kCarriageReturn) return false;
    return true;
}

void TextReader::MoveTo(size_t position) {
    pos_ = std::min(position, data_.size());
    SkipCarriageReturns();
}

bool TextReader::ReadLine(size_t limit, std::string& line) {
    line.clear();
    if (AtEnd()) return false;
    const size_t end = LineEnd();
    Take(end, std::max<size_t>(limit, 1), line);
    MoveTo(end + 1);
    return true;
}

void TextReader::AppendWholeLines(size_t limit, std::string& text) {
    // One pass over the bytes rather than searches per line: a comment may
    // hold millions of short lines. Bytes that read back as they stand (a
    // line ended by one CR and its line feed) are copied in runs.
    size_t runStart = pos_;
    size_t lineStart = pos_;
    for (size_t at = pos_; at < data_.size(); ++at) {
        const char byte = data_[at];
        if (at - lineStart > limit || byte == kLineFeed) break;
        if (byte != kCarriageReturn) continue;
        size_t lineFeed = at + 1;
        while (lineFeed < data_.size() && data_[lineFeed] == kCarriageReturn) ++lineFeed;
        if (lineFeed == data_.size() || data_[lineFeed] != kLineFeed) break;
        if (lineFeed > at + 1) {
            // More than one CR (this program writes two): the line reads back
            // with one.
            text.append(data_, runStart, at - runStart);
            text += "\r\n";
            runStart = lineFeed + 1;
        }
        at = lineFeed;
        lineStart = lineFeed + 1;
    }
    text.append(data_, runStart, lineStart - runStart);
    MoveTo(lineStart);
}

void TextReader::AppendRemainingLines(size_t limit, std::string& text) {
    limit = std::max<size_t>(limit, 1);
    for (;;) {
        AppendWholeLines(limit, text);
        if (!AppendLinePart(limit, text)) return;
        text += "\r\n";
    }
}

bool TextReader::AppendLinePart(size_t limit, std::string& text) {
    if (AtEnd()) return false;
    const size_t end = LineEnd();
    const size_t start = text.size();
    const size_t after = Take(end, limit, text);
    if (OnlyCarriageReturns(after, end)) {
        MoveTo(end + 1);
        return true;
    }
    // A longer line: a piece that would end in the first byte of a
    // double-byte character leaves that byte, the last one taken, for the
    // next piece. At least one byte is taken.
    const std::string_view piece(text.data() + start, text.size() - start);
    if (piece.size() > 1 && Cp932PrefixLength(piece, piece.size()) < piece.size()) {
        text.pop_back();
        MoveTo(after - 1);
    } else {
        MoveTo(after);
    }
    return true;
}

bool TextReader::ReadLineWithEnd(size_t limit, std::string& line) {
    line.clear();
    if (AtEnd()) return false;
    MoveTo(Take(std::min(LineEnd() + 1, data_.size()), std::max<size_t>(limit, 1), line));
    return true;
}

long long TextReader::ReadNumber(size_t limit) {
    ReadLine(limit, numberLine_);
    return ParseLeadingNumber(numberLine_);
}

}  // namespace kelvaro
