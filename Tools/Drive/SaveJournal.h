#pragma once

#include "Engine/Core/Object.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace Drive {

/// A file of "KEY REVISION" lines, one for each record that the store has taken, written before the game goes on. What
/// it lists was on disk, so whatever becomes of the process, the next start must find it there.
class SaveJournal final : public Engine::Object {
public:
    /// Appends to the file.
    explicit SaveJournal(const std::filesystem::path& file);

    /// Follows the saves of the run that has just been installed.
    void Follow();

    /// Throws unless the store of the running game holds every record of the file at its revision or a later one.
    static void Check(const std::filesystem::path& file);

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, Closer> _file;
};

} // namespace Drive
