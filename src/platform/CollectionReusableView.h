// A view a collection view reuses by identifier: its cells and its
// supplementary views (the section headers).
#pragma once

#include <string>

#include "platform/IndexPath.h"
#include "platform/View.h"

namespace Platform {

class CollectionView;

class CollectionReusableView : public View {
 public:
  using View::View;

  const std::string& ReuseIdentifier() const { return reuseIdentifier_; }

  // Platform internals.
  void SetReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }
  void SetCollection(const std::shared_ptr<Platform::CollectionView>& collection, IndexPath path) {
    collection_ = collection;
    path_ = path;
  }
  std::shared_ptr<Platform::CollectionView> Collection() const { return collection_.lock(); }
  IndexPath Path() const { return path_; }

 private:
  std::string reuseIdentifier_;
  std::weak_ptr<Platform::CollectionView> collection_;
  IndexPath path_;
};

}  // namespace Platform
