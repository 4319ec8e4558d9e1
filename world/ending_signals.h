// The signals that ask a program to end (SIGINT, SIGTERM, SIGHUP), taken on
// a thread of their own rather than in a handler, so that what is done
// about them may be anything; and the ending by one of them, so that
// whoever started the program sees why it ended.
#pragma once

#include <functional>

namespace qv {

// Blocks the signals in the calling thread, which must be the only one yet:
// every thread made later leaves them to a thread of their own, which calls
// take with each as it comes. A signal the program was started ignoring
// (nohup) stays ignored.
void TakeEndingSignals(std::function<void(int signal)> take);

// Ends the process by signal, as its default action does.
[[noreturn]] void DieBy(int signal);

}  // namespace qv
