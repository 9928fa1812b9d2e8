/*
 * Keeps one ordered list of observers and calls those whose name matches a post, before Post
 * returns. Each registration gets a fresh id, and the token handed back carries that id, so
 * disposing the token erases exactly its own entry. Adding, posting and RemoveObserver must happen
 * on the main thread.
 */
#include "platform/NotificationCenter.h"

#include <algorithm>

#include "platform/Loop.h"

namespace Platform {

void NotificationToken::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (center_) center_->Remove(id_);
}

NotificationCenter& NotificationCenter::Default() {
  static NotificationCenter center;
  return center;
}

std::shared_ptr<NotificationToken> NotificationCenter::AddObserver(const std::string& name, Observer observer) {
  Loop::AssertMain();
  std::uint64_t id = nextId_++;
  entries_.push_back(Entry{id, name, std::make_shared<Observer>(std::move(observer))});
  return std::shared_ptr<NotificationToken>(new NotificationToken(this, id));
}

void NotificationCenter::RemoveObserver(const std::shared_ptr<NotificationToken>& token) {
  Loop::AssertMain();
  if (token) token->Dispose();
}

void NotificationCenter::Remove(std::uint64_t id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.Id == id; });
}

void NotificationCenter::Post(const std::string& name, Platform::UserInfo info, std::shared_ptr<Object> sender) {
  Loop::AssertMain();
  Notification notification{name, std::move(sender), std::move(info)};
  // Observers added during delivery wait for the next post; removed ones are
  // skipped.
  std::vector<std::pair<std::uint64_t, std::shared_ptr<Observer>>> targets;
  // Iterating over copies lets an observer change entries_ during delivery, and the shared pointer
  // keeps a closure alive while it runs even if it disposes its own token.
  for (const auto& e : entries_)
    if (e.Name == name) targets.emplace_back(e.Id, e.Run);
  for (const auto& [id, run] : targets) {
    // With observers 1 and 2 registered, if 1 disposes the token of 2, this search finds no id 2
    // and skips it.
    bool live = std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.Id == id; });
    if (live && *run) (*run)(notification);
  }
}

std::size_t NotificationCenter::ObserverCount(const std::string& name) const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.Name == name; }));
}

void NotificationCenter::Reset() {
  // Ids keep counting, so a token of before the reset removes nothing new.
  entries_.clear();
}

}  // namespace Platform
