// The driver over the demo application: the scene, the verbs and a few
// golden renders.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DemoApp.h"
#include "platform/Background.h"
#include "platform/TypeRegistry.h"
#include "platform/graphics/Image.h"
#include "support/ImageFixtures.h"
#include "support/DriverFixture.h"

using namespace Platform;

namespace {

// Drives the demo application through the driver's verbs and checks the resulting scene, its text
// render and, in a few tests, the pixels of a saved picture. A test launches a delegate by name,
// sends verbs such as Tap or Type, and reads a fresh Scene() after them, because a scene it
// already holds does not follow later changes. Outcomes carry Ok, Error and CoveredBy, so both
// refused verbs and taps that landed elsewhere can be checked. Two tests move the clock on with
// Advance, and one switches the shared executor to its thread pool.
class DriverTest : public QuarnTest::DriverFixture {
 protected:
  // The demo's types must be in the application's registry before a test calls Launch, which is
  // given only a delegate's name.
  void SetUp() override {
    DriverFixture::SetUp();
    DemoApp::RegisterTypes(TypeRegistry::App());
  }
  // A picture of the screen as `shot` saves it.
  ImagePtr Shot() {
    // The slash binds tighter than the plus, so the full path is built first and then joined to
    // the verb.
    auto saved = Do("shot " + Data() / "shot.png");
    // An ASSERT would not compile here, as it returns without a value and this helper returns a
    // picture.
    EXPECT_TRUE(saved.Ok) << saved.Error;
    return Image::FromFile(Data() / "shot.png");
  }
  // The type is written Platform::Scene because inside the fixture the plain name Scene means the
  // method that takes the snapshot.
  std::vector<std::string> Names(const Platform::Scene& scene) {
    std::vector<std::string> names;
    // Cell 1 is the Name column of Id, Name, City. With at(), a row that is too short throws
    // instead of being read past its end.
    for (const auto& row : scene.Main.GridRows) names.push_back(row.Cells.at(1));
    return names;
  }
};

TEST_F(DriverTest, TheGridShowsItsHeaderRowsAndToolbar) {
  Launch("DemoDelegate");
  auto scene = Scene();
  EXPECT_EQ(scene.Main.Title, "People");
  EXPECT_EQ(scene.Main.GridHeader, (std::vector<std::string>{"Id", "Name", "City"}));
  // Asserted rather than expected, so a grid with too few rows ends the test before the rows are
  // indexed below.
  ASSERT_EQ(scene.Main.GridRows.size(), 3u);
  EXPECT_EQ(scene.Main.GridRows[0].Cells, (std::vector<std::string>{"17", "Ada Lovelace", "London"}));
  EXPECT_TRUE(scene.Main.GridRows[0].HasDetail);
  EXPECT_EQ(scene.Main.Toolbar.at(0).Id, "t1");
  EXPECT_TRUE(scene.Main.HasSearch);
  // The whole render is compared, so a change to any line's format shows up here. Columns are
  // padded to their longest cell: Ada Lovelace and Grace Hopper have 12 characters, so Name gets 8
  // spaces after it. The last column is not padded.
  EXPECT_EQ(Render(),
            "== People ==\n"
            "search: (Name)\n"
            "   | Id | Name         | City\n"
            " 0 | 17 | Ada Lovelace | London  [d0]\n"
            " 1 | 18 | Alan Turing  | Wilmslow  [d1]\n"
            " 2 | 19 | Grace Hopper | Arlington  [d2]\n"
            "toolbar: t1:add t2:busy t3:fetch\n"
            "screen: portrait 320x568\n");
}

TEST_F(DriverTest, SearchFiltersAndCancelBringsTheRowsBack) {
  Launch("DemoDelegate");
  // The search ignores case: the lower-case text has to find Ada Lovelace.
  ASSERT_TRUE(Search("ada").Ok);
  auto scene = Scene();
  EXPECT_EQ(Names(scene), (std::vector<std::string>{"Ada Lovelace"}));
  EXPECT_EQ(scene.Main.SearchText, "ada");
  EXPECT_TRUE(scene.Main.SearchFocused);
  EXPECT_TRUE(scene.Main.SearchCancelShown);
  EXPECT_EQ(scene.Keyboard, "system");
  // Cancelling does three things at once: it brings back all three rows, puts the keyboard away
  // and hides the Cancel button.
  ASSERT_TRUE(CancelSearch().Ok);
  scene = Scene();
  EXPECT_EQ(scene.Main.GridRows.size(), 3u);
  EXPECT_EQ(scene.Keyboard, "");
  EXPECT_FALSE(scene.Main.SearchCancelShown);
}

TEST_F(DriverTest, ARowOpensAPushedFormThatEditsAndSaves) {
  Launch("DemoDelegate");
  // A row is named by its position in the grid, not by its Id cell: 1 is the second row, whose Id
  // is 18.
  ASSERT_TRUE(Tap("1").Ok);
  auto scene = Scene();
  EXPECT_EQ(scene.Main.Title, "Edit Person");
  EXPECT_EQ(scene.Main.LeftItem, "<Back");
  EXPECT_EQ(scene.Main.RightItem, "[Save]");
  EXPECT_EQ(scene.Main.SectionHeaders, (std::vector<std::string>{"Person", "Options"}));
  ASSERT_EQ(scene.Main.FormRows.size(), 4u);
  EXPECT_EQ(scene.Main.FormRows[0].Id, "f0");
  EXPECT_EQ(scene.Main.FormRows[0].Value, "Alan Turing");
  EXPECT_EQ(scene.Main.FormRows[1].Hint, "numbers");
  EXPECT_EQ(scene.Main.FormRows[2].Kind, "secure");
  // A secret row shows one bullet per character instead of its text, so its length can still be
  // read from the scene.
  EXPECT_EQ(scene.Main.FormRows[2].Value, "••••");
  EXPECT_EQ(scene.Main.FormRows[3].Kind, "switch");
  EXPECT_EQ(scene.Main.FormRows[3].Value, "off");
  // The picture shows what the text shows: the switch (off: an empty grey
  // track right of its knob) and the section heading above the first row.
  const Rect toggle = scene.Find("f3")->Frame;
  // Both frames are copied out of the scene, so they stay usable after scene is assigned anew. The
  // toggle's frame is used again once the switch is on.
  const Rect first = scene.Find("r0.0")->Frame;
  auto shot = Shot();
  // While the switch is off, the point 40 to the right of its left edge lies on bare track. It is
  // compared with a tolerance of 3 per channel, not exactly.
  EXPECT_TRUE(QuarnTest::PixelNear(shot->GetPixel(int(toggle.X() + 40), int(toggle.MidY())), {230, 230, 235, 255}, 3));
  // Counts dark pixels in the strip 20 high and 100 wide above the first row. Of its 2000 pixels
  // more than 20 must have a red value under 160, which a missing heading on a light ground would
  // not give.
  int heading = 0;
  for (int y = int(first.Y()) - 20; y < int(first.Y()); ++y)
    for (int x = 0; x < 100; ++x)
      if (shot->GetPixel(x, y).Red < 160) ++heading;
  EXPECT_GT(heading, 20) << "PERSON is drawn above the first row";

  // Typing adds to what an input already holds, so the old name is cleared first. The clear also
  // leaves the focus in f0, and the Type after it needs no target.
  ASSERT_TRUE(Clear("f0").Ok);
  ASSERT_TRUE(Type("Alan M. Turing").Ok);
  scene = Scene();
  EXPECT_EQ(scene.FirstResponder, "f0");
  EXPECT_EQ(scene.Keyboard, "system");
  EXPECT_EQ(scene.AccessoryItems, (std::vector<std::string>{"prev", "next", "hide"}));
  ASSERT_TRUE(Do("next").Ok);
  EXPECT_EQ(Scene().FirstResponder, "f1");
  // Nothing is cleared here, so 42 lands behind the existing digits of the age. That is why the
  // saved age is 4142 and not 42.
  ASSERT_TRUE(Type("42").Ok);
  ASSERT_TRUE(Return().Ok);  // Next: on to the PIN
  EXPECT_EQ(Scene().FirstResponder, "f2");
  ASSERT_TRUE(Type("7").Ok);
  // Four bullets became five: the typed 7 was added at the end of the secret, as the saved Pin
  // shows further down.
  EXPECT_EQ(Scene().Main.FormRows[2].Value, "•••••");
  ASSERT_TRUE(Do("hide").Ok);
  EXPECT_EQ(Scene().Keyboard, "");
  ASSERT_TRUE(Toggle("f3").Ok);
  EXPECT_EQ(Scene().Main.FormRows[3].Value, "on");
  // With the switch on, the knob has moved away from the left end, so 8 pixels in the track shows
  // its green. The toggle has kept its place, so the frame read earlier still applies.
  EXPECT_TRUE(QuarnTest::PixelNear(Shot()->GetPixel(int(toggle.X() + 8), int(toggle.MidY())), {77, 217, 99, 255}, 3));
  // A name in quotes is looked up by title instead of by id.
  ASSERT_TRUE(Tap("\"Save\"").Ok);
  scene = Scene();
  EXPECT_EQ(scene.Main.Title, "People");
  EXPECT_EQ(scene.Main.GridRows[1].Cells[1], "Alan M. Turing");
  // The edits are checked in the application's own data too, since the grid shows neither the age,
  // the PIN nor the switch.
  EXPECT_EQ(DemoApp::People()[1].Age, 4142);
  EXPECT_EQ(DemoApp::People()[1].Pin, "19127");
  EXPECT_TRUE(DemoApp::People()[1].Active);

  // The second visit leaves through Back without an edit, the other way out of the pushed form.
  ASSERT_TRUE(Tap("0").Ok);
  ASSERT_TRUE(Back().Ok);
  EXPECT_EQ(Scene().Main.Title, "People");
  EXPECT_FALSE(Back().Ok);  // the root has no Back button
}

TEST_F(DriverTest, AlertsShowTheirActionsAndTheChosenOneRuns) {
  Launch("DemoDelegate");
  // d2 is the detail button of row 2 and not the row itself, so it brings up an alert with that
  // person's name instead of the form.
  auto outcome = Tap("d2");
  ASSERT_TRUE(outcome.Ok);
  EXPECT_TRUE(outcome.NewAlert);
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert.has_value());
  EXPECT_EQ(scene.Alert->Title, "Person");
  EXPECT_EQ(scene.Alert->Message, "Grace Hopper");
  EXPECT_TRUE(scene.MainCovered);
  // An alert's action can be chosen by its position, as here, or by its title in any case: "add"
  // below picks Add.
  ASSERT_TRUE(Alert("0").Ok);
  EXPECT_FALSE(Scene().Alert.has_value());

