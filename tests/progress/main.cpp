// SPDX-License-Identifier: GPL-3.0-or-later
// The runner of the progress suite, which is its own child process as well: started with
// "--record FOLDER MARKER [LIMIT]" it is a writer that the tests kill or run side by side; with
// "--as-nobody" first, it runs its tests as the user nobody where it is started as root.
#include "progress_test.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#ifndef _WIN32
#include <grp.h>
#include <unistd.h>
#endif

namespace gradung {

int RecordInChild(const std::filesystem::path& folder, const std::filesystem::path& marker,
                  int limit) {
    TProgressStore store(folder);
    store.BeginTest(TStoredSettings{});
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
#ifndef _WIN32
    if (argc >= 2 && std::strcmp(argv[1], "--as-nobody") == 0) {
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)) {
            std::perror("--as-nobody");
            return 3;
        }
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
#endif
    if (argc >= 4 && std::strcmp(argv[1], "--record") == 0) {
        return gradung::RecordInChild(argv[2], argv[3], argc >= 5 ? std::stoi(argv[4]) : 0);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
