#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "game/TextFile.h"
#include "text/Cp932Prefix.h"

namespace kelvaro {
namespace {

using namespace std::string_literals;

// Every line ReadLine hands out, until the end of the file.
std::vector<std::string> Lines(std::string_view bytes, size_t limit) {
    TextReader reader(bytes);
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(limit, line)) lines.push_back(line);
    EXPECT_EQ(line, "");
    return lines;
}

// The lines AppendRemainingLines gives, each without its CR LF.
std::vector<std::string> LineParts(std::string_view bytes, size_t limit) {
    TextReader reader(bytes);
    std::string text;
    reader.AppendRemainingLines(limit, text);
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "no CR LF after the last line";
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

using Lines_ = std::vector<std::string>;

TEST(TextWriter, WritesLineFeedsAsCrLfAndLeavesOtherBytesAlone) {
    TextWriter writer;
    writer.WriteLine("a\nb");
    writer.WriteNumber(-12);
    writer.WriteNumber(0);
    writer.WriteText("x\r\ny%\0z"s);
    EXPECT_EQ(writer.Contents(), "a\r\nb\r\n-12\r\n0\r\nx\r\r\ny%\0z"s);
}

TEST(TextReader, DropsCrAnywhereAndStopsAtByte1A) {
    const std::string endOfFile = "\x1A";
    EXPECT_EQ(Lines("a\r\r\nb\rc\r\n", 100), (Lines_{"a", "bc"}));
    EXPECT_EQ(Lines("a\nb" + endOfFile + "c\nd\n", 100), (Lines_{"a", "b"}));
    EXPECT_EQ(Lines(endOfFile + "a\n", 100), Lines_{});
    // NUL bytes are ordinary bytes.
    EXPECT_EQ(Lines("a\0b\n\0\n"s, 100), (Lines_{"a\0b"s, "\0"s}));
}

TEST(TextReader, ReadLineKeepsTheLimitAndSkipsTheRestOfALongLine) {
    EXPECT_EQ(Lines("abcdef\nxy\n", 3), (Lines_{"abc", "xy"}));
    // Exactly the limit: its line feed is not taken for an empty line.
    EXPECT_EQ(Lines("abc\nxy\n", 3), (Lines_{"abc", "xy"}));
    // A last line without a line feed, and empty lines.
    EXPECT_EQ(Lines("\n\nlast", 3), (Lines_{"", "", "las"}));
    EXPECT_EQ(Lines("", 3), Lines_{});
}

TEST(TextReader, AppendRemainingLinesSplitsLongLinesWithoutAnExtraEmptyLine) {
    const std::string b255(255, 'b');
    EXPECT_EQ(LineParts(b255 + "\nc\n", 255), (Lines_{b255, "c"}));
    EXPECT_EQ(
        LineParts(std::string(600, 'a') + "\n\nz", 255),
        (Lines_{std::string(255, 'a'), std::string(255, 'a'), std::string(90, 'a'), "", "z"}));
    EXPECT_EQ(LineParts(std::string(510, 'a') + "\n", 255),
              (Lines_{std::string(255, 'a'), std::string(255, 'a')}));
}

TEST(TextReader, AppendRemainingLinesNeverSplitsADoubleByteCharacter) {
    const std::string a = "\x82\xA0";       // あ
    const std::string equals = "\x81\x81";  // ＝, whose second byte is a lead byte too
    const std::string ka = "\xB6";          // ｶ, half-width: one byte
    auto repeat = [](const std::string& text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += text;
        return out;
    };
    struct Case {
        const char* what;
        std::string line;
        Lines_ pieces;
    } cases[] = {
        {"a character across the limit moves to the next piece",
         std::string(254, 'x') + a + "yz",
         {std::string(254, 'x'), a + "yz"}},
        {"double-byte characters only", repeat(a, 200), {repeat(a, 127), repeat(a, 73)}},
        {"trail bytes that look like lead bytes",
         "x" + repeat(equals, 200),
         {"x" + repeat(equals, 127), repeat(equals, 73)}},
        {"CR bytes are dropped, not counted",
         std::string(254, 'x') + "\r\x82\r\xA0\ryz\r",
         {std::string(254, 'x'), a + "yz"}},
        {"half-width katakana are single bytes",
         repeat(ka, 300),
         {repeat(ka, 255), repeat(ka, 45)}},
        // A file that the Windows program wrote with a character split over
        // two lines reads back as it stands.
        {"a line that fits is taken whole",
         std::string(254, 'x') + "\x82\n\xA0z",
         {std::string(254, 'x') + "\x82", "\xA0z"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineParts(c.line, 255), c.pieces) << c.what;
    }
    // A limit below one character still moves on.
    EXPECT_EQ(LineParts(a + "b", 1), (Lines_{"\x82", "\xA0", "b"}));
}

// Lines that stand in the file as they read back are copied in runs, the rest
// piece by piece; both ways must give what the rule says, for any bytes: the
// file split at its line feeds, CR bytes dropped, a line with nothing after
// its last line feed or only CR bytes is no line, and a longer line is cut
// into pieces that end between characters.
TEST(TextReader, AppendRemainingLinesFollowsTheRuleForAnyBytes) {
    auto byRule = [](std::string_view bytes, size_t limit) {
        std::string text;
        for (size_t start = 0; start <= bytes.size();) {
            size_t end = bytes.find('\n', start);
            const bool last = end == std::string_view::npos;
            if (last) end = bytes.size();
            std::string line;
            for (char c : bytes.substr(start, end - start))
                if (c != '\r') line += c;
            if (last && line.empty()) break;
            while (line.size() > limit) {
                const size_t piece = std::max<size_t>(Cp932PrefixLength(line, limit), 1);
                text += line.substr(0, piece) + "\r\n";
                line.erase(0, piece);
            }
            text += line + "\r\n";
            start = end + 1;
        }
        return text;
    };
    const char bytes[] = {'a', 'b', '\r', '\r', '\n', '\x82', '\xA0', '\x81'};
    std::mt19937 random(11);
    for (int round = 0; round < 20000; ++round) {
        std::string file(random() % 24, ' ');
        for (char& c : file) c = bytes[random() % sizeof bytes];
        const size_t limit = 1 + random() % 4;
        TextReader reader(file);
        std::string text;
        reader.AppendRemainingLines(limit, text);
        ASSERT_EQ(text, byRule(file, limit)) << testing::PrintToString(file) << " " << limit;
    }
}

TEST(TextReader, ReadLineWithEndKeepsTheLineFeedWhenItFits) {
    struct Case {
        std::string bytes;
        size_t limit;
        std::string first;
    } cases[] = {
        {"name", 255, "name"},
        {"name\r\nnext\n", 255, "name\n"},
        {"abc\n", 3, "abc"},
        {std::string(300, 'n') + "\n", 255, std::string(255, 'n')},
    };
    for (const auto& c : cases) {
        TextReader reader(c.bytes);
        std::string line;
        EXPECT_TRUE(reader.ReadLineWithEnd(c.limit, line));
        EXPECT_EQ(line, c.first) << c.bytes;
    }
}

TEST(TextReader, ReadsNumbersWithoutOverflow) {
    struct Case {
        std::string line;
        long long value;
    } cases[] = {
        {"42", 42},
        {" \t 7", 7},
        {"-3x", -3},
        {"+5", 5},
        {"", 0},
        {"abc", 0},
        {"- 3", 0},
        {"1 2", 1},
        {"9223372036854775807", LLONG_MAX},
        {"9223372036854775808", LLONG_MAX},
        {"99999999999999999999999999999", LLONG_MAX},
        {"-9223372036854775808", LLONG_MIN},
        {"-99999999999999999999999999999", LLONG_MIN},
    };
    for (const auto& c : cases) {
        const std::string bytes = c.line + "\n";
        TextReader reader(bytes);
        EXPECT_EQ(reader.ReadNumber(1023), c.value) << '"' << c.line << '"';
        EXPECT_TRUE(reader.AtEnd());
    }
    TextReader empty(std::string_view{});
    EXPECT_EQ(empty.ReadNumber(1023), 0);
    // The rest of an over-long number line is not the next number.
    const std::string longNumber = std::string(2000, '1') + "\n5\n";
    TextReader longLine(longNumber);
    EXPECT_EQ(longLine.ReadNumber(1023), LLONG_MAX);
    EXPECT_EQ(longLine.ReadNumber(1023), 5);
}

}  // namespace
}  // namespace kelvaro
