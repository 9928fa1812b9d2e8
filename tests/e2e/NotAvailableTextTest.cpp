// Whether a node can be opened as a screen yet: a node naming a list model
// that is not registered is not available (its kind's screens are not
// built); a registered model, or none at all, is.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "records/NodeDescriptor.h"
#include "platform/TypeRegistry.h"
#include "shell/screens/BaseScreenController.h"

using namespace QuarnLib;

namespace {

struct NotAvailableProbe : Platform::Object {};

TEST(NotAvailableText, FollowsWhetherTheNodesListModelIsRegistered) {
  Platform::TypeRegistry::App().Register<NotAvailableProbe>("NotAvailableTextTestModel");
  struct Case {
    std::optional<std::string> model;
    std::optional<std::string> expected;
  };
  const Case cases[] = {{"NoSuchListModelOfATest", "Kind X is not available yet."},
                        {"NotAvailableTextTestModel", std::nullopt},
                        {std::nullopt, std::nullopt},
                        {"", std::nullopt}};
  for (const auto& c : cases) {
    NodeDescriptor node;
    node.Title = "Kind X";
    node.ModelType = c.model;
    EXPECT_EQ(BaseScreenController::NotAvailableText(node), c.expected) << c.model.value_or("(none)");
  }
  // The shell's fixtures register what they need again.
  Platform::TypeRegistry::App().Clear();
}

}  // namespace
