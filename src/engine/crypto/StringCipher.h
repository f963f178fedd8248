#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace wobu {

// Enciphers text for saves and data tables: AES-256-GCM with a fresh random 96-bit nonce per
// message, written as Base64 of nonce | ciphertext | 128-bit tag. The tag makes a damaged,
// truncated or edited text fail to decipher instead of reading as garbage.
//
// The key is SHA-256 of the build setting WOBU_CIPHER_KEY; the overloads with a passphrase
// exist for tools and tests that work with another key.
class StringCipher {
 public:
  static constexpr std::size_t NonceSize = 12;
  static constexpr std::size_t TagSize = 16;

  // Throws std::runtime_error only when the system cannot supply random bytes or the
  // cipher cannot run at all; never for any input text.
  static std::string Encrypt(const std::string& plain);
  // Empty when the text is not Base64, too short, or fails authentication.
  static std::optional<std::string> Decrypt(const std::string& cipherText);

  static std::string Encrypt(std::string_view plain, std::string_view passphrase);
  static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passphrase);
};

}  // namespace wobu
