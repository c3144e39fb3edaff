// Descriptors watched together through one epoll descriptor, on Qt's loop.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <array>
#include <cstdio>
#include <string>

#include "ui/qt/SeldomDescriptors.h"

namespace kelvaro::ui {
namespace {

class SeldomDescriptorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::array<int, 2>* pipe : {&first_, &second_})
            ASSERT_EQ(::pipe2(pipe->data(), O_NONBLOCK | O_CLOEXEC), 0);
    }
    void TearDown() override {
        for (int fd : {first_[0], first_[1], second_[0], second_[1]}) ::close(fd);
    }

    // Takes in what waits, as a report must, and logs whose it was.
    std::function<void()> Reader(int fd, char name) {
        return [this, fd, name] {
            char bytes[16];
            while (::read(fd, bytes, sizeof bytes) > 0) {
            }
            log += name;
        };
    }

    std::array<int, 2> first_{};
    std::array<int, 2> second_{};
    std::string log;
};

TEST_F(SeldomDescriptorsTest, EachReportRunsItsOwnWatcherOnceAndAForgottenOneIsNotHeard) {
    SeldomDescriptors seldom;
    ASSERT_TRUE(seldom.Watch(first_[0], Reader(first_[0], 'a')));
    ASSERT_TRUE(seldom.Watch(second_[0], Reader(second_[0], 'b')));
    ASSERT_EQ(::write(second_[1], "1", 1), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.empty(); }, 3000));
    QTest::qWait(20);
    EXPECT_EQ(log, "b");

    seldom.Forget(second_[0]);
    ASSERT_EQ(::write(second_[1], "1", 1), 1);
    ASSERT_EQ(::write(first_[1], "1", 1), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() > 1; }, 3000));
    QTest::qWait(20);
    EXPECT_EQ(log, "ba");
}

TEST_F(SeldomDescriptorsTest, ADescriptorEpollCannotWatchIsRefused) {
    // A regular file is always readable, and epoll refuses it.
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    SeldomDescriptors seldom;
    EXPECT_FALSE(seldom.Watch(fileno(file), [] {}));
    std::fclose(file);
    // The others are still heard.
    ASSERT_TRUE(seldom.Watch(first_[0], Reader(first_[0], 'a')));
    ASSERT_EQ(::write(first_[1], "1", 1), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.empty(); }, 3000));
}

}  // namespace
}  // namespace kelvaro::ui
