// SPDX-License-Identifier: GPL-3.0-or-later
// A child process of the test runner, started from its own executable with arguments, that a test
// waits for or kills as hard as the system can (SIGKILL; on Windows TerminateProcess): no handler
// and no destructor of the child runs.
#pragma once

#include <string>
#include <vector>

namespace gradung {

class TChildProcess {
public:
    explicit TChildProcess(const std::vector<std::string>& arguments);
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    bool Started() const;
    // The exit code; -1 where it was killed or could not be waited for.
    int Wait();
    void Kill();

private:
#ifdef _WIN32
    void* process_ = nullptr;
#else
    int pid_ = -1;
#endif
};

} // namespace gradung
