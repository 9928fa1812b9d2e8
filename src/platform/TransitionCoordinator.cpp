/*
 * Collects the blocks for the two stages in separate lists and runs a list on request. Empty
 * blocks are dropped on registration, so the run loops call without checking.
 */
#include "platform/TransitionCoordinator.h"

namespace Platform {

void TransitionCoordinator::AnimateAlongsideTransition(Block alongside, Block completion) {
  if (alongside) alongside_.push_back(std::move(alongside));
  if (completion) completion_.push_back(std::move(completion));
}

void TransitionCoordinator::RunAlongside() {
  for (std::size_t i = 0; i < alongside_.size(); ++i) alongside_[i]();
}

void TransitionCoordinator::RunCompletion() {
  for (std::size_t i = 0; i < completion_.size(); ++i) completion_[i]();
}

}  // namespace Platform
