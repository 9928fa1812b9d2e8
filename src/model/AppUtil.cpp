/*
 * Passes both texts unchanged to the toolkit's key-text cipher.
 */
#include "model/AppUtil.h"

#include "toolkit/CryptoHelpers.h"

namespace QuarnLib {

std::string AppUtil::EncryptText(std::string_view text, std::string_view key) {
  return Toolkit::CryptoHelpers::EncryptWithKey(text, key);
}

}  // namespace QuarnLib
