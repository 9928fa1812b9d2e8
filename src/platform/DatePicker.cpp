/*
 * Both setters store the date alike, but UserSetDate then runs the value-changed handlers, which
 * therefore already see the new date.
 */
#include "platform/DatePicker.h"

namespace Platform {

DatePicker::DatePicker() : DatePicker(Rect{0, 0, 320, 216}) {}

DatePicker::DatePicker(const Rect& frame) : Control(frame) {}

void DatePicker::SetDate(Platform::Date date, bool) {
  CheckUsable();
  date_ = date;
}

void DatePicker::UserSetDate(Platform::Date date) {
  CheckUsable();
  date_ = date;
  SendActions(ControlEvent::ValueChanged);
}

}  // namespace Platform
