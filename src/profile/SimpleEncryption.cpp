/*
 * Decrypt undoes the steps of Encrypt in reverse order, with the same key and IV.
 */
#include "profile/SimpleEncryption.h"

#include <stdexcept>

#include "base/Crypto.h"

namespace vantor::SimpleEncryption {

std::string Encrypt(std::string_view plainText) {
    if (plainText.empty()) throw std::invalid_argument("plainText is empty");
    return std::string(Prefix) + ToBase64(AesEncrypt(plainText, VANTOR_PROFILE_KEY, VANTOR_PROFILE_IV));
}

std::string Decrypt(std::string_view encryptedText) {
    if (encryptedText.empty()) throw std::invalid_argument("encryptedText is empty");
    // Tested before any decoding, so that a text which was not written by Encrypt, such as plain
    // JSON, gets another exception type than a damaged one.
    if (!encryptedText.starts_with(Prefix)) throw std::logic_error("❗ Encrypted string does not have valid prefix");

    const auto cipher = FromBase64(encryptedText.substr(Prefix.size()));
    if (!cipher) throw CryptoError("The text is not valid Base64");
    return AesDecrypt(*cipher, VANTOR_PROFILE_KEY, VANTOR_PROFILE_IV);
}

}  // namespace vantor::SimpleEncryption
