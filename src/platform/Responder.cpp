/*
 * Each default handler passes the touches on unchanged, and drops them when there is no next
 * responder. An override that does not call its base therefore ends their travel up the chain.
 */
#include "platform/Responder.h"

namespace Platform {

void Responder::TouchesBegan(const TouchSet& touches, const Event& event) {
  if (auto next = NextResponder()) next->TouchesBegan(touches, event);
}

void Responder::TouchesMoved(const TouchSet& touches, const Event& event) {
  if (auto next = NextResponder()) next->TouchesMoved(touches, event);
}

void Responder::TouchesEnded(const TouchSet& touches, const Event& event) {
  if (auto next = NextResponder()) next->TouchesEnded(touches, event);
}

void Responder::TouchesCancelled(const TouchSet& touches, const Event& event) {
  if (auto next = NextResponder()) next->TouchesCancelled(touches, event);
}

}  // namespace Platform
