/*
 * Describes a form field row to the store, pairing names with members. The link to the owning form
 * is a plain number here; LocalStore fills it before an insert and filters on it to load a form's
 * fields.
 */
#include "model/store/FormField.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& FormField::Describe() {
  // The text "FormTableId" must match the filter key in LocalStore's field queries.
  static const auto d = Platform::RecordBuilder<FormField>("FormField")
                            .Int32("Id", &FormField::Id)
                            .Int32("FormTableId", &FormField::FormTableId)
                            .OptionalText("Name", &FormField::Name)
                            .Int32("Position", &FormField::Position)
                            .Bool("IsKey", &FormField::IsKey)
                            .Bool("IsExcluded", &FormField::IsExcluded)
                            .OptionalText("FieldType", &FormField::FieldType)
                            .Int32("ExtraNumber1", &FormField::ExtraNumber1)
                            .Int32("ExtraNumber2", &FormField::ExtraNumber2)
                            .Build();
  return d;
}

}  // namespace QuarnLib
