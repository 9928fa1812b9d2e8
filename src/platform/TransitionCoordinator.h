// The coordinator handed to ViewWillTransitionToSize: blocks to run
// alongside the transition and on its completion, each in registration
// order.
#pragma once

#include <functional>
#include <vector>

#include "platform/Object.h"

namespace Platform {

class TransitionCoordinator : public Object {
 public:
  using Block = std::function<void()>;

  void AnimateAlongsideTransition(Block alongside, Block completion);

  // Platform internals.
  void RunAlongside();
  void RunCompletion();

 private:
  std::vector<Block> alongside_;
  std::vector<Block> completion_;
};

}  // namespace Platform
