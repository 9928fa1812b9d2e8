/*
 * Builds the login operation for one account. Registration works out the Base64 form of the
 * password once and captures it, the user name and the shared token store in a handler. At each
 * login the handler compares both arguments and then either throws the refusal or issues a token
 * from the store.
 */
#include "bridge/lib/AccountLogin.h"

#include <openssl/crypto.h>

#include "model/protocol/BridgeProtocol.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/ValueConvert.h"
#include "toolkit/TextHelpers.h"

namespace QuarnTest {

namespace {

// CRYPTO_memcmp takes one length for both buffers, so the sizes must match first; without that
// check a shorter `b` would be read past its end.
bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

void AccountLogin::Register(Platform::BridgeOperationRegistry& operations, const std::string& user,
                            const std::string& password, std::shared_ptr<LoginTokens> tokens) {
  const std::string expectedPassword = QuarnLib::Toolkit::TextHelpers::ToBase64Text(password);
  operations.Register(std::string(QuarnLib::BridgeProtocol::BridgeSessionType),
                      std::string(QuarnLib::BridgeProtocol::LoginMethod), 2,
                      [user, expectedPassword, tokens](const std::vector<Platform::Value>& a) {
                        // Both are compared, so the time does not tell which one was wrong.
                        const bool knownUser = SameText(Platform::ToText(a[0]), user);
                        const bool knownPassword = SameText(Platform::ToText(a[1]), expectedPassword);
                        if (!(knownUser && knownPassword)) throw Platform::InvalidOperation(RefusedText);
                        return Platform::Value(tokens->Issue());
                      });
}

}  // namespace QuarnTest
