/*
 * Checks the two-way lookup between virtual-key codes and their CP932 names. A hand-written table
 * of expected names is compared with each slot after InitKeyNames, and the later tests look names
 * up by text, register codes by hand and ask for the name of a key press. The names start empty,
 * so a test that expects a hit calls InitKeyNames first. The fake platform matters for modifiers:
 * its asyncLeft entries decide whether a held Shift, Ctrl or Alt is named as the left or the right
 * one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "fakes/FakePlatform.h"
#include "game/KeyNames.h"

namespace kelvaro::testing {
namespace {

struct ExpectedName {
    std::string name;
    uint8_t extended;
};

// The full table, byte for byte; the non-ASCII names spelled as CP932 bytes.
std::map<int, ExpectedName> BuiltInTable() {
    // A hex escape takes in each hex digit that follows it, so the names ending in Control and Alt
    // are split into two literals: C and A would otherwise be read as part of the escape. S is no
    // hex digit, so the Shift names need no split.
    std::map<int, ExpectedName> table = {
        {0x08, {"BackSpace", 1}},
        {0x09, {"Tab", 1}},
        {0x0C, {"Clear", 1}},
        {0x0D, {"Enter", 1}},
        {0x1B, {"Esc", 1}},
        {0x20, {"Space", 1}},
        {0x21, {"PageUp", 1}},
        {0x22, {"PageDown", 1}},
        {0x23, {"End", 1}},
        {0x24, {"Home", 1}},
        {0x25, {"\x81\xA9", 1}},
        {0x26, {"\x81\xAA", 1}},
        {0x27, {"\x81\xA8", 1}},
        {0x28, {"\x81\xAB", 1}},
        {0x29, {"Select", 1}},
        {0x2A, {"Print", 1}},
        {0x2B, {"Execute", 1}},
        {0x2C, {"PrintScreen", 1}},
        {0x2D, {"Insert", 1}},
        {0x2E, {"Delete", 1}},
        {0x2F, {"Help", 1}},
        {0x6A, {"Numpad*", 0}},
        {0x6B, {"Numpad+", 0}},
        {0x6D, {"Numpad-", 0}},
        {0x6E, {"Numpad.", 0}},
        {0x6F, {"Numpad/", 0}},
        {0x90, {"NumLock", 1}},
        {0x91, {"ScrollLock", 1}},
        {0xA0, {"\x8D\xB6Shift", 0}},
        {0xA1, {"\x89\x45Shift", 0}},
        {0xA2,
         {"\x8D\xB6"
          "Control",
          0}},
        {0xA3,
         {"\x89\x45"
          "Control",
          0}},
        {0xA4,
         {"\x8D\xB6"
          "Alt",
          0}},
        {0xA5,
         {"\x89\x45"
          "Alt",
          0}},
        {0xBA, {":", 1}},
        {0xBB, {";", 1}},
        {0xBC, {",", 0}},
        {0xBD, {"-", 0}},
        {0xBE, {".", 0}},
        {0xBF, {"/", 0}},
        {0xC0, {"@", 0}},
        {0xDB, {"[", 0}},
        {0xDC, {"\x5C", 0}},
        {0xDD, {"]", 0}},
        {0xDE, {"^", 0}},
        {0xDF, {"_", 0}},
        {0xE2, {"\x81\x5F", 0}},
    };
    for (int digit = 0; digit <= 9; ++digit)
        table[0x60 + digit] = {"Numpad" + std::to_string(digit), 0};
    // Numbering starts at 1, so the base is one below F1: 0x6F + 1 = 0x70 is F1 and 0x6F + 24 =
    // 0x87 is F24.
    for (int number = 1; number <= 24; ++number)
        table[0x6F + number] = {"F" + std::to_string(number), 1};
    return table;
}

class KeyNamesTest : public ::testing::Test {
protected:
    FakePlatform fake;
    KeyNames names{fake};
};

TEST_F(KeyNamesTest, BuiltInTableHoldsExactly81NamesByteForByte) {
    const std::map<int, ExpectedName> table = BuiltInTable();
    // 47 literal entries, 10 numpad digits and 24 function keys make 81. A loop that ran into a
    // code already listed would overwrite it and lower the count.
    ASSERT_EQ(table.size(), 81u);
    names.InitKeyNames();
    for (int code = 0; code < KeyNames::kSlotCount; ++code) {
        const auto it = table.find(code);
        const KeyNameSlot& slot = names.Slot(code);
        // Codes missing from the table are checked too, so a name added to a slot that should be
        // empty fails as well.
        if (it == table.end()) {
            EXPECT_EQ(slot.Name, "") << "code " << code;
            EXPECT_EQ(slot.Extended, 0) << "code " << code;
        } else {
            EXPECT_EQ(slot.Name, it->second.name) << "code " << code;
            EXPECT_EQ(slot.Extended, it->second.extended) << "code " << code;
        }
    }
}

TEST_F(KeyNamesTest, FindKeyByNameMatchesWholeNamesCaseSensitively) {
    names.InitKeyNames();
    struct Case {
        std::string name;
        int code;
        uint8_t extended;  // 9 = left untouched
    };
    // The empty text finds nothing although unnamed slots hold an empty name. Letters and digits
    // have no entry either. "Numpad-" and "-" are different keys, and the two-byte name 81 5F
    // gives 0xE2 and not 0xDF, whose name is the single byte 5F.
    const Case cases[] = {
        {"", -1, 9},
        {"F1", 0x70, 1},
        {"f1", -1, 9},
        {"A", -1, 9},
        {"0", -1, 9},
        {"F", -1, 9},
        {"F1 ", -1, 9},
        {"Numpad-", 0x6D, 0},
        {"-", 0xBD, 0},
        {"\\", 0xDC, 0},
        {"\x81\x5F", 0xE2, 0},
        {"\x81\xA9", 0x25, 1},
        {"F24", 0x87, 1},
        {"Numpad9", 0x69, 0},
        {"\x89\x45"
         "Alt",
         0xA5, 0},
    };
    for (const Case& c : cases) {
        uint8_t extended = 9;
        EXPECT_EQ(names.FindKeyByName(c.name, extended), c.code) << c.name;
        EXPECT_EQ(extended, c.extended) << c.name;
    }
}

TEST_F(KeyNamesTest, LookupsBeforeTheTableIsFilledFindNothing) {
    uint8_t extended = 9;
    EXPECT_EQ(names.FindKeyByName("F1", extended), -1);
    EXPECT_EQ(extended, 9);
    EXPECT_EQ(names.KeyNameOf(0x70, {}), "");
}

TEST_F(KeyNamesTest, FirstRegistrationOfACodeWins) {
    // RegisterKeyName returns 0 when it stores the name and 1 when it refuses. The built-in F1
    // entry has Extended 1, so the 0 kept here shows that a refused call leaves both fields alone.
    EXPECT_EQ(names.RegisterKeyName(0x70, "Mine", 0), 0);
    names.InitKeyNames();
    EXPECT_EQ(names.Slot(0x70).Name, "Mine");
    EXPECT_EQ(names.Slot(0x70).Extended, 0);
    EXPECT_EQ(names.RegisterKeyName(0x70, "Other", 1), 1);
    EXPECT_EQ(names.Slot(0x70).Name, "Mine");
    EXPECT_EQ(names.Slot(0x70).Extended, 0);

    // A second fill changes nothing either.
    names.InitKeyNames();
    EXPECT_EQ(names.Slot(0x70).Name, "Mine");
    EXPECT_EQ(names.Slot(0x71).Name, "F2");
}

TEST_F(KeyNamesTest, CodesOutsideTheTableHaveNoSlot) {
    names.InitKeyNames();
    // -1 and 256 lie directly outside the two ends of the table. Registering is refused, and
    // reading gives an empty name.
    for (int code : {-1, 256, 100000}) {
        EXPECT_EQ(names.RegisterKeyName(code, "X", 1), 1) << code;
        EXPECT_EQ(names.Slot(code).Name, "") << code;
        EXPECT_EQ(names.KeyNameOf(code, {}), "") << code;
    }
    uint8_t extended = 9;
    EXPECT_EQ(names.FindKeyByName("X", extended), -1);
}

TEST_F(KeyNamesTest, KeyNameOfNamesTheLeftOrRightModifierInTheSet) {
    names.InitKeyNames();
    const std::string left = "\x8D\xB6", right = "\x89\x45";
    struct Case {
        int key;
        ShiftState shift;
        int leftDown;  // the one left modifier the platform reports
        std::string expected;
    };
    // A modifier in the set is looked at before the key code, so even key -1 gives a Shift name.
    // Shift goes before Ctrl and Ctrl before Alt. The side comes from that same modifier's left
    // key: Alt with only left Shift down is named as the right Alt.
    const Case cases[] = {
        {0x41, {}, 0, ""},
        {0x70, {}, 0, "F1"},
        {0x41, {.shift = true}, vk::kLeftShift, left + "Shift"},
        {0x41, {.shift = true}, 0, right + "Shift"},
        {-1, {.shift = true}, vk::kLeftShift, left + "Shift"},
        {0x11, {.ctrl = true}, 0, right + "Control"},
        {0x11, {.ctrl = true}, vk::kLeftControl, left + "Control"},
        {0x12, {.alt = true}, vk::kLeftMenu, left + "Alt"},
        {0x12, {.alt = true}, vk::kLeftShift, right + "Alt"},
        {0x10, {.shift = true, .ctrl = true}, vk::kLeftControl, right + "Shift"},
        {0x11, {.alt = true, .ctrl = true}, vk::kLeftMenu, right + "Control"},
        {256, {}, 0, ""},
        {-1, {}, 0, ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a left key set by an earlier one does not carry over.
        fake.asyncLeft[vk::kLeftShift] = fake.asyncLeft[vk::kLeftControl] =
            fake.asyncLeft[vk::kLeftMenu] = 0;
        if (c.leftDown != 0) fake.asyncLeft[c.leftDown] = 1;
        EXPECT_EQ(names.KeyNameOf(c.key, c.shift), c.expected)
            << "key " << c.key << " left " << c.leftDown;
    }
}

}  // namespace
}  // namespace kelvaro::testing
