// Run loop, background work, registries and record descriptors.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Background.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/Loop.h"
#include "platform/RecordBuilder.h"
#include "platform/TypeRegistry.h"

using namespace Platform;
using namespace std::chrono_literals;

namespace {

// The loop and the executor are shared by the whole process. Each test therefore starts with a
// reset loop and with background jobs that run only when the loop is driven, and TearDown puts the
// pool mode back for the tests that follow.
class LoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Loop::ResetForTest();
    Executor::Default().SetMode(Executor::Mode::Manual);
  }
  void TearDown() override { Executor::Default().SetMode(Executor::Mode::Pool); }
};

// Posts run first, in posting order. Timers wait until Advance moves the time, then run by due
// time, and in posting order when due together: t10a before t10b at 10 ms, t20 at 20 ms although
// it was posted first.
TEST_F(LoopTest, PostsAndTimersRunInDueThenPostingOrder) {
  auto& loop = Loop::Main();
  std::vector<std::string> order;
  loop.PostDelayed(20ms, [&] { order.push_back("t20"); });
  loop.PostDelayed(10ms, [&] { order.push_back("t10a"); });
  loop.PostDelayed(10ms, [&] { order.push_back("t10b"); });
  auto cancelled = loop.PostDelayed(5ms, [&] { order.push_back("cancelled"); });
  // Due at 5 ms, this timer would otherwise run within the first Advance of 10 ms.
  cancelled.Cancel();
  loop.Post([&] { order.push_back("p1"); });
  loop.Post([&] { order.push_back("p2"); });
  loop.RunUntilIdle();
  EXPECT_EQ(order, (std::vector<std::string>{"p1", "p2"}));
  loop.Advance(10ms);
  EXPECT_EQ(order, (std::vector<std::string>{"p1", "p2", "t10a", "t10b"}));
  loop.Advance(10ms);
  EXPECT_EQ(order.back(), "t20");
  EXPECT_EQ(loop.PendingTimers(), 0u);
}

TEST_F(LoopTest, TimerWithReleasedTargetDoesNothing) {
  auto& loop = Loop::Main();
  int runs = 0;
  auto target = std::make_shared<int>(1);
  loop.PostDelayedFor(5ms, target, [&] { ++runs; });
  // Drops the last reference held here before the timer is due. The timer must not keep the target
  // alive itself, or the callback would still run.
  target.reset();
  loop.Advance(10ms);
  EXPECT_EQ(runs, 0);
}

// An exception that leaves a posted callback must not end the loop: its message is kept in
// UnhandledErrors and the next callback still runs.
TEST_F(LoopTest, EscapingExceptionIsRecordedAndLoopGoesOn) {
  auto& loop = Loop::Main();
  bool after = false;
  loop.Post([] { throw ArgumentError("boom"); });
  loop.Post([&] { after = true; });
  loop.RunUntilIdle();
  EXPECT_TRUE(after);
  ASSERT_EQ(loop.UnhandledErrors().size(), 1u);
  EXPECT_EQ(loop.UnhandledErrors()[0], "boom");
}

TEST_F(LoopTest, ManualExecutorRunsJobsInOrderAndContinuationsOnMain) {
  std::vector<std::string> order;
  auto a = RunInBackground([&] { order.push_back("job a"); return 1; });
  a.Then([&](const Outcome<int>& o) { order.push_back("then a " + std::to_string(o.Get())); });
  // The return type has to be spelled out: a lambda that only throws is deduced as void, and the
  // continuation below expects an Outcome<int>.
  auto b = RunInBackground([&]() -> int { throw FormatError("bad"); });
  b.Then([&](const Outcome<int>& o) {
    EXPECT_TRUE(Loop::IsMainThread());
    order.push_back(o.Succeeded() ? "b ok" : "b failed");
  });
  // Nothing has run so far. In manual mode both the jobs and their continuations wait for
  // RunUntilIdle.
  EXPECT_TRUE(order.empty());
  Loop::Main().RunUntilIdle();
  EXPECT_EQ(order, (std::vector<std::string>{"job a", "then a 1", "b failed"}));
}

