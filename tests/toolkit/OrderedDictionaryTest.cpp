/*
 * Tests a dictionary that keeps its entries in the order they were added and finds them by key or
 * by position. Many tests start from the three entries of Abc and compare the whole key list after
 * a change, so an entry that moved by mistake shows up too. Calls that must fail are followed by
 * checks that the contents stayed as they were. The same map is then driven through an interface
 * that passes keys and values as std::any, and through an enumerator that stops working once the
 * map changes.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/OrderedDictionary.h"
#include "toolkit/ToolkitErrors.h"

using namespace QuarnLib::Toolkit;

namespace {

using TextMap = OrderedDictionary<std::string, std::string>;
using Keys = std::vector<std::string>;

// Returns a fresh map by value, so each test may change its own. The valid positions are 0 to 2,
// which makes 3 the first position out of range in the tests below.
TextMap Abc() {
  TextMap map;
  map.Add("a", "1");
  map.Add("b", "2");
  map.Add("c", "3");
  return map;
}

// Collects the keys through begin and end instead of Keys(), so that a test can compare the two
// ways of reading the order.
std::vector<std::string> EnumeratedKeys(const TextMap& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(OrderedDictionaryTest, KeysValuesAndEnumerationFollowEntryOrder) {
  TextMap map;
  int position = 0;
  // Add returns the position of the new entry, here 0, 1, 2 and 3 in turn. The keys are not in
  // alphabetical order, so a container that sorts them would fail the checks below.
  for (const char* key : {"zeta", "alpha", "mid", "beta"}) EXPECT_EQ(map.Add(key, std::string(key) + "!"), position++);
  const Keys expected{"zeta", "alpha", "mid", "beta"};
  EXPECT_EQ(map.Keys(), expected);
  EXPECT_EQ(EnumeratedKeys(map), expected);
  // Keys is only a short name for a vector of strings, which is why it also serves for the
  // expected values.
  EXPECT_EQ(map.Values(), (Keys{"zeta!", "alpha!", "mid!", "beta!"}));
  EXPECT_EQ(map.GetKeyAt(2), "mid");
  EXPECT_EQ(map.GetAt(3), "beta!");
  EXPECT_EQ(map.Get("alpha"), "alpha!");
}

TEST(OrderedDictionaryTest, SettingByKeyKeepsPositionOrAppends) {
  TextMap map = Abc();
  // Setting a key that is present replaces the value in place: "b" stays at position 1 instead of
  // moving to the end.
  map.Set("b", "two");
  EXPECT_EQ(map.Keys(), (Keys{"a", "b", "c"}));
  EXPECT_EQ(map.GetAt(1), "two");
  // An absent key is not an error for Set, unlike for Get; the entry goes to the end.
  map.Set("d", "4");
  EXPECT_EQ(map.Keys(), (Keys{"a", "b", "c", "d"}));
  // SetAt replaces only the value. The key at position 0 is still "a", so a lookup by key must see
  // the new text.
  map.SetAt(0, "one");
  EXPECT_EQ(map.Get("a"), "one");
  EXPECT_EQ(map.IndexOfKey("a"), 0);
}

TEST(OrderedDictionaryTest, RemovingShiftsLaterPositions) {
  TextMap map = Abc();
  EXPECT_TRUE(map.Remove("b"));
  // Removing an absent key reports false and does not throw.
  EXPECT_FALSE(map.Remove("b"));
  EXPECT_EQ(EnumeratedKeys(map), (Keys{"a", "c"}));
  // "c" moves from position 2 to 1 when "b" goes. A lookup that kept the old position would return
  // 2 here.
  EXPECT_EQ(map.IndexOfKey("c"), 1);
  EXPECT_EQ(map.IndexOfKey("b"), -1);
  // Removes "a", so "c" moves once more, from position 1 to 0.
  map.RemoveAt(0);
  EXPECT_EQ(map.Keys(), Keys{"c"});
  EXPECT_EQ(map.IndexOfKey("c"), 0);
  // RemovePair goes by the key alone: the stored value is "3", yet the pair with another value
  // removes the entry. ContainsPair, in contrast, compares the value too.
  EXPECT_TRUE(map.RemovePair({"c", "ignored"}));
  EXPECT_EQ(map.Count(), 0);
}

TEST(OrderedDictionaryTest, InsertAtCountAppendsAndBeyondFailsWithoutChange) {
  TextMap map = Abc();
  // "b" and "c" each move up by one, which makes room at position 1.
  map.Insert(1, "x", "9");
  // The count is 4 at this point, and a position equal to the count is still valid for Insert; it
  // means the end.
  map.Insert(map.Count(), "z", "0");
  EXPECT_EQ(map.Keys(), (Keys{"a", "x", "b", "c", "z"}));
  EXPECT_EQ(map.IndexOfKey("c"), 3);
  // With five entries this asks for position 6, which would leave a gap at 5.
  EXPECT_THROW(map.Insert(map.Count() + 1, "y", "8"), ArgumentOutOfRange);
  EXPECT_THROW(map.Insert(-1, "y", "8"), ArgumentOutOfRange);
  EXPECT_EQ(map.Keys(), (Keys{"a", "x", "b", "c", "z"}));
  // The key must not remain findable after a refused insertion, even though the key list looks
  // right.
  EXPECT_FALSE(map.ContainsKey("y"));
}

TEST(OrderedDictionaryTest, FailuresChangeNothing) {
  TextMap map = Abc();
  // Add refuses a key that is present, where Set would replace its value.
  EXPECT_THROW(map.Add("b", "again"), NamedArgumentError);
  // Position 0 is valid, so only the duplicate key can be the cause of this failure.
  EXPECT_THROW(map.Insert(0, "c", "again"), NamedArgumentError);
  EXPECT_THROW(map.GetAt(3), ArgumentOutOfRange);
  EXPECT_THROW(map.GetKeyAt(-1), ArgumentOutOfRange);
  EXPECT_THROW(map.SetAt(3, "x"), ArgumentOutOfRange);
  EXPECT_THROW(map.RemoveAt(3), ArgumentOutOfRange);
  // Get throws for an absent key; TryGetValue and IndexOfKey are the calls that report absence by
  // their result.
  EXPECT_THROW(map.Get("missing"), Platform::NotFound);
  EXPECT_EQ(map.Keys(), (Keys{"a", "b", "c"}));
  EXPECT_EQ(map.Values(), (Keys{"1", "2", "3"}));
  // Looks "b" up by key as well, because the refused Add might have changed the value behind the
  // key.
  EXPECT_EQ(map.Get("b"), "2");
}

TEST(OrderedDictionaryTest, CaseInsensitiveComparerFindsKeysInEitherCase) {
  // The comparer given here decides which keys are equal, for lookups as well as for the duplicate
  // check in Add.
  OrderedDictionary<std::string, int> map(OrdinalIgnoreCaseComparer::Instance());
  map.Add("name", 1);
  map.Add("Type", 2);
  EXPECT_EQ(map.IndexOfKey("NAME"), 0);
  EXPECT_EQ(map.Get("type"), 2);
  // "NaMe" equals the stored "name" under this comparer, so it counts as a duplicate.
  EXPECT_THROW(map.Add("NaMe", 3), NamedArgumentError);
  // The entry keeps its position and takes the key as written.
  map.Set("TYPE", 5);
  EXPECT_EQ(map.GetKeyAt(1), "TYPE");
  EXPECT_EQ(map.GetAt(1), 5);
  EXPECT_EQ(map.Get("type"), 5);
}

TEST(OrderedDictionaryTest, TryGetContainsAddRangeAndCopyTo) {
  TextMap map = Abc();
  std::string value = "unchanged";
  // On a miss the output variable keeps its earlier value, so a caller may preset a default.
  EXPECT_FALSE(map.TryGetValue("x", value));
  EXPECT_EQ(value, "unchanged");
  EXPECT_TRUE(map.TryGetValue("c", value));
  EXPECT_EQ(value, "3");
  EXPECT_TRUE(map.ContainsPair({"a", "1"}));
  // The key is present but its value is "1"; both parts of the pair have to match.
  EXPECT_FALSE(map.ContainsPair({"a", "2"}));

  // A failing pair stops the range; the earlier pairs stay.
  const std::vector<std::pair<std::string, std::string>> more{{"d", "4"}, {"a", "dup"}, {"e", "5"}};
  EXPECT_THROW(map.AddRange(more), NamedArgumentError);
  // "d" was added before the duplicate "a" stopped the range, and "e" was not reached. AddRange
  // does not roll back.
  EXPECT_EQ(map.Keys(), (Keys{"a", "b", "c", "d"}));

  std::vector<std::pair<std::string, std::string>> target(6);
  // Four entries from index 1 fill the slots 1 to 4; slots 0 and 5 of the target are left over.
  map.CopyTo(target, 1);
  EXPECT_EQ(target[1].first, "a");
  EXPECT_EQ(target[4].first, "d");
  // From index 3 only three of the six slots remain, too few for four entries.
  EXPECT_THROW(map.CopyTo(target, 3), NamedArgumentError);
  EXPECT_FALSE(map.IsReadOnly());
  map.Clear();
  EXPECT_EQ(map.Count(), 0);
  EXPECT_TRUE(map.Keys().empty());
}

TEST(OrderedDictionaryTest, NegativeCapacityAndAbsentKeysAreRefused) {
  EXPECT_THROW(TextMap(-1), ArgumentOutOfRange);
  // The capacity only reserves room; the map still starts with no entries, so the count after one
  // Add is 1.
  TextMap withCapacity(16);
  withCapacity.Add("a", "1");
  EXPECT_EQ(withCapacity.Count(), 1);

  // A pointer type is used because its keys can be null, which a std::string key cannot be.
  OrderedDictionary<std::shared_ptr<int>, int> pointerKeys;
  EXPECT_THROW(pointerKeys.Add(nullptr, 1), ArgumentMissing);
  // A null key is an error even for a mere lookup; it does not give -1 as an absent key does.
  EXPECT_THROW(pointerKeys.IndexOfKey(nullptr), ArgumentMissing);
  EXPECT_THROW(pointerKeys.Remove(nullptr), ArgumentMissing);
  EXPECT_EQ(pointerKeys.Count(), 0);
}

TEST(OrderedDictionaryTest, UntypedViewsConvertAndCheckTypes) {
  TextMap map = Abc();
  // A reference to the same object, not a copy, so changes made through it are visible in the
  // typed calls on map and the other way round.
  IUntypedOrderedDictionary& untyped = map;
  untyped.UntypedAdd(std::string("d"), std::string("4"));
  untyped.UntypedAdd("e", "5");  // C strings are texts
  untyped.UntypedInsert(0, std::string("first"), std::string("0"));
  EXPECT_EQ(map.Keys(), (Keys{"first", "a", "b", "c", "d", "e"}));
  // Values come back wrapped in std::any, and the cast must name the exact stored type,
  // std::string.
  EXPECT_EQ(std::any_cast<std::string>(untyped.UntypedGet(std::string("d"))), "4");
  EXPECT_EQ(std::any_cast<std::string>(untyped.UntypedGetAt(0)), "0");
  untyped.UntypedSetAt(0, std::string("zero"));
  untyped.UntypedSet(std::string("a"), std::string("one"));
  EXPECT_EQ(map.GetAt(0), "zero");
  EXPECT_EQ(map.Get("a"), "one");
  EXPECT_TRUE(untyped.UntypedContains(std::string("b")));
  // An empty std::any is simply not contained. UntypedAdd throws for the same key, as shown
  // further down.
  EXPECT_FALSE(untyped.UntypedContains(std::any()));
  untyped.UntypedRemove(std::string("b"));
  EXPECT_FALSE(map.ContainsKey("b"));
  // Six keys were present before "b" was removed.
  EXPECT_EQ(untyped.UntypedKeys().size(), 5u);

  try {
    // A key of another type is refused with the parameter's name, and the message names the type
    // that was expected.
    untyped.UntypedAdd(42, std::string("x"));
    FAIL() << "a key of the wrong type was accepted";
  } catch (const NamedArgumentError& failure) {
    EXPECT_EQ(failure.ParamName(), "key");
    EXPECT_NE(std::string(failure.what()).find("std::string"), std::string::npos) << failure.what();
  }
  try {
    untyped.UntypedAdd(std::string("x"), 3.5);
    FAIL() << "a value of the wrong type was accepted";
  } catch (const NamedArgumentError& failure) {
    EXPECT_EQ(failure.ParamName(), "value");
  }
  // std::string has no absent state, so an empty value is refused as missing, not stored as an
  // empty text.
  EXPECT_THROW(untyped.UntypedAdd(std::string("x"), std::any()), ArgumentMissing);
  EXPECT_THROW(untyped.UntypedAdd(std::any(), std::string("x")), ArgumentMissing);
  // None of the failed calls with the key "x" may have left an entry behind.
  EXPECT_FALSE(map.ContainsKey("x"));
}

TEST(OrderedDictionaryTest, UntypedAbsentValueIsTheDefaultWhereTheValueTypeAdmitsAbsence) {
  OrderedDictionary<std::string, std::optional<int>> optionals;
  // An empty std::any becomes a value-initialized optional, that is, an entry that exists but
  // holds no number.
  optionals.UntypedAdd(std::string("none"), std::any());
  EXPECT_FALSE(optionals.Get("none").has_value());

  OrderedDictionary<std::string, std::any> row;
  // With std::any as the value type the text is stored directly and not as an std::any inside
  // another one; the plain cast to std::string below would throw otherwise.
  row.UntypedAdd(std::string("Name"), std::string("Ann"));
  row.UntypedAdd(std::string("Note"), std::any());
  EXPECT_FALSE(row.Get("Note").has_value());
  EXPECT_EQ(std::any_cast<std::string>(row.Get("Name")), "Ann");
}

TEST(OrderedDictionaryTest, DictionaryEnumeratorWalksEntriesAndNoticesChanges) {
  TextMap map = Abc();
  auto enumerator = map.GetDictionaryEnumerator();
  std::vector<std::string> seen;
  // The enumerator starts before the first entry, so MoveNext has to succeed before Key and Value
  // are read. It returns false after the last entry.
  while (enumerator->MoveNext())
    seen.push_back(std::any_cast<std::string>(enumerator->Key()) + "=" +
                   std::any_cast<std::string>(enumerator->Value()));
  EXPECT_EQ(seen, (Keys{"a=1", "b=2", "c=3"}));
  // Reset goes back to before the first entry, so another MoveNext is needed to reach "a".
  enumerator->Reset();
  ASSERT_TRUE(enumerator->MoveNext());
  // Current wraps the key and value together as a DictionaryEntry, whose fields are themselves
  // std::any.
  const auto entry = std::any_cast<DictionaryEntry>(enumerator->Current());
  EXPECT_EQ(std::any_cast<std::string>(entry.Key), "a");
  map.Add("d", "4");
  // The map has changed since the enumerator was created, so moving on throws instead of walking
  // on to the new entry.
  EXPECT_THROW(enumerator->MoveNext(), Platform::InvalidOperation);
}

}  // namespace
