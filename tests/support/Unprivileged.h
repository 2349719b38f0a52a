#pragma once
// Root may write anything, so a test of a file that may not be written runs
// its check as the unprivileged user 65534: in a forked child here, or in a
// helper process that drops its own rights.
#include <functional>
#include <string>

namespace orvex::test {

// Drops this process to uid and gid 65534 with no supplementary groups.
// Returns false when that did not happen.
bool DropToNobody();

// Runs check in a forked child that has dropped to 65534 (when run as root)
// and returns what it reports: empty when every check held, a text starting
// with "SKIP:" when the drop or a precondition failed.
std::string RunUnprivileged(const std::function<std::string()>& check);

// GoogleTest: skips on "SKIP:", else expects an empty report.
#define EXPECT_CHILD_PASSES(message)                                                               \
    do {                                                                                           \
        const std::string m_ = (message);                                                          \
        if (m_.rfind("SKIP:", 0) == 0) {                                                           \
            GTEST_SKIP() << m_;                                                                    \
        }                                                                                          \
        EXPECT_EQ(m_, "");                                                                         \
    } while (false)

} // namespace orvex::test
