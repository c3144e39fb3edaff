/*
 * Records each message box, runs the test's hook while the box counts as open, and then picks the
 * answer.
 */
#include "fakes/FakeWindows.h"

namespace kelvaro::testing {

MessageAnswer FakeWindows::ShowMessage(WindowId owner, const std::string& text,
                                       const std::string& caption, MessageButtons buttons) {
    messages.push_back({owner, text, caption, buttons});
    if (onMessage) onMessage(messages.back());
    // An Ok box returns before the queue is read, so it uses up no scripted answer.
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (messageAnswers.empty()) return MessageAnswer::Ok;
    MessageAnswer answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

}  // namespace kelvaro::testing