  ASSERT_TRUE(Tap("t1").Ok);
  scene = Scene();
  ASSERT_TRUE(scene.Alert.has_value());
  EXPECT_EQ(scene.Alert->Actions, (std::vector<std::string>{"Add", "Cancel"}));
  EXPECT_EQ(scene.Alert->Cancel, (std::vector<bool>{false, true}));
  // Only the start is compared. What is in front comes first in a render, then the marker line,
  // then the screen it covers.
  EXPECT_THAT(Render(), ::testing::StartsWith("alert: Add a person?\n"
                                              "  A new row is added at the end.\n"
                                              "  a0 Add  a1 Cancel (cancel)\n"
                                              "(under popup)\n"
                                              "== People ==\n"));
  ASSERT_TRUE(Alert("add").Ok);
  EXPECT_EQ(Scene().Main.GridRows.size(), 4u);

  // Saving a form without a name shows why it did not save.
  ASSERT_TRUE(Tap("3").Ok);
  ASSERT_TRUE(Clear("f0").Ok);
  // nr is the id of the item at the right of the title line, here Save. The refused save leaves
  // the form open beneath the alert, so the title is still Edit Person.
  ASSERT_TRUE(Tap("nr").Ok);
  scene = Scene();
  ASSERT_TRUE(scene.Alert.has_value());
  EXPECT_EQ(scene.Alert->Message, "Name is required");
  EXPECT_EQ(scene.Main.Title, "Edit Person");
}

