// The keys of the shell's UI texts, one per text property of TextTable.
// Each key is the property's name; its texts live in
// resources/texts/TextTable*.json. Add a text here and in the neutral table.
#pragma once

#define QUARN_TEXT_TABLE(X) \
  X(ErrorTitle)             \
  X(InformationTitle)       \
  X(OkTitle)                \
  X(SaveCaption)            \
  X(MailCaption)            \
  X(RootTitle)              \
  X(KindChooserTitle)       \
  X(FilterTitle)            \
  X(SortTitle)              \
  X(NamedColorsTitle)       \
  X(TableDataTitle)         \
  X(FileBrowserTitle)       \
  X(QueryTitle)             \
  X(SelectTitle)            \
  X(ChooseText)             \
  X(QueryStudioTitle)       \
  X(ObjectResultTitle)      \
  X(AddTitlePrefix)         \
  X(EditTitlePrefix)        \
  X(TitleSeparator)         \
  X(ColorPickerTitle)       \
  X(LongTextSpacing)        \
  X(ColumnChoiceTitle)      \
  X(DeleteConfirmTitle)     \
  X(DeleteConfirmMessage)   \
  X(DeleteNamedMessage)     \
  X(DropTableMessage)       \
  X(DeleteFileNoun)         \
  X(DeleteFolderNoun)       \
  X(DeleteColumnNoun)       \
  X(DeleteRowNoun)          \
  X(DeleteConnectionNoun)   \
  X(DeleteProfileNoun)      \
  X(DeleteChartNoun)        \
  X(DeleteColourNoun)       \
  X(DeleteFormFieldNoun)    \
  X(DeleteFilterNoun)       \
  X(DeleteSortNoun)         \
  X(DeleteConfirmText)      \
  X(DeleteCancelText)       \
  X(DiscardEditsTitle)      \
  X(DiscardEditsMessage)    \
  X(DiscardEditsText)       \
  X(KeepEditingText)        \
  X(FixedChoicesText)       \
  X(NoRowChangedText)       \
  X(RowsChangedText)        \
  X(NotAvailableText)       \
  X(ShownAlreadyText)       \
  X(NoOtherTableText)
