/*
 * Tests the toolkit's comparison wrapper, keyed collection, sortable dictionary and sequence
 * functions. The collection tests change order or content and then look entries up by key and by
 * position, since both views must agree after each step. Refused calls are checked for their error
 * type or text, and in several tests for leaving the content as it was.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/DelegateWrapper.h"
#include "toolkit/SelectorKeyedCollection.h"
#include "toolkit/SequenceExtensions.h"
#include "toolkit/SortableOrderedDictionary.h"
#include "toolkit/ToolkitErrors.h"

using namespace QuarnLib::Toolkit;

namespace {

using Texts = std::vector<std::string>;
using Sortable = SortableOrderedDictionary<std::string, int>;

// The defaulted equality compares both fields, which lets RemoveItem below be given an equal copy
// instead of the stored object.
struct Person {
  int Id;
  std::string Name;
  friend bool operator==(const Person&, const Person&) = default;
};

Sortable Numbers(std::initializer_list<std::pair<const char*, int>> entries) {
  Sortable dictionary;
  for (const auto& [key, value] : entries) dictionary.Add(key, value);
  return dictionary;
}

// Returns the failure's text instead of letting it out, so a table of calls can be compared with
// texts. A call that does not fail gives "no failure", which matches none of the expected texts.
std::string FailureText(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "no failure";
}

TEST(DelegateWrapperTest, ComparesThroughTheFunctionAndRefusesNone) {
  // y - x turns the order round: comparing 1 with 2 gives 1, so 1 sorts after 2.
  const DelegateWrapper<int> descending([](const int& x, const int& y) { return y - x; });
  EXPECT_GT(descending.Compare(1, 2), 0);
  EXPECT_EQ(descending.Compare(2, 2), 0);
  EXPECT_THROW(DelegateWrapper<int>(nullptr), ArgumentMissing);
}

TEST(SelectorKeyedCollectionTest, KeepsListAndKeyLookupInStep) {
  SelectorKeyedCollection<int, Person> people([](const Person& person) { return person.Id; });
  people.Add({3, "Cy"});
  people.Add({1, "Al"});
  // Inserting at 1 moves Al from position 1 to 2, and the lookup by key has to follow.
  people.Insert(1, {2, "Bo"});
  EXPECT_EQ(people.Get(2).Name, "Bo");
  EXPECT_EQ(people.IndexOfKey(1), 2);
  EXPECT_THROW(people.Add({2, "Again"}), NamedArgumentError);
  EXPECT_THROW(people.Get(9), Platform::NotFound);

  people.SetAt(0, {7, "Cy"});  // a new key for the item at position 0
  EXPECT_FALSE(people.Contains(3));
  EXPECT_EQ(people.IndexOfKey(7), 0);
  // Key 1 still belongs to Al at position 2, so position 0 cannot take it.
  EXPECT_THROW(people.SetAt(0, {1, "Clash"}), NamedArgumentError);

  // Removing Bo moves Al from position 2 to 1, and removing key 7 in front of him moves him to 0.
  EXPECT_TRUE(people.RemoveItem({2, "Bo"}));
  EXPECT_EQ(people.IndexOfKey(1), 1);
  EXPECT_TRUE(people.Remove(7));
  EXPECT_EQ(people.IndexOfKey(1), 0);
  EXPECT_THROW((SelectorKeyedCollection<int, Person>(nullptr)), ArgumentMissing);
}

TEST(SelectorKeyedCollectionTest, SortsByItemsOrKeysAndStillFindsEveryKey) {
  SelectorKeyedCollection<std::string, Person> people([](const Person& person) { return person.Name; });
  for (const Person& person : {Person{3, "Cy"}, Person{1, "Al"}, Person{2, "Bo"}}) people.Add(person);
  // Sorting by Id gives Al, Bo, Cy, which moves Cy from position 0 to 2; a lookup left over from
  // before the sort would still say 0.
  people.Sort([](const Person& x, const Person& y) { return x.Id - y.Id; });
  EXPECT_EQ(people.At(0).Name, "Al");
  EXPECT_EQ(people.IndexOfKey("Cy"), 2);
  // Comparing y with x sorts the names downwards: Cy, Bo, Al.
  people.SortByKeys(Comparison<std::string>([](const std::string& x, const std::string& y) { return y.compare(x); }));
  EXPECT_EQ(people.At(0).Name, "Cy");
  EXPECT_EQ(people.Get("Al").Id, 1);
  EXPECT_EQ(people.IndexOfKey("Al"), 2);
}

TEST(SelectorKeyedCollectionTest, AFailingComparisonLeavesTheItemsAsTheyWere) {
  SelectorKeyedCollection<int, Person> people([](const Person& person) { return person.Id; });
  for (const Person& person : {Person{3, "Cy"}, Person{1, "Al"}, Person{2, "Bo"}}) people.Add(person);
  // The lambda needs its written return type: a body that only throws would be deduced as void and
  // not fit the comparison. Afterwards the order is still Cy, Al, Bo, so key 2 is at position 2.
  EXPECT_THROW(people.Sort([](const Person&, const Person&) -> int { throw std::runtime_error("compare"); }),
               std::runtime_error);
  EXPECT_EQ(people.At(0).Name, "Cy");
  EXPECT_EQ(people.IndexOfKey(2), 2);
}

TEST(SortableOrderedDictionaryTest, SortKeysAndValuesKeepPairsTogether) {
  Sortable dictionary = Numbers({{"c", 1}, {"a", 3}, {"b", 2}});
  dictionary.SortKeys();
  EXPECT_EQ(dictionary.Keys(), (Texts{"a", "b", "c"}));
  EXPECT_EQ(dictionary.Get("a"), 3);
  EXPECT_EQ(dictionary.IndexOf("c"), 2);
  // The pairs a=3, b=2, c=1 sorted by value come out as c, b, a, each key still with its own
  // value.
  dictionary.SortValues();
  EXPECT_EQ(dictionary.Keys(), (Texts{"c", "b", "a"}));
  EXPECT_EQ(dictionary.Values(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(dictionary.Get("a"), 3);
  dictionary.SortValues(Comparison<int>([](const int& x, const int& y) { return y - x; }));
  EXPECT_EQ(dictionary.Values(), (std::vector<int>{3, 2, 1}));
  // The sort before this one left the keys as a, b, c, so the reversed comparison really has to
  // move them.
  dictionary.SortKeys(Comparison<std::string>([](const std::string& x, const std::string& y) { return y.compare(x); }));
  EXPECT_EQ(dictionary.Keys(), (Texts{"c", "b", "a"}));
}

TEST(SortableOrderedDictionaryTest, PositionChecksUseTheirTextsAndChangeNothing) {
  Sortable dictionary = Numbers({{"a", 1}, {"b", 2}});
  const struct {
    std::function<void()> Call;
    std::string Text;
  } cases[] = {
      {[&] { dictionary.GetAt(2); }, "There is no value at position 2."},
      {[&] { dictionary.SetAt(-1, 5); }, "There is no value at position -1."},
      {[&] { dictionary.GetItem(2); }, "There is no entry at position 2."},
      {[&] { dictionary.RemoveAt(2); }, "There is no entry at position 2."},
      {[&] { dictionary.Get("zz"); }, "The key 'zz' is not in the dictionary."},
  };
  // With two entries the positions are 0 and 1, so 2 is the first one past the end. Value access
  // and entry access word their failures differently.
  for (const auto& [call, text] : cases) EXPECT_EQ(FailureText(call), text);
  EXPECT_THROW(dictionary.Add("a", 9), NamedArgumentError);
  EXPECT_THROW(dictionary.Insert(3, "z", 9), ArgumentOutOfRange);
  // None of the refused calls may have left a trace, neither the value 9 for "a" nor the key "z".
  EXPECT_EQ(dictionary.Keys(), (Texts{"a", "b"}));
  EXPECT_EQ(dictionary.Values(), (std::vector<int>{1, 2}));
}

TEST(SortableOrderedDictionaryTest, ReadsAndWritesByKeyAndPosition) {
  Sortable dictionary = Numbers({{"a", 1}, {"b", 2}});
  const std::vector<std::string> keysBefore = dictionary.Keys();
  // Set appends the unknown key c but changes a in place. SetAt(1, 20) then changes b, and the
  // insert puts z in front: z=0, a=10, b=20, c=3.
  dictionary.Set("c", 3);
  dictionary.Set("a", 10);
  dictionary.SetAt(1, 20);
  dictionary.Insert(0, "z", 0);
  EXPECT_EQ(keysBefore, (Texts{"a", "b"}));
  EXPECT_EQ(dictionary.Keys(), (Texts{"z", "a", "b", "c"}));
  EXPECT_EQ(dictionary.Values(), (std::vector<int>{0, 10, 20, 3}));
  EXPECT_EQ(dictionary.GetItem(3), (std::pair<std::string, int>("c", 3)));
  EXPECT_EQ(dictionary.IndexOf("missing"), -1);
  // Starting from 99 shows that a failed lookup resets the value to 0 rather than leaving it
  // alone.
  int value = 99;
  EXPECT_FALSE(dictionary.TryGetValue("missing", value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(dictionary.ContainsValue(20));
  EXPECT_FALSE(dictionary.ContainsValue(21));
  EXPECT_TRUE(dictionary.Remove("a"));
  EXPECT_FALSE(dictionary.Remove("a"));
  EXPECT_EQ(dictionary.IndexOf("b"), 1);

  // The copy takes the entries in order but its own comparer, so "B" finds b there, while the
  // original keeps having none.
  const Sortable copy(dictionary, OrdinalIgnoreCaseComparer::Instance());
  EXPECT_EQ(copy.Keys(), dictionary.Keys());
  EXPECT_TRUE(copy.ContainsKey("B"));
  EXPECT_EQ(dictionary.Comparer(), nullptr);
}

TEST(SortableOrderedDictionaryTest, UntypedViewsFailWithInvalidCast) {
  Sortable dictionary = Numbers({{"a", 1}});
  IUntypedOrderedDictionary& untyped = dictionary;
  // The key is wrapped in std::string because a bare literal would arrive as a character pointer,
  // another type to std::any.
  untyped.UntypedAdd(std::string("b"), 2);
  untyped.UntypedSetAt(0, 5);
  EXPECT_EQ(std::any_cast<int>(untyped.UntypedGet(std::string("a"))), 5);
  EXPECT_THROW(untyped.UntypedAdd(3, 4), Platform::InvalidCast);
  // The text "4" is not read as a number, and an empty std::any does not stand for a default 0.
  // The count below shows that neither attempt added "c".
  EXPECT_THROW(untyped.UntypedAdd(std::string("c"), std::string("4")), Platform::InvalidCast);
  EXPECT_THROW(untyped.UntypedAdd(std::string("c"), std::any()), Platform::InvalidCast);
  EXPECT_EQ(dictionary.Count(), 2);

  // The enumerator starts before the first entry, so MoveNext has to come before each Entry.
  auto entries = untyped.GetDictionaryEnumerator();
  std::vector<std::string> keys;
  while (entries->MoveNext()) keys.push_back(std::any_cast<std::string>(entries->Entry().Key));
  EXPECT_EQ(keys, (Texts{"a", "b"}));
  entries->Dispose();
}

// A tree held by value: a vector may be declared with Node as its element while Node is still
// incomplete.
struct Node {
  std::string Name;
  std::vector<Node> Children;
};

TEST(SequenceExtensionsTest, ForEachVisitsInOrderWithPositions) {
  const Texts items{"x", "y", "z"};
  std::string visited;
  ForEach(items, [&](const std::string& item) { visited += item; });
  EXPECT_EQ(visited, "xyz");
  std::vector<int> positions;
  ForEachIndexed(items, [&](const std::string&, int position) { positions.push_back(position); });
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
  EXPECT_THROW(ForEach(items, nullptr), ArgumentMissing);
  int calls = 0;
  EXPECT_THROW(ForEach(items,
                       [&](const std::string&) {
                         if (++calls == 2) throw std::runtime_error("stop");
                       }),
               std::runtime_error);
  // The failure at "y" ends the walk, so "z" is not visited.
  EXPECT_EQ(calls, 2);
}

// The children of all items in a sequence come out before the items themselves. For R with A and
// B, and C under A: C first, then A and B together, then R.
TEST(SequenceExtensionsTest, FlattenYieldsChildrenBeforeTheirSequenceLazily) {
  const Node tree{"R", {Node{"A", {Node{"C", {}}}}, Node{"B", {}}}};
  int childCalls = 0;
  const auto childrenOf = [&](const Node& node) {
    ++childCalls;
    return node.Children;
  };
  auto flat = Flatten(std::vector<Node>{tree}, childrenOf);
  // Building the flat sequence asks for no children; the work starts with the first loop over it.
  EXPECT_EQ(childCalls, 0);
  const auto names = [&] {
    Texts result;
    for (const Node& node : flat) result.push_back(node.Name);
    return result;
  };
  EXPECT_EQ(names(), (Texts{"C", "A", "B", "R"}));
  // One pass asks each of the four nodes once. Nothing is kept between passes, so the second pass
  // asks again and the count reaches 8.
  EXPECT_EQ(childCalls, 4);
  EXPECT_EQ(names(), (Texts{"C", "A", "B", "R"}));
  EXPECT_EQ(childCalls, 8);

  Texts single;
  for (const Node& node : Flatten(std::vector<Node>{Node{"only", {}}}, childrenOf)) single.push_back(node.Name);
  EXPECT_EQ(single, Texts{"only"});
  Texts forest;
  for (const Node& node : Flatten(std::vector<Node>{tree, Node{"S", {Node{"T", {}}}}}, childrenOf))
    forest.push_back(node.Name);
  // R and S form one sequence, so T under S still comes before R.
  EXPECT_EQ(forest, (Texts{"C", "A", "B", "T", "R", "S"}));
}

}  // namespace