TEST_F(DriverTest, OnThePadTheFormIsAPopupOverTheGrid) {
  Launch("DemoDelegate", DeviceProfile::Pad());
  ASSERT_TRUE(Tap("0").Ok);
  auto scene = Scene();
  ASSERT_EQ(scene.Popups.size(), 1u);
  // The popup is centred across the pad's width of 768: (768 - 500) / 2 = 134.
  EXPECT_EQ(scene.Popups[0].Frame, (Rect{134, 108, 500, 308}));
  EXPECT_EQ(scene.Popups[0].Over, "People");
  EXPECT_EQ(scene.Popups[0].Content.Title, "Edit Person");
  EXPECT_EQ(scene.Popups[0].Content.LeftItem, "[Done]");
  EXPECT_TRUE(scene.MainCovered);
  EXPECT_EQ(scene.Front().FormRows.at(0).Value, "Ada Lovelace");
  // The star before row 0 marks the row whose form is open. The word in brackets at the end of a
  // form row is its return key, Next until the last input and Done there.
  EXPECT_EQ(Render(),
            "== Edit Person ==  [Done]  [Save]\n"
            "-- Person --\n"
            "f0   Name    [Ada Lovelace] [Next]\n"
            "f1   Age     [36] (numbers) [Next]\n"
            "f2   PIN     [••••] [Done]\n"
            "-- Options --\n"
            "f3   Active  (on)\n"
            "(popup 500x308 at 134,108 over People)\n"
            "(under popup)\n"
            "== People ==\n"
            "search: (Name)\n"
            "   | Id | Name         | City\n"
            "*0 | 17 | Ada Lovelace | London  [d0]\n"
            " 1 | 18 | Alan Turing  | Wilmslow  [d1]\n"
            " 2 | 19 | Grace Hopper | Arlington  [d2]\n"
            "toolbar: t1:add t2:busy t3:fetch\n"
            "screen: portrait 768x1024\n");

  // The grid's toolbar under the popup is addressable, but a tap on it goes
  // to what covers it: the popup's background, which closes the popup.
  auto covered = Tap("t1");
  // A tap that lands on something else still succeeds. CoveredBy tells what took it, so a caller
  // has to look at both.
  ASSERT_TRUE(covered.Ok);
  EXPECT_EQ(covered.CoveredBy, "the area around the screen \"Edit Person\"");
  scene = Scene();
  EXPECT_TRUE(scene.Popups.empty());
  EXPECT_EQ(scene.Main.Title, "People");

  ASSERT_TRUE(Tap("1").Ok);
  ASSERT_TRUE(Done().Ok);
  EXPECT_TRUE(Scene().Popups.empty());
  ASSERT_TRUE(Tap("1").Ok);
  ASSERT_TRUE(Outside().Ok);
  EXPECT_TRUE(Scene().Popups.empty());

  // Typing into a covered target fails instead of reaching the input that
  // had the focus before.
  ASSERT_TRUE(Tap("1").Ok);
  // Gives f1 the focus first, so that a stray y would have an input to land in. Unlike the covered
  // tap above, covered typing is an error.
  ASSERT_TRUE(Type("x", "f1").Ok);
  auto typed = Type("y", "t1");
  EXPECT_FALSE(typed.Ok);
  EXPECT_NE(typed.Error.find("covered"), std::string::npos) << typed.Error;
}

