// The app-only column reference of the condition records, described for
// set-by-name as a copy of the column (never written to JSON or storage).
#pragma once

#include <memory>

#include "model/ResultColumn.h"
#include "platform/RecordBuilder.h"

namespace QuarnLib {

template <class R>
void AddColumnReference(Platform::RecordBuilder<R>& builder, std::shared_ptr<ResultColumn> R::*field) {
  builder
      .Custom(
          "Column", Platform::MemberKind::Record, true,
          [field](const R& r) { return r.*field ? Platform::ToJson(*(r.*field)) : Platform::Value(nullptr); },
          [field](R& r, const Platform::Value& v) {
            r.*field = v.is_null() ? nullptr : Platform::ReadRecord<ResultColumn>(v);
          })
      .AppOnly();
}

}  // namespace QuarnLib
