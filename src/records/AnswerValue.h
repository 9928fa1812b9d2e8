// One value of a bridge answer kept as an object (a model's last answer: a
// script's text, a command's message).
#pragma once

#include <utility>

#include "platform/Object.h"
#include "platform/Value.h"

namespace QuarnLib {

class AnswerValue : public Platform::Object {
 public:
  explicit AnswerValue(Platform::Value value) : Value(std::move(value)) {}
  Platform::Value Value;
};

}  // namespace QuarnLib
