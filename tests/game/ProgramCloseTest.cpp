// However the program ends, and however many of those ways come at once
// (the close box, a signal, the session's end, the display going away), the
// files are written once.

#include <gtest/gtest.h>

#include "MainWindowModelFixture.h"

namespace kelvaro::testing {
namespace {

class ProgramCloseTest : public MainWindowModelTest {
protected:
    ProgramCloseTest() {
        bool done = false;
        program.logic.Turn(done);
    }
    Program& logic = program.logic;
};

TEST_F(ProgramCloseTest, TheFirstCloseSavesAndEveryLaterOneDoesNothing) {
    ASSERT_TRUE(logic.StartupDone());
    logic.Close();
    EXPECT_TRUE(logic.Closed());
    EXPECT_EQ(ReadWholeFile("config.dat"), library.CurrentGameName());

    ASSERT_TRUE(fake.DeleteFile("config.dat"));
    logic.Close();
    EXPECT_TRUE(logic.CloseOnLostDisplay(false));
    EXPECT_FALSE(fake.FileExists("config.dat"));
}

TEST_F(ProgramCloseTest, ALostDisplayClosesTooAndIsTheOnlyClose) {
    fake.failWrites = true;
    EXPECT_FALSE(logic.CloseOnLostDisplay(false));
    EXPECT_TRUE(logic.Closed());

    fake.failWrites = false;
    logic.Close();
    EXPECT_FALSE(fake.FileExists("config.dat"));
}

}  // namespace
}  // namespace kelvaro::testing
