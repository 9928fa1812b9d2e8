#include "shell/lists/ChoiceActionModel.h"

#include "shell/nodes/AlternateChild.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/BaseScreenController.h"

namespace QuarnLib {

void ChoiceActionModel::OnCode5() {
  if (auto screen = Screen()) AlternateChild::Open(*screen, NodeNames::QueryStudioNode);
}

}  // namespace QuarnLib
