/*
 * Hashes a byte span in one OpenSSL call and spells out the digest; the packer lists the result
 * with each bundle.
 */
#include "tools/packer/Md5.h"

#include <openssl/evp.h>

#include "tools/packer/PackError.h"

namespace packer {

std::string Md5::Hex(std::span<const uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Sets length to 16 for MD5.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw PackError("MD5 digest failed");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: 0x3F gives "3", then "f".
        out.push_back(Digits[digest[i] >> 4]);
        out.push_back(Digits[digest[i] & 15]);
    }
    return out;
}

}  // namespace packer
