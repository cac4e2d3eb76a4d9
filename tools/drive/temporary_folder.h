#pragma once

#include "engine/base/fatal_error.h"

#include <cstdlib>
#include <filesystem>

namespace vorrel {

/// A fresh folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "vorrel-XXXXXX";
        if (!mkdtemp(name.data()))
            throw FatalError("cannot make a temporary folder");
        path = name;
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace vorrel
