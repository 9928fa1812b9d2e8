#pragma once
// AES in CBC mode with PKCS7 padding, through OpenSSL EVP. The key length
// selects AES-128, AES-192 or AES-256; the block and the initialisation
// vector are 16 bytes. Every cipher of the toolkit goes through this class.

#include "toolkit/Bytes.h"

namespace QuarnLib::Toolkit {

class AesCipher {
 public:
  static constexpr int BlockSizeBits = 128;
  // The smallest legal key size; the legal sizes are 128, 192 and 256 bits.
  static constexpr int MinKeySizeBits = 128;

  // No key yet; the initialisation vector is 16 zero bytes.
  AesCipher();
  AesCipher(Bytes key, Bytes iv);

  const Bytes& Key() const noexcept { return key_; }
  // CryptographicError unless the key is 16, 24 or 32 bytes long.
  void SetKey(Bytes key);
  const Bytes& Iv() const noexcept { return iv_; }
  // CryptographicError unless the vector is 16 bytes long.
  void SetIv(Bytes iv);

  Bytes Encrypt(ByteSpan plain) const;
  // CryptographicError when the cipher text is not whole blocks or its
  // padding does not check out.
  Bytes Decrypt(ByteSpan cipher) const;

 private:
  Bytes Transform(ByteSpan input, bool encrypt) const;

  Bytes key_;
  Bytes iv_;
};

}  // namespace QuarnLib::Toolkit
