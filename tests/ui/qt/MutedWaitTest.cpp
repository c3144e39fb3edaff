// The idle loop against wake-ups it can see into: three pipes, one as a pad's
// device file, one as the X connection of key events, which keys sent by a
// turn mute until it is drained, and one that seldom reports, as the udev
// monitor.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "fakes/FakePlatform.h"
#include "platform/WakeUps.h"
#include "ui/qt/QtProgramWindows.h"
#include "ui/qt/Shell.h"

namespace kelvaro::testing {
namespace {

class PipeWakeUps : public WakeUps {
public:
    PipeWakeUps() {
        for (std::array<int, 2>* pipe : {&pad_, &x_, &seldom_}) {
            if (::pipe2(pipe->data(), O_NONBLOCK | O_CLOEXEC) != 0)
                throw std::runtime_error("pipe");
        }
        fds_ = {x_[0], pad_[0], seldom_[0]};
    }
    ~PipeWakeUps() override {
        for (int fd : {pad_[0], pad_[1], x_[0], x_[1], seldom_[0], seldom_[1]}) ::close(fd);
    }

    // What the loop did, in order: 'p', 'x' and 's' a drain of each pipe, 'T' a turn.
    std::string log;
    // Whether the turns send keys, which then mute the X pipe.
    bool turnsSend = false;
    // Whether what comes on the X pipe changes what a turn reads.
    bool xChanges = false;
    std::chrono::milliseconds mutedWait{60 * 60 * 1000};

    void Report(bool pad) { ASSERT_EQ(::write(pad ? pad_[1] : x_[1], "1", 1), 1); }
    void ReportSeldom() { ASSERT_EQ(::write(seldom_[1], "1", 1), 1); }

    std::span<const int> Descriptors() const override { return fds_; }
    uint32_t Version() const override { return 1; }
    bool Seldom(int fd) const override { return fd == seldom_[0]; }
    bool Drain(int fd) override {
        char bytes[64];
        const bool read = ::read(fd, bytes, sizeof bytes) > 0;
        log += fd == x_[0] ? 'x' : fd == seldom_[0] ? 's' : 'p';
        return read && (fd != x_[0] || xChanges);
    }
    bool AfterTurn() override {
        log += 'T';
        return false;
    }
    bool NeedsPolling() const override { return false; }
    int MutedDescriptor() const override { return x_[0]; }
    bool Muted() const override { return turnsSend; }
    std::chrono::milliseconds MutedWait() const override { return mutedWait; }

private:
    std::array<int, 2> pad_{};
    std::array<int, 2> x_{};
    std::array<int, 2> seldom_{};
    std::array<int, 3> fds_{};
};

class MutedWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell.Start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.Main()));
        // The windows' own first events run turns: over before the test.
        QTest::qWait(100);
        wakeUps.log.clear();
    }

    // The loop runs until the log grows by `entries`, or a few seconds pass.
    std::string Next(size_t entries) {
        const size_t from = wakeUps.log.size();
        // On time-out, the comparison with what came shows it.
        (void)QTest::qWaitFor([&] { return wakeUps.log.size() >= from + entries; }, 3000);
        return wakeUps.log.substr(from);
    }

    TempDir dir;
    ui::QtProgramWindows desktop;
    FakePlatform platform;
    PipeWakeUps wakeUps;
    ui::Shell shell{desktop, platform, nullptr, &wakeUps};
};

TEST_F(MutedWaitTest, AfterKeysSentTheMutedDescriptorWaitsForALaterDrainInsteadOfWakingTheLoop) {
    wakeUps.turnsSend = true;
    // The turn whose keys mute the X pipe does not drain it: nothing comes
    // there after them.
    wakeUps.Report(true);
    ASSERT_EQ(Next(2), "pT");
    // Something comes there meanwhile: no wake-up for it, and the next turn,
    // less than a wait after the muting, leaves it for later.
    wakeUps.Report(false);
    QTest::qWait(100);
    EXPECT_EQ(wakeUps.log, "pT");
    wakeUps.Report(true);
    EXPECT_EQ(Next(2), "pT");

    // A turn that sends nothing: the X pipe is drained as it is watched
    // again, and what comes after wakes the loop at once.
    wakeUps.turnsSend = false;
    wakeUps.Report(true);
    ASSERT_EQ(Next(3), "pTx");
    wakeUps.xChanges = true;
    wakeUps.Report(false);
    EXPECT_EQ(Next(2), "xT");
    // Watched, it is taken in after a turn.
    wakeUps.Report(true);
    EXPECT_EQ(Next(3), "pTx");
    QTest::qWait(50);
    EXPECT_EQ(wakeUps.log, "pTpTpTxxTpTx");
}

TEST_F(MutedWaitTest, OnceTheWaitPassesWithoutKeysSentTheMutedDescriptorWakesTheLoopAgain) {
    wakeUps.mutedWait = std::chrono::milliseconds(20);
    wakeUps.turnsSend = true;
    wakeUps.Report(true);
    // The wait ends: drained and watched again.
    ASSERT_EQ(Next(3), "pTx");
    // Another program's key, say, which no pad press follows.
    wakeUps.xChanges = true;
    wakeUps.Report(false);
    EXPECT_EQ(Next(2), "xT");
}

TEST_F(MutedWaitTest, WhileTurnsKeepSendingTheMutedDescriptorIsNotDrainedAndTheWaitDoesNotEnd) {
    wakeUps.mutedWait = std::chrono::milliseconds(1000);
    wakeUps.turnsSend = true;
    // A press every 200 ms for 1.6 s: the backend catches up on its own, and
    // the wait never wakes the loop.
    std::string whileSending;
    for (int i = 0; i < 9; ++i) {
        if (i > 0) wakeUps.Report(false);
        wakeUps.Report(true);
        whileSending += Next(2);
        QTest::qWait(200);
    }
    EXPECT_EQ(whileSending.substr(0, 2), "pT");
    const std::string rest = whileSending.substr(2);
    EXPECT_EQ(std::count(rest.begin(), rest.end(), 'T'), 8) << whileSending;
    EXPECT_EQ(std::count(rest.begin(), rest.end(), 'p'), 8) << whileSending;
    EXPECT_EQ(std::count(rest.begin(), rest.end(), 'x'), 0) << whileSending;
    EXPECT_EQ(wakeUps.log, whileSending);
    // Once they stop, the wait ends: drained and watched again.
    wakeUps.Report(false);
    EXPECT_EQ(Next(1), "x");
}

TEST_F(MutedWaitTest, AMessageBoxWatchesTheMutedDescriptorAgain) {
    wakeUps.turnsSend = true;
    wakeUps.Report(true);
    ASSERT_EQ(Next(2), "pT");
    wakeUps.Report(false);
    std::string whileOpen;
    QTimer::singleShot(100, [&] {
        whileOpen = wakeUps.log;
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    desktop.ShowMessage(WindowId::Main, "box", "Kelvaro", MessageButtons::Ok);
    // Drained as it is watched again, though no turn runs while the box is
    // open.
    EXPECT_EQ(whileOpen, "pTx");
}

TEST_F(MutedWaitTest, ADescriptorThatSeldomReportsWakesTheLoopOncePerReport) {
    // Watched along with the others like it, it is drained and runs a turn
    // (after which the X pipe is drained, as after every turn that sends
    // nothing), and is heard again after.
    for (int report = 0; report < 2; ++report) {
        wakeUps.ReportSeldom();
        EXPECT_EQ(Next(3), "sTx");
        QTest::qWait(50);
    }
    EXPECT_EQ(wakeUps.log, "sTxsTx");
}

}  // namespace
}  // namespace kelvaro::testing
