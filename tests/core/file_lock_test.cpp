// The lock that keeps a second instance of the program from opening exactly on top of the first:
// the window tests show one holder at a time; here, that a holder killed leaves no lock behind.
#include "list_file_test.h"
#include "platform/file.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>

namespace gradung {
namespace {

using FileLockTest = ListFileTest;

#ifndef _WIN32
// The death test's statement runs in a forked child, which shares this test's folder; on Windows it
// would run in a process of its own, with a folder of its own.
TEST_F(FileLockTest, AKilledHolderLeavesNoLock) {
    const auto file = dir_ / "gradung-0.lock";
    EXPECT_EXIT(
        {
            const TFileLock lock(file);
            if (lock.Held()) {
                std::raise(SIGKILL);
            }
            std::_Exit(1);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(TFileLock(file).Held());
}
#endif

} // namespace
} // namespace gradung
