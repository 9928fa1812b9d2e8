// Small application-wide services: which build is running (the app kind) and
// which database kinds it serves, the text cipher of the bridge, guarded and
// delayed actions, and booleans as texts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Background.h"
#include "platform/Value.h"

namespace QuarnLib {

class AppUtil {
 public:
  // The app-kind flags: true when the build's AppKindText is the flag's own
  // text (ordinal comparison), read anew on every call.
  static bool IsMySqlKind();
  static bool IsSqlServerKind();  // either of two texts
  static bool IsOracleKind();
  static bool IsPostgreSqlKind();
  static bool IsDb2Kind();
  static bool IsAccessKind();
  static bool IsMongoDbKind();
  static bool IsExtraKindA();
  static bool IsExtraKindB();
  // Two editions that select no database kind.
  static bool IsLiteEdition();
  static bool IsDemoEdition();
  // MySQL, Oracle, PostgreSQL or MongoDB.
  static bool IsAnyOfFourKinds();

  // The texts the flags compare with.
  static constexpr std::string_view SqlServerAlternateKindText = "Quarn MSSQL";
  static constexpr std::string_view LiteEditionText = "Quarn Lite";
  static constexpr std::string_view DemoEditionText = "Quarn Demo";

  // For the root node name: the caption of the build's kind (flags in the
  // order MySQL, SQL Server, Oracle, PostgreSQL, DB2, Access, the two
  // further kinds); for a kind's connection node name: that kind's caption.
  // Nothing otherwise.
  static std::optional<std::string> GetAppKindValue(std::string_view nodeName);

  // AES-128-CBC, PKCS7, key and initialisation vector the same 16 bytes
  // made from the key text; Base64. An empty key means the build's default.
  // This is the password form of the bridge's connect commands.
  static std::string EncryptText(std::string_view text, std::string_view key);

  // Runs the action; a failure is shown with ShowException and goes no
  // further. An empty action does nothing.
  static void SafeInvoke(const std::function<void()>& action);
  // Runs the action now on the main thread; from any other thread it is
  // posted to the main queue.
  static void RunOnMainThread(std::function<void()> action);
  // Runs the action on the main loop after `milliseconds`; the task
  // completes after it ran, or fails with its exception, which is also
  // written to the log (nothing is shown).
  static Platform::Task<void> RunAfterDelay(int64_t milliseconds, std::function<void()> action);

  // The yes text for a boolean true; the no text for false, null and every
  // other value.
  static std::string ToYesNoText(const Platform::Value& value);
  // True for the bridge's true text or the yes text, ignoring case; false
  // for anything else and for no text.
  static bool ToBool(const std::optional<std::string>& text);

  // The navigation switches of the build: compact navigation opens a
  // kind's main node straight from its connections; the extra kinds adds
  // the two further kinds to the kind chooser. Tests may set them.
  static bool CompactNavigation();
  static void SetCompactNavigation(bool compact);
  static bool OffersExtraKinds();
  static void SetOffersExtraKinds(bool offered);
};

}  // namespace QuarnLib
