// SPDX-License-Identifier: GPL-3.0-or-later
// The runner of the progress suite, which is its own child process as well: started with
// "--record FOLDER MARKER [LIMIT]" it is a writer that the tests kill or run side by side.
#include "progress_test.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace gradung {

int RecordInChild(const std::filesystem::path& folder, const std::filesystem::path& marker,
                  int limit) {
    TProgressStore store(folder);
    store.BeginTest(TTestSettings{});
    for (int recorded = 0; limit == 0 || recorded < limit;) {
        if (!store.RecordAnswer(MakeAnswer("schnell", "RR", 0, recorded % 3 != 0))) {
            std::fprintf(stderr, "%s\n", store.TakeNotice().c_str());
            return 1;
        }
        ++recorded;
        std::ofstream(marker, std::ios::trunc) << recorded << std::flush;
    }
    return 0;
}

} // namespace gradung

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--record") == 0) {
        return gradung::RecordInChild(argv[2], argv[3], argc >= 5 ? std::stoi(argv[4]) : 0);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
