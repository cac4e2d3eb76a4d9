#include "game/framework/crc32.h"

#include <array>
#include <vector>

namespace vorrel::com::pelidor::tolvane {
namespace {

constexpr std::uint32_t polynomial = 0xEDB88320u;

constexpr std::array<std::uint32_t, 256> MakeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t value = n;
        for (int bit = 0; bit < 8; ++bit)
            value = value & 1 ? polynomial ^ (value >> 1) : value >> 1;
        table[n] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> table = MakeTable();

} // namespace

std::uint32_t CRC32::ComputeCrc32(std::uint32_t W, std::uint8_t B)
{
    return table[(W ^ B) & 0xFF] ^ (W >> 8);
}

std::int32_t CRC32::GetCrc32(std::span<const std::uint8_t> data)
{
    CRC32 crc;
    crc.SlurpBlock(data, 0, data.size());
    return crc.Crc32Result();
}

void CRC32::SlurpBlock(std::span<const std::uint8_t> block, std::size_t offset, std::size_t count)
{
    for (std::size_t i = offset; i < offset + count && i < block.size(); ++i)
        runningCrc = ComputeCrc32(runningCrc, block[i]);
    totalBytesRead += std::int64_t(count);
}

std::int32_t CRC32::GetCrc32(std::istream& input)
{
    return GetCrc32AndCopy(input, nullptr);
}

std::int32_t CRC32::GetCrc32AndCopy(std::istream& input, std::ostream* output)
{
    std::vector<char> block(blockSize);
    while (input.read(block.data(), std::streamsize(block.size())) || input.gcount() > 0) {
        const auto count = std::size_t(input.gcount());
        SlurpBlock({reinterpret_cast<const std::uint8_t*>(block.data()), count}, 0, count);
        if (output)
            output->write(block.data(), std::streamsize(count));
    }
    return Crc32Result();
}

} // namespace vorrel::com::pelidor::tolvane
