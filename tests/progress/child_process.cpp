// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"

#include "platform/system.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#endif

namespace gradung {

#ifdef _WIN32

namespace {

// One argument as the C run time splits a command line: quoted, its quotes and the backslashes
// before them escaped.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are multiplied only where a quote follows them: \" becomes \\\" (1 * 2 + 1 =
        // 3 backslashes), while the one in C:\a stays single.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

} // namespace

TChildProcess::TChildProcess(const std::vector<std::string>& arguments) {
    std::wstring commandLine = Quoted(ExecutablePath().wstring());
    for (const std::string& argument : arguments) {
        commandLine += L" " + Quoted(std::filesystem::path(argument).wstring());
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // With no application name given, the program is the first word of the command line, so the
    // quotes keep a path with spaces whole. CreateProcessW may write into the buffer, which is why
    // it gets the non-const data().
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &info)) {
        CloseHandle(info.hThread);
        process_ = info.hProcess;
    }
}

TChildProcess::~TChildProcess() {
    if (process_ != nullptr) {
        Kill();
        Wait();
        CloseHandle(process_);
    }
}

bool TChildProcess::Started() const {
    return process_ != nullptr;
}

int TChildProcess::Wait() {
    DWORD code = 0;
    if (process_ == nullptr || WaitForSingleObject(process_, INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process_, &code)) {
        return -1;
    }
    // 9 is the code Kill passes to TerminateProcess. It becomes -1 here, as a child ended by a
    // signal does in the POSIX branch.
    return code == 9 ? -1 : static_cast<int>(code);
}

void TChildProcess::Kill() {
    if (process_ != nullptr) {
        TerminateProcess(process_, 9);
    }
}

#else

TChildProcess::TChildProcess(const std::vector<std::string>& arguments) {
    const std::string program = ExecutablePath().string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        // After a failed posix_spawn the pid is unspecified, so it is reset for Started, Wait and
        // Kill to test.
        pid_ = -1;
    }
}

TChildProcess::~TChildProcess() {
    if (pid_ > 0) {
        Kill();
        Wait();
    }
}

bool TChildProcess::Started() const {
    return pid_ > 0;
}

int TChildProcess::Wait() {
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) {
        return -1;
    }
    // Once reaped, the pid may be given to another process. Forgetting it keeps a later Kill or
    // the destructor from signalling that one; a second Wait returns -1.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void TChildProcess::Kill() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
    }
}

#endif

} // namespace gradung
