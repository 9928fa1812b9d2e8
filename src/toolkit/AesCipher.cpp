/*
 * Encrypts and decrypts byte strings with AES in CBC mode. The setters admit only key and vector
 * sizes that fit, and both directions run through Transform, which picks the OpenSSL cipher by key
 * length. Each call builds its own context, so a const object carries no progress from one call to
 * the next.
 */
#include "toolkit/AesCipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <utility>

#include "toolkit/ToolkitErrors.h"

namespace QuarnLib::Toolkit {
namespace {

constexpr std::size_t BlockBytes = AesCipher::BlockSizeBits / 8;

const EVP_CIPHER* CipherForKey(std::size_t keyBytes) {
  switch (keyBytes) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

}  // namespace

// The key stays empty, and its length of 0 matches no cipher, so Transform throws until SetKey has
// succeeded.
AesCipher::AesCipher() : iv_(BlockBytes, 0) {}

AesCipher::AesCipher(Bytes key, Bytes iv) {
  SetKey(std::move(key));
  SetIv(std::move(iv));
}

// The size is checked before the move, so a rejected key leaves the previous one in place.
void AesCipher::SetKey(Bytes key) {
  if (CipherForKey(key.size()) == nullptr)
    throw CryptographicError("The AES key must be 16, 24 or 32 bytes long.");
  key_ = std::move(key);
}

void AesCipher::SetIv(Bytes iv) {
  if (iv.size() != BlockBytes) throw CryptographicError("The AES initialisation vector must be 16 bytes long.");
  iv_ = std::move(iv);
}

Bytes AesCipher::Encrypt(ByteSpan plain) const { return Transform(plain, true); }

Bytes AesCipher::Decrypt(ByteSpan cipher) const { return Transform(cipher, false); }

Bytes AesCipher::Transform(ByteSpan input, bool encrypt) const {
  const EVP_CIPHER* cipher = CipherForKey(key_.size());
  if (cipher == nullptr) throw CryptographicError("The AES cipher has no key.");
  // OpenSSL counts in int. Leaving one block of room keeps the padded output length within int as
  // well.
  if (input.size() > static_cast<std::size_t>(INT_MAX) - BlockBytes)
    throw CryptographicError("The text is too long for the cipher.");
  std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
  // OpenSSL gets bare pointers without lengths here and reads as many bytes as the cipher needs,
  // which is why the setters must enforce the sizes.
  if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key_.data(), iv_.data(), encrypt ? 1 : 0) != 1)
    throw CryptographicError("The AES cipher could not be set up.");

  // Padding adds 1 to 16 bytes: 20 bytes of text become 32, and 16 also become 32.
  Bytes output(input.size() + BlockBytes);
  int written = 0;
  int finalWritten = 0;
  // The final call must follow the update and write right behind its output. When decrypting, it
  // is the step that checks the padding.
  const bool ok =
      EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) == 1 &&
      EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) == 1;
  if (!ok) {
    throw CryptographicError(encrypt ? "The text could not be encrypted."
                                         : "The cipher text could not be decrypted: wrong key or damaged data.");
  }
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return output;
}

}  // namespace QuarnLib::Toolkit
