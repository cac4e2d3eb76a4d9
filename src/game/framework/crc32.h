#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <span>

namespace vorrel::com::pelidor::tolvane {

/// The CRC-32 of zip and zlib: reflected polynomial 0xEDB88320, starting from all ones, complemented at the end.
class CRC32 {
public:
    /// The 32 bits of the checksum, read as a signed number.
    static std::int32_t GetCrc32(std::span<const std::uint8_t> data);

    /// Reads the stream to its end in blocks of 8192 bytes.
    std::int32_t GetCrc32(std::istream& input);
    std::int32_t GetCrc32AndCopy(std::istream& input, std::ostream* output);

    /// Adds bytes to the running value.
    void SlurpBlock(std::span<const std::uint8_t> block, std::size_t offset, std::size_t count);

    /// One step of the table: the running value W with the byte B added.
    static std::uint32_t ComputeCrc32(std::uint32_t W, std::uint8_t B);

    std::int64_t TotalBytesRead() const { return totalBytesRead; }
    std::int32_t Crc32Result() const { return std::int32_t(~runningCrc); }

private:
    static constexpr std::size_t blockSize = 8192;

    std::uint32_t runningCrc = 0xFFFFFFFFu;
    std::int64_t totalBytesRead = 0;
};

} // namespace vorrel::com::pelidor::tolvane
