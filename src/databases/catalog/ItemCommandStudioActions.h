// A kind's query-studio model over its command helper: a studio run sends
// the request's query text and non-query text as the helper's item. The
// statement variant also runs a grid's row statement (as a non-query) for
// the kinds that edit rows.
#pragma once

#include <string>

#include "databases/catalog/ItemCommand.h"
#include "model/Constants.h"
#include "platform/TypeRegistry.h"
#include "shell/lists/StatementRunner.h"
#include "tools/studio/QueryStudioActions.h"

namespace QuarnLib {

template <class Helper>
class ItemCommandStudioActions : public QueryStudioActions {
 public:
  void RunQuery(const QueryRequest& request, BridgeCommand::Completion completion) override {
    const CommandItem item{request.QueryText, request.NonQueryText};
    Helper::RunItemCommand(*this, &item, std::move(completion));
  }
};

template <class Helper>
class ItemStatementStudioActions : public ItemCommandStudioActions<Helper>, public StatementRunner {
 public:
  void RunStatementText(const std::string& text, Completion completion) override {
    this->RunQuery(QueryRequest{text, std::string(TrueText)}, std::move(completion));
  }
  void RunQueryText(const std::string& text, Completion completion) override {
    this->RunQuery(QueryRequest{text, std::string(FalseText)}, std::move(completion));
  }
};

template <class Actions>
void RegisterStudioActions(Platform::TypeRegistry& registry) {
  registry.Register<Actions>(Actions::TypeName, QueryStudioActions::TypeName).WithFactory([] {
    return std::make_shared<Actions>();
  });
}

}  // namespace QuarnLib
