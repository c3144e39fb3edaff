/*
 * Checks the two steps that turn a Linux pad into the button numbers Windows shows. FamilyOf picks
 * a family from the driver name, or from the vendor when there is no driver name; MeaningsOf then
 * gives each key of that family a button number or a d-pad direction. Keys and meanings correspond
 * by position, and the caller provides the output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <vector>

#include "platform/linux/PadFamilies.h"

namespace kelvaro::linux_backend {
namespace {

using ::testing::ElementsAre;

// The version matters for the PlayStation rows: 0x8111 and 0x0111 differ just in the bit 0x8000,
// and with the driver "sony" the first is PlayStation and the second Raw. The rows without a
// driver show the same with 0x8100 and 0x0100.
TEST(PadFamiliesTest, TheDriverTellsTheFamilyAndTheVendorOnlyWithoutOne) {
    const struct {
        const char* driver;
        uint16_t vendor;
        uint16_t version;
        PadFamily family;
    } cases[] = {
        {"xpad", 0x0E6F, 0x0114, PadFamily::Xbox},  // a third-party pad on xpad
        {"xone-gip-gamepad", 0x045E, 0, PadFamily::Xbox},
        {"xpadneo", 0x045E, 0x0903, PadFamily::Xbox},
        {"playstation", 0x054C, 0x8100, PadFamily::PlayStation},
        {"sony", 0x054C, 0x8111, PadFamily::PlayStation},
        {"sony", 0x054C, 0x0111, PadFamily::Raw},  // older hid-sony: the raw order
        {"nintendo", 0x057E, 0x8111, PadFamily::SwitchPro},
        {"hid-generic", 0x045E, 0, PadFamily::Raw},  // the driver wins over the vendor
        {"hid-generic", 0x054C, 0x8100, PadFamily::Raw},
        {"", 0x045E, 0, PadFamily::Xbox},
        {"", 0x054C, 0x8100, PadFamily::PlayStation},
        {"", 0x054C, 0x0100, PadFamily::Raw},
        {"", 0x057E, 0, PadFamily::SwitchPro},
        {"", 0x1209, 0, PadFamily::Raw},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FamilyOf(c.driver, c.vendor, c.version), c.family)
            << c.driver << " " << std::hex << c.vendor << " " << c.version;
}

// The number is stored in eight bits, so n must stay within 0 to 255.
KeyMeaning Button(int n) { return {KeyMeaning::Button, static_cast<uint8_t>(n)}; }

// MeaningsOf fills a buffer it is given and does not grow it, so the output gets one entry for
// each key beforehand.
std::vector<KeyMeaning> Meanings(PadFamily family, std::vector<uint16_t> keys) {
    std::vector<KeyMeaning> out(keys.size());
    MeaningsOf(family, keys, out);
    return out;
}

TEST(PadFamiliesTest, KeysWindowsDoesNotShowFollowTheFamilysNumbers) {
    // A PlayStation pad's extra key comes after 13, the touchpad Windows shows.
    EXPECT_THAT(Meanings(PadFamily::PlayStation, {BTN_SOUTH, BTN_MODE, BTN_TRIGGER_HAPPY5}),
                ElementsAre(Button(1), Button(12), Button(14)));
    // Xbox: Guide, then the paddles, then Share (below BTN_JOYSTICK, so last).
    EXPECT_THAT(Meanings(PadFamily::Xbox, {BTN_A, BTN_MODE, BTN_TRIGGER_HAPPY5, KEY_RECORD}),
                ElementsAre(Button(0), Button(10), Button(11), Button(12)));
    // The d-pad key stands between two buttons but uses up no number: BTN_Z is 13 and the extra
    // key after it is 14.
    EXPECT_THAT(Meanings(PadFamily::SwitchPro, {BTN_SOUTH, BTN_Z, BTN_DPAD_UP, BTN_TRIGGER_HAPPY5}),
                ElementsAre(Button(0), Button(13), KeyMeaning{KeyMeaning::Up, 0}, Button(14)));
}

// Raw numbers count the buttons, not the positions in the list: BTN_THUMB is the sixth key here
// but gets 1, as the four d-pad keys before it are passed over.
TEST(PadFamiliesTest, ADpadOfKeysSteersOnEveryPadAndTakesNoNumber) {
    EXPECT_THAT(
        Meanings(PadFamily::Raw, {BTN_TRIGGER, BTN_DPAD_UP, BTN_DPAD_DOWN, BTN_DPAD_LEFT,
                                  BTN_DPAD_RIGHT, BTN_THUMB}),
        ElementsAre(Button(0), KeyMeaning{KeyMeaning::Up, 0}, KeyMeaning{KeyMeaning::Down, 0},
                    KeyMeaning{KeyMeaning::Left, 0}, KeyMeaning{KeyMeaning::Right, 0}, Button(1)));
    // xpad's wireless receivers give the d-pad as four more keys; on other
    // pads those codes are buttons.
    EXPECT_THAT(Meanings(PadFamily::Xbox, {BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY2,
                                           BTN_TRIGGER_HAPPY3, BTN_TRIGGER_HAPPY4}),
                ElementsAre(KeyMeaning{KeyMeaning::Left, 0}, KeyMeaning{KeyMeaning::Right, 0},
                            KeyMeaning{KeyMeaning::Up, 0}, KeyMeaning{KeyMeaning::Down, 0}));
    // The same code that means Left on an Xbox pad is a plain button here, so the family has to be
    // known first.
    EXPECT_THAT(Meanings(PadFamily::Raw, {BTN_TRIGGER_HAPPY1}), ElementsAre(Button(0)));
}

TEST(PadFamiliesTest, NumbersPastWhatAMeaningHoldsAreNothingAndOutIsNeverOverrun) {
    std::vector<uint16_t> keys;
    // BTN_TRIGGER is 0x120 and BTN_DPAD_UP 0x220, so the first 256 codes get the numbers 0 to 255,
    // the next four are the d-pad, and the rest would start at 256, which no longer fits.
    for (int code = 0; code < 300; ++code)
        keys.push_back(static_cast<uint16_t>(BTN_TRIGGER + code));
    std::vector<KeyMeaning> out(keys.size());
    MeaningsOf(PadFamily::Raw, keys, out);
    EXPECT_EQ(out[255], Button(255));
    // BTN_DPAD_* lie in this run of codes and take no number.
    EXPECT_EQ(out[300 - 1], KeyMeaning{});

    // With room for two meanings and 300 keys, the shorter length decides how much is written.
    std::vector<KeyMeaning> shorter(2);
    MeaningsOf(PadFamily::Raw, keys, shorter);
    EXPECT_THAT(shorter, ElementsAre(Button(0), Button(1)));
}

}  // namespace
}  // namespace kelvaro::linux_backend
