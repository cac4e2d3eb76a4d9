/*
 * Reads and writes whole files through POSIX descriptors. ReplaceFile writes and syncs a draft,
 * renames it over the target and then syncs the folder; that order is what keeps either the old or
 * the new contents through a crash. The writability check uses the same write-and-sync helper on a
 * probe file, so it also meets errors that show only when data is written.
 */
#include "engine/storage/files.h"

#include "engine/base/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vorrel {
namespace {

// Owns a descriptor and closes it at the end of its scope. It is negative when the open failed,
// which callers must check.
class OpenFile {
public:
    // The descriptor is not passed on to programs started with exec. The mode matters only when
    // the file is created.
    OpenFile(const std::filesystem::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (descriptor >= 0)
            close(descriptor);
    }

    const int descriptor;
};

bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes)
{
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.descriptor < 0)
        return false;
    // One write may take only part of the bytes, so the rest is offered again: after 4096 of
    // 10000, 5904 remain. A call interrupted by a signal is repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return fsync(file.descriptor) == 0;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    const OpenFile file(path, O_RDONLY);
    std::string bytes;
    char block[1 << 16];
    // A failed open skips the loop and gives nothing, whereas an empty file reaches its end at
    // once and gives an empty string.
    while (file.descriptor >= 0) {
        const ssize_t count = read(file.descriptor, block, sizeof block);
        if (count == 0)
            return bytes;
        if (count > 0)
            bytes.append(block, count);
        else if (errno != EINTR)
            break;
    }
    return std::nullopt;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::error_code ignored; // A folder that cannot be made shows as a failed write.
    std::filesystem::create_directories(path.parent_path(), ignored);

    // Beside the target, because a rename is atomic only within one file system.
    const std::filesystem::path draft = path.string() + ".new";
    if (!WriteAndSync(draft, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
        LogError("cannot write {}: {}", path.string(), std::strerror(errno));
        unlink(draft.c_str());
        return false;
    }
    // The rename is an entry in the folder, which needs its own sync to survive a power cut. The
    // new contents are already in place, so the result does not change the answer.
    fsync(OpenFile(path.parent_path(), O_RDONLY | O_DIRECTORY).descriptor);
    return true;
}

std::optional<std::string> WhyFolderIsNotWritable(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return error.message();
    if (!std::filesystem::is_directory(folder, error))
        return std::strerror(ENOTDIR);
    // The process id keeps two games that start at once from removing each other's probe.
    const std::filesystem::path probe = folder / fmt::format(".write-check-{}", getpid());
    const bool isWritten = WriteAndSync(probe, "ok");
    // Taken before the unlink, which may set errno itself.
    const int reason = errno;
    unlink(probe.c_str());
    if (!isWritten)
        return std::strerror(reason);
    return std::nullopt;
}

} // namespace vorrel
