// The "ENC:" text form of the player's files: the prefix, then Base64 of AES-256-CBC.
//
// The key and the IV are the build settings VANTOR_PROFILE_KEY and VANTOR_PROFILE_IV, the same on every device. That
// keeps a text editor away from the ratings; it does not keep secrets from whoever has the program.
#pragma once

#include <string>
#include <string_view>

namespace vantor::SimpleEncryption {

inline constexpr std::string_view Prefix = "ENC:";

// Throws std::invalid_argument for an empty text.
std::string Encrypt(std::string_view plainText);

// Throws std::invalid_argument for an empty text, std::logic_error for one without the prefix, and CryptoError for one
// that is damaged or was written with another key.
std::string Decrypt(std::string_view encryptedText);

}  // namespace vantor::SimpleEncryption