// Here the job runs on a real worker thread. AssertMain must throw there, while the continuation
// must be back on the main thread.
TEST_F(LoopTest, PoolWorkComesBackToMainAndUiCallsOffMainThrow) {
  Executor::Default().SetMode(Executor::Mode::Pool);
  bool threwOffMain = false, continuedOnMain = false;
  RunInBackground([&] {
    try {
      Loop::AssertMain();
    } catch (const WrongThread&) {
      threwOffMain = true;
    }
  }).Then([&](const Outcome<void>&) { continuedOnMain = Loop::IsMainThread(); });
  // Has to wait for the job on the pool as well as for posted callbacks, otherwise both flags
  // could still be false when they are checked.
  Loop::Main().RunUntilIdle();
  EXPECT_TRUE(threwOffMain);
  EXPECT_TRUE(continuedOnMain);
}

// An object handed to DeferRelease outlives the last reference in the callback and is gone once
// the loop has finished. The weak pointer watches this without keeping the object alive.
TEST_F(LoopTest, DeferredReleaseKeepsObjectAliveUntilTurnEnds) {
  auto& loop = Loop::Main();
  std::weak_ptr<int> watch;
  bool aliveInTurn = false;
  loop.Post([&] {
    auto object = std::make_shared<int>(7);
    watch = object;
    loop.DeferRelease(object);
    object.reset();
    aliveInTurn = !watch.expired();
  });
  loop.RunUntilIdle();
  EXPECT_TRUE(aliveInTurn);
  EXPECT_TRUE(watch.expired());
}

// A small described record for the descriptor tests.
struct Sample : Record {
  // The defaults 5, true and "n" differ from zero, false and empty, so the tests can tell a member
  // left alone from one that was cleared.
  int32_t Count = 5;
  bool Flag = true;
  std::string Name = "n";
  std::optional<std::string> Note;
  // A vector may name Sample inside its own definition, where the type is still incomplete. A
  // plain optional<Sample> would not compile here.
  std::optional<std::vector<Sample>> Children;
  std::string Scratch;  // app-only
  const RecordDescriptor& Descriptor() const override {
    // Built once, on the first call, and shared by all samples. The order of the calls is the
    // order in which members are written, and AppOnly applies to the member named just before it,
    // here Scratch.
    static const RecordDescriptor d = RecordBuilder<Sample>("Sample")
                                          .Int32("Count", &Sample::Count)
                                          .Bool("Flag", &Sample::Flag)
                                          .Text("Name", &Sample::Name)
                                          .OptionalText("Note", &Sample::Note)
                                          .OptionalList("Children", &Sample::Children)
                                          .Text("Scratch", &Sample::Scratch)
                                          .AppOnly()
                                          .Build();
    return d;
  }
};

TEST(RecordTest, WritesEveryMemberInOrderWithNulls) {
  Sample s;
  s.Scratch = "never written";
  EXPECT_EQ(ToJsonText(s), R"({"Count":5,"Flag":true,"Name":"n","Note":null,"Children":null})");
  s.Children = std::vector<Sample>{Sample{}};
  EXPECT_EQ(ToJson(s)["Children"][0]["Count"], 5);
}

// Each case starts from a new Sample, so whatever the text does not set must still show the
// default. A null leaves a number or bool at its default: {"Count":null} gives 5.
TEST(RecordTest, ReadsLeniently) {
  struct Case {
    const char* json;
    int32_t count;
    bool flag;
    std::optional<std::string> note;
  };
  const Case cases[] = {
      {R"({})", 5, true, std::nullopt},                                   // missing members keep defaults
      {R"({"Count":null,"Flag":null})", 5, true, std::nullopt},           // null in number or bool: default
      {R"({"Count":7,"Unknown":[1,2],"Note":"x"})", 7, true, "x"},        // unknown skipped
      {R"({"Count":-3,"Flag":false,"Note":null})", -3, false, std::nullopt},
  };
  for (const auto& c : cases) {
    Sample s;
    FromJsonText(s, c.json);
    EXPECT_EQ(s.Count, c.count) << c.json;
    EXPECT_EQ(s.Flag, c.flag) << c.json;
    EXPECT_EQ(s.Note, c.note) << c.json;
  }
}

