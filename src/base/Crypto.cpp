/*
 * Wraps OpenSSL so that bytes go in and come out as strings, and failed encryption, hashing,
 * signing and random calls become CryptoError. Both directions of AES share one routine that
 * differs by a flag, and the two plain hashes share another. Nothing is kept between calls. Base64
 * text that cannot be decoded gives an empty optional instead of an exception.
 */
#include "base/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

#include "base/Text.h"

namespace vantor {
namespace {

constexpr std::size_t kAesKeyBytes = 32;
constexpr std::size_t kAesBlockBytes = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Aes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    // OpenSSL gets bare pointers for these two and reads 32 and 16 bytes whatever the strings
    // hold, so the sizes must be checked first.
    if (key.size() != kAesKeyBytes || iv.size() != kAesBlockBytes) {
        throw CryptoError("AES-256 needs a key of 32 bytes and an IV of 16.");
    }
    // Frees the context on the throwing path too. A failed allocation leaves it null, which is
    // tested before the first use.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input encrypt to 32.
    std::string output(input.size() + kAesBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        throw CryptoError(encrypt ? "Encryption failed." : "The data is damaged or was encrypted with another key.");
    }
    // The final step writes behind the blocks of the update, and the unused room is cut off: 20
    // bytes encrypt to a body of 16 and a tail of 16.
    output.resize(body + tail);
    return output;
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr)) {
        throw CryptoError("Hashing failed.");
    }
    return digest;
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes(plain, key, iv, true);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(cipher, key, iv, false);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string mac(EVP_MD_get_size(EVP_sha256()), '\0');
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), In(bytes), bytes.size(), Out(mac), nullptr)) {
        throw CryptoError("Signing failed.");
    }
    return mac;
}

bool EqualsInConstantTime(std::string_view a, std::string_view b) {
    // The sizes must match first, because the comparison reads a.size() bytes from both. Only the
    // content is compared in constant time, not the length.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw CryptoError("No secure random source.");
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text.append({kDigits[byte >> 4], kDigits[byte & 0xF]});
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Each 3 bytes, or what is left of them, become 4 characters, and OpenSSL adds a closing zero:
    // 4 bytes need 8 + 1. The resize drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return IsBlank({&c, 1}); });
    const std::size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    // Only whole groups of four pass, with '=' in the last one or two places alone: "TQ==" is
    // accepted, "T=Q=" is not.
    if (compact.size() % 4 != 0 || compact.find('=') < compact.size() - padding) return std::nullopt;

    std::string bytes(compact.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(Out(bytes), In(compact), static_cast<int>(compact.size()));
    // The decoder counts padding as zero bytes, so "TQ==" gives a length of 3, and the resize then
    // removes 2.
    if (length != static_cast<int>(bytes.size())) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace vantor
