/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "Tools/Drive/TemporaryFolder.h"

#include <cstdlib>

namespace Drive {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "corvane-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the pattern is the folder's real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot make " + pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A failed removal is dropped, since an exception leaving a destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Drive
