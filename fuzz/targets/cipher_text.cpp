// The cipher's text (tables and records are stored in it): any bytes either decipher or are
// refused, and what deciphers enciphers again into a text that deciphers to the same.
#include "FuzzSupport.h"
#include "engine/crypto/StringCipher.h"

using namespace wobu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  const std::optional<std::string> plain = StringCipher::Decrypt(text);
  // The bytes as plain text, too.
  if (StringCipher::Decrypt(StringCipher::Encrypt(text)) != text) fuzz::Broken("a text does not survive the cipher");
  if (plain && StringCipher::Decrypt(StringCipher::Encrypt(*plain)) != *plain) fuzz::Broken("a deciphered text does not survive the cipher");
  return 0;
}