TEST(RecordTest, WrongKindsAndBadTextAreFormatErrors) {
  // A name in other letter case than the member's is no unknown member: a
  // reader that took it loosely would guess which of two values counts.
  for (const char* json : {R"({"Count":"7"})", R"({"Flag":1})", R"({"Name":3})", R"({"Count":4294967296})",
                           R"({"Children":{}})", "[1]", "{not json", R"({"count":7})",
                           R"({"Flag":true,"FLAG":false})"}) {
    // A new sample per text keeps a read that failed halfway from affecting the next one.
    Sample s;
    EXPECT_THROW(FromJsonText(s, json), FormatError) << json;
  }
}

// Access by name is stricter than reading JSON in one way and different in another: names must
// match exactly, and null clears a number or bool instead of keeping its default.
TEST(RecordTest, MembersByName) {
  Sample s;
  SetMember(s, "Count", 12);
  SetMember(s, "Flag", nullptr);
  // Count goes from 12 to 0, not back to its default of 5.
  SetMember(s, "Count", nullptr);
  EXPECT_EQ(s.Count, 0);  // null into an int member gives 0
  EXPECT_FALSE(s.Flag);
  SetMember(s, "Note", "hello");
  EXPECT_EQ(GetMember(s, "Note"), "hello");
  // A text is not parsed into a number, even when it holds one.
  EXPECT_THROW(SetMember(s, "Count", "12"), ArgumentError);
  EXPECT_THROW(SetMember(s, "count", 1), MemberNotFound);  // exact names outside JSON
  EXPECT_TRUE(HasMember(s, "Scratch"));
  auto copy = CopyRecord(s);
  EXPECT_EQ(copy->Note, "hello");
}

struct Animal : Object {
  std::shared_ptr<Object> Owner;
};
struct Dog : Animal {};

// Animal has a plain factory and Dog only one that takes an owner, which makes the two ways of
// creating an object, and their errors, distinguishable. Naming "Animal" as Dog's base is what
// makes IsA and inherited methods work.
TEST(RegistryTest, CreatesByNameAndFindsMethods) {
  TypeRegistry registry;
  registry.Register<Animal>("Animal")
      .WithFactory([] { return std::make_shared<Animal>(); })
      .WithMethod("Speak", 0, [](Object&, const std::vector<Value>&) { return Value("..."); })
      .WithStatic("Add", [](const std::vector<Value>& a) { return Value(a.at(0).get<int>() + a.at(1).get<int>()); });
  registry.Register<Dog>("Dog", "Animal")
      .WithOwnerFactory([](const std::shared_ptr<Object>& owner) {
        auto d = std::make_shared<Dog>();
        d->Owner = owner;
        return d;
      })
      .WithMethod("Speak", 0, [](Object&, const std::vector<Value>&) { return Value("woof"); });

  auto animal = registry.Create("Animal");
  auto owner = std::make_shared<Object>();
  auto dog = CheckedCast<Dog>(registry.CreateWithOwner("Dog", owner));
  EXPECT_EQ(dog->Owner, owner);
  // Dog is registered but cannot be made without an owner, which is a different error from the
  // unknown name Cat.
  EXPECT_THROW(registry.Create("Dog"), MissingConstructor);
  EXPECT_THROW(registry.Create("Cat"), TypeNotFound);
  // A failed cast throws instead of giving a null pointer, so callers need no check of their own.
  EXPECT_THROW(CheckedCast<Dog>(animal), InvalidCast);

  // The type is found from the object itself, not from the name it was created under.
  EXPECT_EQ(registry.TypeOf(*dog)->Name(), "Dog");
  EXPECT_NE(registry.TypeOf(*dog), &registry.Get("Animal"));
  EXPECT_TRUE(registry.TypeOf(*dog)->IsA(registry.Get("Animal")));
  EXPECT_EQ(registry.Invoke(*dog, "Speak", {}), "woof");  // the most derived wins
  EXPECT_EQ(registry.Invoke(*animal, "Speak", {}), "...");
  EXPECT_FALSE(registry.HasMethod(*dog, "Fetch"));
  // Speak was registered with 0 arguments, so passing one is refused.
  EXPECT_THROW(registry.Invoke(*dog, "Speak", {1}), ArgumentError);
  EXPECT_EQ(registry.InvokeStatic("Animal", "Add", {2, 3}), 5);
  EXPECT_THROW(registry.InvokeStatic("Animal", "Sub", {}), MemberNotFound);
  // A name can be registered only once. A second attempt throws instead of replacing the first
  // entry.
  EXPECT_THROW(registry.Register<Dog>("Dog"), ArgumentError);
}

