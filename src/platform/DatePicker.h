// A date picker: a user change sets the date and sends value-changed; code
// changes send nothing. Used as a text field's input view (216 high).
#pragma once

#include "platform/Control.h"
#include "platform/Date.h"

namespace Platform {

class DatePicker : public Control {
 public:
  DatePicker();
  explicit DatePicker(const Rect& frame);

  DatePickerMode Mode() const { return Checked(mode_); }
  void SetMode(DatePickerMode mode) { Store(mode_, mode); }
  Platform::Date Date() const { return Checked(date_); }
  void SetDate(Platform::Date date, bool animated = false);

  // A user pick (the driver's `pick`).
  void UserSetDate(Platform::Date date);
  // A tap on the picker itself does nothing more than take the touch.
  void PerformUserTap(const Touch&) override {}

 private:
  DatePickerMode mode_ = DatePickerMode::DateAndTime;
  Platform::Date date_;
};

}  // namespace Platform
