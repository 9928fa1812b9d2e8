// The checks the validators share: required texts, the uniqueness rule and
// the conversion of a typed secret into its stored value form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/validation/TextCompare.h"

namespace QuarnLib::ValidationRules {

using Messages = std::vector<std::string>;

// Adds a message text; a text no table holds is added as the empty text.
inline void Add(Messages& messages, const std::optional<std::string>& text) { messages.push_back(text.value_or("")); }

// A TCP port: 1 to 65535.
constexpr bool IsPort(int32_t port) { return port >= 1 && port <= 65535; }

// 0 (the number row left empty) -> the port is required; otherwise it must be a TCP port.
void CheckPort(Messages& messages, int32_t port);

// The longest host text a connection form saves: the longest path the
// system takes (an Access connection's host is its database file), far
// above any server name.
constexpr std::size_t MaxHostBytes = 4096;

// Why a host text of any connection form, the bridge's included, cannot be
// saved: a control character (C0 or DEL) or more than MaxHostBytes; nothing
// when it can. The reason starts in lower case ("it may not ...").
std::optional<std::string> HostTextProblem(std::string_view host);

// The first stored row with the Id, or null.
template <class R>
std::shared_ptr<R> FindById(const std::vector<std::shared_ptr<R>>& stored, int32_t id) {
  for (const auto& row : stored)
    if (row->Id == id) return row;
  return nullptr;
}

// Empty key -> `requiredText`. Otherwise the first stored row whose key
// equals it ignoring case makes it taken, unless an edit finds its own row.
template <class R, class KeyOf>
void CheckKey(Messages& messages, const std::optional<std::string>& key, int32_t id, bool isEdit,
              const std::vector<std::shared_ptr<R>>& stored, KeyOf keyOf, const std::optional<std::string>& requiredText,
              const std::optional<std::string>& existsText) {
  if (IsEmptyText(key)) return Add(messages, requiredText);
  for (const auto& row : stored) {
    if (!EqualsIgnoringCase(keyOf(*row), key)) continue;
    if (!isEdit || row->Id != id) Add(messages, existsText);
    return;
  }
}

// Base64 of the text's UTF-8 bytes (ToBase64Text): the stored value form of a password.
std::string ToStoredValueForm(const std::string& typed);

// Brings a secret into its stored value form when it is given and new:
// a new entity, an edit whose stored row is gone, or a value that differs
// from the stored one. An unchanged stored value is never encoded twice.
void ConvertSecret(std::optional<std::string>& secret, bool isEdit, const std::optional<std::string>* storedValue);

}  // namespace QuarnLib::ValidationRules
