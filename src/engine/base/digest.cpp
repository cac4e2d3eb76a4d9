/*
 * Hashes the bytes in one OpenSSL call and spells out the digest.
 */
#include "engine/base/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>

namespace vorrel {

std::string Md5Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string text;
    for (unsigned int i = 0; i < length; ++i)
        text += fmt::format("{:02x}", digest[i]);
    return text;
}

} // namespace vorrel
