/*
 * Holds an exclusive flock on a file named "lock" inside the folder for as long as the object
 * lives. The file itself stays behind; only the lock on it counts.
 */
#include "Platform/Store/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace Platform {

namespace {

std::runtime_error CannotUse(const std::filesystem::path& folder, std::string_view reason) {
    return std::runtime_error(fmt::format("Corvane cannot keep its saves in {}: {}.", folder.string(), reason));
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw CannotUse(folder, error.message());
    }
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, and with it
    // the lock.
    _file =
        access(folder.c_str(), W_OK) == 0 ? open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
    if (_file < 0) {
        throw CannotUse(folder, std::strerror(errno));
    }
    if (flock(_file, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int reason = errno;
        close(_file);
        throw CannotUse(folder, reason == EWOULDBLOCK ? "another copy of the game is already running there"
                                                      : std::strerror(reason));
    }
}

FolderLock::~FolderLock() {
    close(_file);
}

} // namespace Platform
