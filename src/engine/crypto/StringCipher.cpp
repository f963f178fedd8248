/*
 * Encrypts text with AES-256-GCM and returns nonce, cipher text and tag, in that order, as one
 * Base64 string. The key is the SHA-256 of a passphrase, either WOBU_CIPHER_KEY or one the caller
 * gives. Both directions must agree on that derivation and layout, so changing either makes stored
 * texts unreadable. Encryption throws on failure, while decryption returns nothing, without
 * telling a damaged text from a wrong key.
 */
#include "engine/crypto/StringCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <climits>
#include <memory>
#include <stdexcept>

#include "engine/crypto/Base64.h"

namespace wobu {
namespace {

using Key = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

// SHA-256 yields 32 bytes for a passphrase of any length, exactly the key size AES-256 takes.
Key DeriveKey(std::string_view passphrase) {
  Key key{};
  SHA256(reinterpret_cast<const unsigned char*>(passphrase.data()), passphrase.size(), key.data());
  return key;
}

// Derived on the first call and then kept for the life of the process.
const Key& BuildKey() {
  static const Key key = DeriveKey(WOBU_CIPHER_KEY);
  return key;
}

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

std::string EncryptWith(const Key& key, std::string_view plain) {
  // OpenSSL takes lengths as int, so a longer text is refused before the cast below.
  if (plain.size() > static_cast<std::size_t>(INT_MAX) - 64) throw std::runtime_error("StringCipher: text too large");
  std::string out(StringCipher::NonceSize + plain.size() + StringCipher::TagSize, '\0');
  // These pointers lead into `out`, which must not be resized until encryption is done.
  unsigned char* nonce = Bytes(out);
  unsigned char* body = nonce + StringCipher::NonceSize;
  unsigned char* tag = body + plain.size();
  // GCM must not use a nonce twice with the same key, so each call draws a new one; the same text
  // therefore encrypts differently each time.
  if (RAND_bytes(nonce, static_cast<int>(StringCipher::NonceSize)) != 1) {
    throw std::runtime_error("StringCipher: no random bytes for the nonce");
  }
  Ctx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  int tail = 0;
  // GCM output is as long as its input, so the body fits exactly and Final adds no bytes. The tag
  // exists only after Final, which is why it is fetched last.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
      EVP_EncryptUpdate(ctx.get(), body, &len, Bytes(plain), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), body + len, &tail) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(StringCipher::TagSize), tag) != 1) {
    throw std::runtime_error("StringCipher: encryption failed");
  }
  return Base64::Encode(out);
}

std::optional<std::string> DecryptWith(const Key& key, std::string_view text) {
  std::optional<std::string> raw = Base64::Decode(text);
  // Also keeps the subtraction below from wrapping around. A text of just nonce and tag is valid
  // and stands for an empty string.
  if (!raw || raw->size() < StringCipher::NonceSize + StringCipher::TagSize) return std::nullopt;
  if (raw->size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  const std::size_t bodySize = raw->size() - StringCipher::NonceSize - StringCipher::TagSize;
  unsigned char* nonce = Bytes(*raw);
  unsigned char* body = nonce + StringCipher::NonceSize;
  unsigned char* tag = body + bodySize;
  std::string plain(bodySize, '\0');
  Ctx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  int tail = 0;
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
      EVP_DecryptUpdate(ctx.get(), Bytes(plain), &len, body, static_cast<int>(bodySize)) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(StringCipher::TagSize), tag) != 1) {
    return std::nullopt;
  }
  // Final checks the tag; until it passes nothing of the plain text may be trusted.
  if (EVP_DecryptFinal_ex(ctx.get(), Bytes(plain) + len, &tail) != 1) return std::nullopt;
  return plain;
}

}  // namespace

std::string StringCipher::Encrypt(const std::string& plain) { return EncryptWith(BuildKey(), plain); }

std::optional<std::string> StringCipher::Decrypt(const std::string& cipherText) {
  return DecryptWith(BuildKey(), cipherText);
}

// Hashes the passphrase on every call; with WOBU_CIPHER_KEY as passphrase the result can be read
// by the one-argument Decrypt too.
std::string StringCipher::Encrypt(std::string_view plain, std::string_view passphrase) {
  return EncryptWith(DeriveKey(passphrase), plain);
}

std::optional<std::string> StringCipher::Decrypt(std::string_view cipherText, std::string_view passphrase) {
  return DecryptWith(DeriveKey(passphrase), cipherText);
}

}  // namespace wobu
