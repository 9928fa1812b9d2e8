// The form of one saved connection, its rows taken from the kind's table.
// It opens with the password row (and a masked database row) empty: a
// stored secret is never shown; left empty on an edit, the stored one is kept and saves only when the
// kind's validator has no message, which it shows as one alert otherwise.
// The validator turns a typed password into its stored form once, only when
// every check passed, so a refused save followed by a good one stores it
// right.
#pragma once

#include <memory>

#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

struct SavedConnectionKind;

class SavedConnectionDetailScreenController : public DetailScreenController {
 public:
  SavedConnectionDetailScreenController(const std::shared_ptr<BaseScreenController>& owner,
                                        const SavedConnectionKind& kind);

  // Keeps the profile with its secrets emptied; InvalidCast for anything
  // but a connection profile.
  void SetItem(const std::shared_ptr<Platform::Object>& item) override;
  bool Validate(const std::shared_ptr<Platform::Object>& item) override;

 private:
  const SavedConnectionKind& kind_;
};

}  // namespace QuarnLib