TEST_F(DriverTest, RotationReshapesTheScreenAndTheGridFollows) {
  Launch("DemoDelegate");
  ASSERT_TRUE(Rotate("left").Ok);
  auto scene = Scene();
  EXPECT_EQ(scene.Main.GridRows.size(), 3u);
  auto row = scene.Find("0");
  ASSERT_NE(row, nullptr);
  // Turned on its side, the 320x568 phone is 568 wide, and a row found after the turn must already
  // span that width.
  EXPECT_EQ(row->Frame.Width(), 568);
  EXPECT_FALSE(Rotate("sideways").Ok);
}

TEST_F(DriverTest, AVerbThatNamesNothingFailsClearlyAndTheAppGoesOn) {
  Launch("DemoDelegate");
  auto outcome = Tap("r9.9");
  EXPECT_FALSE(outcome.Ok);
  EXPECT_EQ(outcome.Error, "nothing on screen is named r9.9");
  EXPECT_FALSE(Do("frobnicate now").Ok);
  EXPECT_FALSE(Type("text").Ok);  // nothing has the focus
  EXPECT_FALSE(Alert("0").Ok);
  // After five refused verbs an ordinary tap must still work.
  EXPECT_TRUE(Tap("0").Ok);
}

TEST_F(DriverTest, PickersDatePickersAndCustomKeysAreDrivenAsInputViews) {
  Launch("InputDemoDelegate");
  ASSERT_TRUE(Pick("i1", "blue").Ok);
  auto scene = Scene();
  EXPECT_EQ(scene.Keyboard, "picker");
  EXPECT_EQ(scene.KeyboardHeight, 216);
  // The star marks the chosen entry. Pick found it although blue was given in lower case.
  EXPECT_THAT(scene.Render(), ::testing::HasSubstr("picker: Red | Green | *Blue"));
  // Contains compares whole lines, so nothing may follow the closing bracket. The star after the
  // value marks the input with the focus.
  EXPECT_THAT(scene.Main.Lines, ::testing::Contains("i1 [Blue]* (picker)"));
  EXPECT_FALSE(Pick("i1", "Purple").Ok);
  // An entry can also be picked by its position, counted from 0: 0 is Red.
  ASSERT_TRUE(Pick("i1", "0").Ok);
  EXPECT_THAT(Scene().Main.Lines, ::testing::Contains("i1 [Red]* (picker)"));

  ASSERT_TRUE(Pick("i2", "2024-02-29").Ok);
  scene = Scene();
  EXPECT_EQ(scene.FirstResponder, "i2");
  EXPECT_EQ(scene.Keyboard, "date");
  EXPECT_THAT(scene.Main.Lines, ::testing::Contains("i2 [2024-02-29]* (date)"));
  // 2024 is a leap year and 2023 is not, so the same day is accepted above and refused here
  // instead of being moved to 1 March.
  EXPECT_FALSE(Pick("i2", "2023-02-29").Ok);

  ASSERT_TRUE(Tap("i3").Ok);
  EXPECT_EQ(Scene().Keyboard, "custom");
  ASSERT_TRUE(Do("key SELECT").Ok);
  ASSERT_TRUE(Do("key LIMIT").Ok);  // off-screen at first: the keys scroll to it
  // The custom keys put a space after their word, hence the one before the bracket.
  EXPECT_THAT(Scene().Main.Lines, ::testing::Contains("i3 [SELECT LIMIT ]*"));
  EXPECT_FALSE(Do("key DROP").Ok);
}

