// Two entries, each opening the query screen of the owner's level with two
// preset texts.
#pragma once

#include <string>

#include "shell/menus/MenuProvider.h"

namespace QuarnLib {

class NodeLinkMenu : public MenuProvider<NodeLinkMenu> {
 public:
  using MenuProvider::MenuProvider;
  static constexpr const char* ProviderIconName = "Query";
  static constexpr const char* LinkText1A = "SELECT 1";
  static constexpr const char* LinkText1B = "";
  static constexpr const char* LinkText2A = "";
  static constexpr const char* LinkText2B = "";

  // The query screen for the owner's level with the two texts, pushed.
  void OpenLinkedNode(const std::string& first, const std::string& second);

 protected:
  void AddEntries() override;
};

}  // namespace QuarnLib
