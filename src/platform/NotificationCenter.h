// Notifications: named, posted on the main thread, delivered synchronously
// to the observers of that name in registration order.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace Platform {

// Names the platform posts.
namespace NotificationNames {
inline constexpr const char* DeviceOrientationDidChange = "DeviceOrientationDidChange";
inline constexpr const char* KeyboardWillShow = "KeyboardWillShow";
inline constexpr const char* KeyboardDidShow = "KeyboardDidShow";
inline constexpr const char* KeyboardWillHide = "KeyboardWillHide";
inline constexpr const char* KeyboardDidHide = "KeyboardDidHide";
}  // namespace NotificationNames

// Keys of the keyboard notifications' user info: frames are Rects in screen
// coordinates, the duration a double.
namespace KeyboardInfo {
inline constexpr const char* FrameBegin = "FrameBegin";
inline constexpr const char* FrameEnd = "FrameEnd";
inline constexpr const char* AnimationDuration = "AnimationDuration";
}  // namespace KeyboardInfo

using UserInfo = std::map<std::string, std::any>;

struct Notification {
  std::string Name;
  std::shared_ptr<Object> Sender;
  Platform::UserInfo Info;

  // The user-info value of that key as T; throws NotFound when absent or of
  // another type.
  template <class T>
  T Get(const std::string& key) const;
};

class NotificationCenter;

// What AddObserver returns: disposing it removes the observer.
class NotificationToken : public Object {
 public:
  void Dispose();
  bool IsDisposed() const { return disposed_; }

 private:
  friend class NotificationCenter;
  NotificationToken(NotificationCenter* center, std::uint64_t id) : center_(center), id_(id) {}
  NotificationCenter* center_;
  std::uint64_t id_;
  bool disposed_ = false;
};

class NotificationCenter {
 public:
  using Observer = std::function<void(const Notification&)>;

  static NotificationCenter& Default();

  // The closure is held until the observer is removed; it should capture
  // its screen weakly.
  std::shared_ptr<NotificationToken> AddObserver(const std::string& name, Observer observer);
  void RemoveObserver(const std::shared_ptr<NotificationToken>& token);
  void Post(const std::string& name, Platform::UserInfo info = {}, std::shared_ptr<Object> sender = nullptr);

  std::size_t ObserverCount(const std::string& name) const;
  // Drops every observer (between tests).
  void Reset();

 private:
  friend class NotificationToken;
  void Remove(std::uint64_t id);

  struct Entry {
    std::uint64_t Id;
    std::string Name;
    std::shared_ptr<Observer> Run;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace Platform

#include "platform/Errors.h"

namespace Platform {
template <class T>
T Notification::Get(const std::string& key) const {
  auto it = Info.find(key);
  if (it == Info.end()) throw NotFound("the notification has no " + key);
  if (auto* value = std::any_cast<T>(&it->second)) return *value;
  throw NotFound("the notification's " + key + " is of another type");
}
}  // namespace Platform