TEST_F(DriverTest, TheBusyIndicatorShowsOnTheTitleLineAndBlocksTheScreenWhileBusy) {
  Launch("DemoDelegate");
  ASSERT_TRUE(Tap("t2").Ok);
  auto scene = Scene();
  EXPECT_TRUE(scene.Main.Busy);
  EXPECT_THAT(Render(), ::testing::StartsWith("== People ==  [busy]\n"));
  auto blocked = Tap("1");
  EXPECT_EQ(blocked.CoveredBy, "the busy indicator");
  EXPECT_EQ(Scene().Main.Title, "People");  // nothing opened
  // The clock is moved on by 1000 to let the busy work end. The same tap that was blocked above
  // then opens the form.
  Advance(1000);
  EXPECT_FALSE(Scene().Main.Busy);
  ASSERT_TRUE(Tap("1").Ok);
  EXPECT_EQ(Scene().Main.Title, "Edit Person");
}

TEST_F(DriverTest, DeviceRelaunchesWithTheOtherProfileOnTheSameSandbox) {
  Launch("DemoDelegate");
  // Written before the relaunch, so finding it afterwards shows that the data folder was neither
  // replaced nor emptied.
  Data().WriteFile("sandbox-marker", "kept");
  ASSERT_TRUE(Do("device pad").Ok);
  EXPECT_EQ(Driver().Settings().Profile.Name, "pad");
  EXPECT_EQ(Driver().Settings().Options.DataRoot, Data().Path());
  EXPECT_EQ(Data().Read("sandbox-marker"), "kept");
  ASSERT_TRUE(Tap("0").Ok);
  EXPECT_EQ(Scene().Popups.size(), 1u);  // the pad shows the form as a popup
  EXPECT_FALSE(Do("device watch").Ok);
}

