#pragma once
// A check run in a child process that has dropped to uid and gid 65534, so
// that a test run as root meets a read-only file or folder as a user does.
#include <functional>
#include <string>

namespace orvex::test {

// Runs check in a child process that has dropped to uid and gid 65534 (when
// run as root) and returns what it reports: empty when every check held, a
// text starting with "SKIP:" when the drop or a precondition failed.
std::string RunUnprivileged(const std::function<std::string()>& check);

} // namespace orvex::test

// In a GoogleTest: skips on a "SKIP:" report, fails on any other text.
#define EXPECT_CHILD_PASSES(message)                                                               \
    do {                                                                                           \
        const std::string m_ = (message);                                                          \
        if (m_.rfind("SKIP:", 0) == 0) {                                                           \
            GTEST_SKIP() << m_;                                                                    \
        }                                                                                          \
        EXPECT_EQ(m_, "");                                                                         \
    } while (false)
