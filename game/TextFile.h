#pragma once

// The text layer of both data files. Writing turns every line feed into CR LF.
// Reading drops every CR, stops at byte 1A, and hands out lines of at most a
// given number of bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace kelvaro {

class TextWriter {
public:
    // The text followed by a line end.
    void WriteLine(std::string_view text);
    void WriteNumber(long long value);
    // The text as it is, with no line end added.
    void WriteText(std::string_view text);

    const std::string& Contents() const { return out_; }
    // Hands the contents over, leaving the writer empty.
    std::string Release() { return std::move(out_); }
    void Reserve(size_t bytes) { out_.reserve(bytes); }

private:
    std::string out_;
};

// Reads the file's bytes where they are, without a copy: a game file may be
// megabytes. The bytes must outlive the reader.
class TextReader {
public:
    explicit TextReader(std::string_view fileBytes);
    // A temporary would be gone before the reading.
    explicit TextReader(std::string&&) = delete;

    // Every limit below is at least 1; a smaller one counts as 1.

    // Takes at most `limit` bytes of the next line into `line`, without its
    // line feed. The rest of a longer line is skipped, so it is never read as
    // the next item. False (and `line` empty) at the end of the file.
    bool ReadLine(size_t limit, std::string& line);
    // Appends the rest of the file to `text` as lines of at most `limit`
    // bytes, each followed by CR LF. A longer line is cut into pieces between
    // CP932 characters: a piece that would end in the first byte of a
    // double-byte character holds one byte less. A line of at most `limit`
    // bytes is taken whole, as it stands in the file.
    void AppendRemainingLines(size_t limit, std::string& text);
    // At most `limit` bytes of the next line with its line feed kept, if it
    // fits; the rest of a longer line stays for the next call.
    bool ReadLineWithEnd(size_t limit, std::string& line);
    // A line read as a number: leading white space, optional sign, digits up
    // to the first other byte; 0 without digits or at the end of the file.
    // Saturates instead of overflowing.
    long long ReadNumber(size_t limit);
    bool AtEnd() const { return pos_ >= data_.size(); }
    // Bytes not read yet, CR bytes among them.
    size_t RemainingBytes() const { return data_.size() - pos_; }

private:
    // End of the line that starts at pos_: the position of its line feed, or
    // the end of the data.
    size_t LineEnd();
    // Appends to `line` the bytes from pos_ up to `end`, CR bytes left out,
    // until `limit` are taken; returns the position after the last byte
    // looked at.
    size_t Take(size_t end, size_t limit, std::string& line) const;
    bool OnlyCarriageReturns(size_t from, size_t end) const;
    // Appends the lines from pos_ on that need no cut and hold no CR before
    // their end: at most `limit` bytes, then CR bytes and a line feed. Stops
    // before the first other line.
    void AppendWholeLines(size_t limit, std::string& text);
    // Appends one piece of the line at pos_; the rest of a longer line stays.
    bool AppendLinePart(size_t limit, std::string& text);
    // Moves on to `position`, past any CR bytes there, so that AtEnd holds
    // once only CR bytes are left.
    void MoveTo(size_t position);
    void SkipCarriageReturns();

    std::string_view data_;  // the file up to its first byte 1A
    size_t pos_ = 0;
    size_t lineEnd_ = 0;
    bool lineEndKnown_ = false;
    std::string numberLine_;
};

}  // namespace kelvaro