TEST_F(DriverTest, AnAmbiguousTitleListsTheCandidates) {
  Platform::Scene scene;
  // The scene is built by hand, since this test needs only elements and no running screen. Two of
  // them share the title Save under different ids.
  scene.Elements = {{"nr", "item", "Save", false, {}, {}}, {"b:Save", "button", "Save", false, {}, {}},
                    {"b7", "button", "Cancel", true, {}, {}}};
  std::string error;
  // Titles match in any case, so "save" fits both. Resolve then returns null and lists the ids in
  // the order of the elements. Ids ignore case as well: NR finds nr.
  EXPECT_EQ(Driver().Resolve(scene, "\"save\"", &error), nullptr);
  EXPECT_EQ(error, "\"save\" is ambiguous: nr, b:Save");
  EXPECT_EQ(Driver().Resolve(scene, "\"Cancel\"", &error)->Id, "b7");
  EXPECT_EQ(Driver().Resolve(scene, "NR", &error)->Id, "nr");
}

TEST_F(DriverTest, MenusAndTabStripsGetTheirIdsFromTheirRoles) {
  Launch("MenuDemoDelegate");
  auto scene = Scene();
  std::vector<std::string> ids;
  for (const auto& item : scene.Main.Items) ids.push_back(item.Id + " " + item.Title);
  // The position restarts at 0 for each role, so the first tab and the first menu entry are both
  // number 0 under their own prefix.
  EXPECT_EQ(ids, (std::vector<std::string>{"tab0 Query 1", "tab1 Query 2", "m0 Copy", "m1 Paste", "m2 Delete"}));
  ASSERT_TRUE(Tap("m1").Ok);
  ASSERT_TRUE(Tap("\"query 2\"").Ok);
  ASSERT_TRUE(Tap("x0").Ok);
  EXPECT_EQ(DemoApp::ChosenEntries(), (std::vector<std::string>{"Paste", "Query 2", "close 0"}));
  // The close button x0 was only reported: Query 2 is still tab1 and, as the tab tapped last, has
  // the star.
  EXPECT_THAT(Render(), ::testing::HasSubstr("*tab1 Query 2  [x1]"));
}

// A picture shows outside text as the terminal prints it: the escapes, not
// the controls.
TEST_F(DriverTest, AShotDrawsControlsAndBidiOverridesAsTheirEscapes) {
  Launch("DemoDelegate");
  ASSERT_TRUE(Tap("1").Ok);
  // Clears the input first, so the second picture does not also hold the first text. The picture
  // comes back as the file's bytes.
  auto shotOf = [&](const std::string& typed, const std::string& file) {
    EXPECT_TRUE(Do("clear f0").Ok);
    EXPECT_TRUE(Do("type f0 " + typed).Ok);
    EXPECT_TRUE(Do("shot " + Data() / file).Ok);
    return Data().Read(file);
  };
  // The literal is split before cd because both letters are hex digits and would otherwise become
  // part of the last escape.
  const std::string raw = shotOf("ab\x1b[2J\a\xe2\x80\xae" "cd", "raw.png");
  const std::string escaped = shotOf("ab\\x1b[2J\\x07\\u202ecd", "escaped.png");
  // Two empty reads would also be equal, so this keeps the comparison below from passing on
  // nothing.
  EXPECT_FALSE(raw.empty());
  // Compared with == inside EXPECT_TRUE, because EXPECT_EQ would print both pictures' bytes on a
  // failure.
  EXPECT_TRUE(raw == escaped) << "the two pictures differ";
}

