// Shared by the tests of writers on a file system that refuses to set a file's times (a shared
// mount whose files are not the user's own): while a TRefusedFileTimes lives, every futimens(2)
// of the test program fails with EPERM, Qt's QFileDevice::setFileTime among them. The function
// below takes the C library's place for Qt, as the program's own symbols come first; include
// this header in one source of a test program only.
#pragma once

#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace RefusedFileTimes {
inline std::atomic<bool> refused{false};
}

extern "C" __attribute__((visibility("default"))) int futimens(int descriptor, const struct timespec times[2]) noexcept
{
    if (RefusedFileTimes::refused) {
        errno = EPERM;
        return -1;
    }
    // What the C library does: utimensat(2) on the descriptor itself.
    return int(::syscall(SYS_utimensat, descriptor, nullptr, times, 0));
}

class TRefusedFileTimes
{
public:
    TRefusedFileTimes() { RefusedFileTimes::refused = true; }
    ~TRefusedFileTimes() { RefusedFileTimes::refused = false; }
    TRefusedFileTimes(TRefusedFileTimes const&) = delete;
    TRefusedFileTimes& operator=(TRefusedFileTimes const&) = delete;
};