// A sender method receives the calling object as a shared pointer, and it has its own way in,
// InvokeWithSender. The handler registered for Animal is found for a Dog too.
TEST(RegistryTest, AHandlerCalledByNameGetsItsSender) {
  TypeRegistry registry;
  std::shared_ptr<Object> received;
  registry.Register<Animal>("Animal").WithSenderMethod("Fetch", [&](Object&, const std::shared_ptr<Object>& sender) {
    received = sender;
  });
  registry.Register<Dog>("Dog", "Animal");
  auto dog = std::make_shared<Dog>();
  auto stick = std::make_shared<Object>();
  EXPECT_TRUE(registry.HasMethod(*dog, "Fetch"));  // inherited
  registry.InvokeWithSender(*dog, "Fetch", stick);
  EXPECT_EQ(received, stick);
  // A sender cannot travel as a value: refused rather than dropped.
  EXPECT_THROW(registry.Invoke(*dog, "Fetch", {}), ArgumentError);
  EXPECT_THROW(registry.InvokeWithSender(*dog, "Bark", stick), MemberNotFound);
}

// A substitution redirects creation only: Create, CreateWithOwner and CanCreate follow it from
// "Dog" to "TestDog", while Has and Get still treat "Dog" as unknown.
TEST(RegistryTest, AStandInIsCreatedForANameItDoesNotRegister) {
  TypeRegistry registry;
  registry.Register<Dog>("TestDog")
      .WithFactory([] { return std::make_shared<Dog>(); })
      .WithOwnerFactory([](const std::shared_ptr<Object>& owner) {
        auto d = std::make_shared<Dog>();
        d->Owner = owner;
        return d;
      });
  EXPECT_FALSE(registry.CanCreate("Dog"));
  registry.SubstituteForTest("Dog", "TestDog");
  EXPECT_FALSE(registry.Has("Dog"));  // the production name stays unregistered
  EXPECT_TRUE(registry.CanCreate("Dog"));
  auto dog = CheckedCast<Dog>(registry.Create("Dog"));
  // The object reports the name it is registered under, not the one that was asked for.
  EXPECT_EQ(registry.TypeOf(*dog)->Name(), "TestDog");
  auto owner = std::make_shared<Object>();
  EXPECT_EQ(CheckedCast<Dog>(registry.CreateWithOwner("Dog", owner))->Owner, owner);
  EXPECT_THROW(registry.Get("Dog"), TypeNotFound);
  // A stand-in for a type nobody registered is as missing as the name.
  registry.SubstituteForTest("Cat", "TestCat");
  EXPECT_FALSE(registry.CanCreate("Cat"));
  EXPECT_THROW(registry.Create("Cat"), TypeNotFound);
  registry.Clear();
  EXPECT_FALSE(registry.CanCreate("Dog"));
}

// Only a registered pair of type and method name can be invoked; everything else ends in
// MemberNotFound.
TEST(RegistryTest, BridgeOperationsAreAnAllowList) {
  BridgeOperationRegistry ops;
  ops.Register("Math", "Twice", 1, [](const std::vector<Value>& a) { return Value(a[0].get<int>() * 2); });
  EXPECT_EQ(ops.Invoke("Math", "Twice", {21}), 42);
  // The handler reads a[0] without a check of its own, so the declared count of 1 has to stop an
  // empty list before the handler runs.
  EXPECT_THROW(ops.Invoke("Math", "Twice", {}), ArgumentError);
  EXPECT_THROW(ops.Invoke("System", "Shell", {"rm"}), MemberNotFound);
}

// Messages come out from the outermost error to the innermost cause, so the list starts with what
// the caller was doing and ends with what went wrong first.
TEST(ErrorsTest, FlattensNestedCauses) {
  try {
    try {
      try {
        throw ExchangeFailure("connection refused");
      } catch (...) {
        // Takes no cause as an argument: it has to be called inside a catch block, where the
        // exception being handled becomes the cause.
        ThrowNested(InvalidOperation("send failed"));
      }
    } catch (...) {
      ThrowNested(ArgumentError("login failed"));
    }
  } catch (const std::exception& e) {
    EXPECT_EQ(ExceptionMessages(e),
              (std::vector<std::string>{"login failed", "send failed", "connection refused"}));
  }
}

}  // namespace
