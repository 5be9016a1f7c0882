/*
 * Takes an exclusive flock on a descriptor of the folder, polling without blocking until
 * kLongestTurnWait has passed; the lock lasts while fd_ stays open. If the folder cannot be opened
 * or locks are refused, held_ stays false and writing goes on without a turn.
 */
#include "core/FolderTurn.h"

#include "core/Limits.h"
#include "core/WriteFailure.h"

#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>

FolderTurn::FolderTurn(int folder)
{
    fd_.Reset(RetryAfterSignal([&] { return ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK); }));
    if (!fd_.IsOpen()) return;
    const auto deadline = std::chrono::steady_clock::now() + kLongestTurnWait;
    long pause = 20000; // nanoseconds, doubled up to two milliseconds
    while (RetryAfterSignal([&] { return ::flock(fd_.Get(), LOCK_EX | LOCK_NB); }) != 0) {
        if (errno != EWOULDBLOCK) return; // no locks here (ENOLCK): no turn
        if (std::chrono::steady_clock::now() > deadline)
            throw WriteFailure("another program has been writing in its folder for a minute and is still at it");
        const timespec wait{0, pause};
        ::nanosleep(&wait, nullptr);
        if (pause < 2000000) pause *= 2;
    }
    held_ = true;
}

int FolderTurn::FlushFolder() const { return fd_.IsOpen() ? FlushToDisk(fd_.Get()) : 0; }