TEST_F(DriverTest, TheSceneAsJsonAndTheTree) {
  Launch("DemoDelegate");
  auto json = Scene().ToJson();
  EXPECT_EQ(json["Main"]["Title"], "People");
  EXPECT_EQ(json["Main"]["GridRows"].size(), 3u);
  auto shot = Do("shot " + Data() / "screen.png");
  ASSERT_TRUE(shot.Ok) << shot.Error;
  // A PNG file begins with one byte that is not text, followed by the letters PNG, hence the
  // offset of 1.
  EXPECT_EQ(Data().Read("screen.png").substr(1, 3), "PNG");
  // The toolbar is drawn: its grey bar, and each item's title on it.
  const Rect add = Scene().Find("t1")->Frame;
  auto picture = Image::FromFile(Data() / "screen.png");
  // Column 317 is close to the right edge of the 320 wide screen, away from the titles, so the
  // bar's own grey is read there.
  EXPECT_TRUE(QuarnTest::PixelNear(picture->GetPixel(317, int(add.MidY())), {247, 247, 247, 255}));
  // The bar is 247 in each channel, so a pixel with red or blue under 200 belongs to the title and
  // not to the ground.
  int title = 0;
  for (int y = int(add.Y()); y < int(add.MaxY()); ++y)
    for (int x = int(add.X()); x < int(add.MaxX()); ++x)
      if (picture->GetPixel(x, y).Red < 200 || picture->GetPixel(x, y).Blue < 200) ++title;
  EXPECT_GT(title, 10) << "add is written on the bar";
  auto tree = Do("tree").Output;
  EXPECT_NE(tree.find("CollectionView"), std::string::npos);
  EXPECT_NE(tree.find("\"Ada Lovelace\""), std::string::npos);
}

TEST_F(DriverTest, ATouchThatWentElsewhereSaysInWordsWhatItLandedOn) {
  Launch("DemoDelegate");
  ASSERT_TRUE(Tap("d0").Ok);  // an alert over the grid
  // A tap beside an alert does not close it, unlike one beside a popup: the alert is still there
  // to be answered next.
  auto underAlert = Tap("1");
  EXPECT_EQ(underAlert.CoveredBy, "the area around the alert \"Person\"");
  ASSERT_TRUE(Alert("OK").Ok);
  ASSERT_TRUE(Tap("t2").Ok);
  EXPECT_EQ(Tap("1").CoveredBy, "the busy indicator");
  Advance(1000);
  // An empty CoveredBy means that the tap reached the row itself.
  EXPECT_EQ(Tap("1").CoveredBy, "");
}

TEST_F(DriverTest, AVerbWaitingOnAnotherThreadShowsTheBusyScreenOnceBeforeItsResult) {
  Launch("DemoDelegate");
  // In Pool mode the job runs on another thread, so the tap on t3 really has to wait for it and
  // the waiting handler gets its call.
  Executor::Default().SetMode(Executor::Mode::Pool);
  std::vector<std::string> shown;
  Driver().SetWaitingHandler([&] { shown.push_back(Driver().Render()); });
  ASSERT_TRUE(Tap("t3").Ok);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_THAT(shown[0], ::testing::StartsWith("== People ==  [busy]\n"));
  EXPECT_FALSE(Scene().Main.Busy);  // the verb returns with the job's result
  ASSERT_TRUE(Tap("t1").Ok);        // no wait, no waiting screen
  EXPECT_EQ(shown.size(), 1u);
  // The handler refers to the local list shown, so it is taken off before that list goes out of
  // scope.
  Driver().SetWaitingHandler(nullptr);
}

}  // namespace
