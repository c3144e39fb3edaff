#pragma once

// The text layer of both data files. Writing turns every line feed into CR LF.
// Reading drops every CR, stops at byte 1A, and hands out lines of at most a
// given number of bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvaro {

class TextWriter {
public:
    // The text followed by a line end.
    void WriteLine(std::string_view text);
    void WriteNumber(long long value);
    // The text as it is, with no line end added.
    void WriteText(std::string_view text);

    const std::string& Contents() const { return out_; }

private:
    std::string out_;
};

class TextReader {
public:
    explicit TextReader(std::string_view fileBytes);

    // Every limit below is at least 1; a smaller one counts as 1.

    // Takes at most `limit` bytes of the next line into `line`, without its
    // line feed. The rest of a longer line is skipped, so it is never read as
    // the next item. False (and `line` empty) at the end of the file.
    bool ReadLine(size_t limit, std::string& line);
    // Like ReadLine, but the rest of a longer line stays for the next call.
    // A line of exactly `limit` bytes takes its line feed with it.
    bool ReadLinePart(size_t limit, std::string& line);
    // At most `limit` bytes of the next line with its line feed kept, if it
    // fits; the rest of a longer line stays for the next call.
    bool ReadLineWithEnd(size_t limit, std::string& line);
    // A line read as a number: leading white space, optional sign, digits up
    // to the first other byte; 0 without digits or at the end of the file.
    // Saturates instead of overflowing.
    long long ReadNumber(size_t limit);
    bool AtEnd() const { return pos_ >= data_.size(); }

private:
    // End of the line that starts at pos_: the position of its line feed, or
    // the end of the data.
    size_t LineEnd() const;

    std::string data_;
    size_t pos_ = 0;
    std::string numberLine_;
};

}  // namespace kelvaro
