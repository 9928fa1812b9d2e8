// The keys of the message texts, one per text property of MessageTexts.
// Each key is the property's name; its texts live in
// resources/texts/MessageTexts*.json. Add a text here and in the neutral table.
#pragma once

// Holds the list of message texts once and lets each user decide what an entry becomes, by passing
// a macro as X. MessageTexts.h turns X(PortTitle) into the declaration of a static member
// PortTitle(), while MessageTexts.cpp makes it the member's definition and, in Keys(), the string
// "PortTitle". A new entry so gets its member and its key together, and the spelling here must
// match the key in the text tables exactly. The entries have no separators; the passed macro
// brings its own comma or semicolon. Each line but the last needs its closing backslash, and a //
// comment inside the list would swallow the entries after it.
#define QUARN_MESSAGE_TEXTS(X) \
  X(NameRequiredText)          \
  X(NameExistsText)            \
  X(HostRequiredText)          \
  X(ServerRequiredText)        \
  X(DatabaseFileRequiredText)  \
  X(MongoHostRequiredText)     \
  X(DatabaseNameRequiredText)  \
  X(PortRequiredText)          \
  X(UserRequiredText)          \
  X(PasswordRequiredText)      \
  X(BridgeHostRequiredText)    \
  X(BridgeHostSchemeText)      \
  X(PortRangeText)             \
  X(TimeoutRangeText)          \
  X(NumberInvalidFormat)       \
  X(TypeRequiredText)          \
  X(XColumnRequiredText)       \
  X(ValueColumnsText)          \
  X(AggregateRequiredText)     \
  X(FieldNameRequiredText)     \
  X(ColorValueRequiredText)    \
  X(YesText)                   \
  X(NoText)                    \
  X(ProtocolFaultText)         \
  X(ColorPickTitle)            \
  X(TableMenuTitle)            \
  X(TableMenuEntry1Title)      \
  X(TableMenuEntry2Title)      \
  X(TableMenuEntry3Title)      \
  X(RowDetailTitle)            \
  X(LongTextConfirmText)       \
  X(NoSelectionText)           \
  X(SettingsTitle)             \
  X(HostTitle)                 \
  X(HostPlaceholder)           \
  X(PortTitle)                 \
  X(PortPlaceholder)           \
  X(TlsTitle)                  \
  X(TimeoutTitle)              \
  X(TimeoutPlaceholder)        \
  X(LoginSectionTitle)         \
  X(UserTitle)                 \
  X(UserPlaceholder)           \
  X(PasswordText)              \
  X(NodeLinkTitle1)            \
  X(NodeLinkTitle2)            \
  X(StoredColorsPaletteName)   \
  X(ListActionTitle1)          \
  X(ListActionTitle2)          \
  X(ListActionTitle3)          \
  X(ModelCommandTitle1)        \
  X(ModelCommandTitle2)        \
  X(RemoteFilesTitle)          \
  X(FirstPageTitle)            \
  X(PreviousPageTitle)         \
  X(NextPageTitle)             \
  X(LastPageTitle)             \
  X(FiltersTitle)              \
  X(SortOrderTitle)            \
  X(ResultSetTitleFormat)
