#pragma once

#include <filesystem>

namespace Platform {

/// Keeps a data folder to one running game. The system lets go of it when the process ends, however it does.
class FolderLock {
public:
    /// Creates the folder if need be. Throws, in words for the player, when it is taken or cannot be written to.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _file;
};

} // namespace Platform
