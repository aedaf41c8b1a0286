// Encryption, hashes and encodings, on OpenSSL. Bytes travel in std::string.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantor {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// AES-256-CBC with PKCS7 padding. Throws CryptoError unless the key has 32 bytes and the IV 16, and on bad padding.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
bool EqualsInConstantTime(std::string_view a, std::string_view b);
std::string SecureRandomBytes(std::size_t count);

std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
// White space is skipped; anything else that is not Base64 gives nothing.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace vantor
