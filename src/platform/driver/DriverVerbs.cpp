/*
 * Maps each verb's name to a handler that checks its arguments and calls the driver. Built-in
 * verbs sit in a constant table and added ones in a second list; lookup and help read both,
 * built-ins first. A handler gets the line's arguments twice, split into words and as the unsplit
 * rest, and uses the rest where spaces or quotes matter. Missing or malformed arguments give a
 * usage failure before the driver is touched.
 */
#include "platform/driver/DriverVerbs.h"

#include <algorithm>
#include <utility>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/driver/SceneBuilder.h"
#include "platform/mail/MailComposer.h"
#include "platform/driver/VerbText.h"

namespace Platform {

namespace {

using Words = std::vector<std::string>;

std::optional<int> Number(const std::string& text) { return VerbText::ToInt(text); }

// The text after the first word of `rest`.
std::string AfterFirst(const std::string& rest, const Words& words) {
  // The words must not be empty, and `rest` must begin with the first of them, since the cut is
  // made by its length. For "d0 2024-05-01 09:30" the two characters of "d0" go, then the blank,
  // leaving "2024-05-01 09:30". The min keeps substr from throwing when `rest` is the shorter.
  auto tail = rest.substr(std::min(rest.size(), words.front().size()));
  auto begin = tail.find_first_not_of(" \t");
  return begin == std::string::npos ? std::string() : tail.substr(begin);
}

VerbOutcome Usage(const std::string& name, const std::string& arguments) {
  return VerbOutcome::Failure("usage: " + name + " " + arguments);
}

// Ok keeps its default of true, so printing counts as success.
VerbOutcome Printing(std::string text) {
  VerbOutcome outcome;
  outcome.Output = std::move(text);
  return outcome;
}

// A verb with no arguments.
Driver::VerbHandler Plain(VerbOutcome (Driver::*verb)()) {
  // The member pointer is captured by value; words typed after such a verb are ignored.
  return [verb](Driver& driver, const Words&, const std::string&) { return (driver.*verb)(); };
}

// A verb whose whole argument is one id or title.
Driver::VerbHandler OnId(VerbOutcome (Driver::*verb)(const std::string&), std::string name, std::string arguments) {
  // Captures by copy, because the handler lives on in the verb table after the strings passed here
  // are gone. `rest` is handed over with any quotes still on it.
  return [=](Driver& driver, const Words&, const std::string& rest) {
    return rest.empty() ? Usage(name, arguments) : (driver.*verb)(rest);
  };
}

// Finishes the presented mail composer with the named result.
VerbOutcome FinishMail(Driver& driver, const Words& words) {
  static const std::pair<const char*, MailComposeResult> Results[] = {{"send", MailComposeResult::Sent},
                                                                      {"save", MailComposeResult::Saved},
                                                                      {"cancel", MailComposeResult::Cancelled},
                                                                      {"fail", MailComposeResult::Failed}};
  for (const auto& [word, result] : Results) {
    // With no words every entry is skipped, so a bare `mail` ends at the usage message, as an
    // unknown result does. The word must match exactly.
    if (words.empty() || words[0] != word) continue;
    auto composer = MailComposer::Presented();
    if (!composer) return VerbOutcome::Failure("no mail composer is shown");
    // The composer is looked up before the turn is queued, so its absence is reported as a failure
    // and nothing runs. Finish itself runs inside Run, as an event of the main queue.
    driver.Run([composer, result = result] { composer->Finish(result); });
    return VerbOutcome{};
  }
  return Usage("mail", "<send | save | cancel | fail>");
}

// The verb's name is what Accessory receives as the title, so one factory serves next, prev, hide
// and row.
Driver::VerbHandler OnAccessory(std::string name) {
  return [name](Driver& driver, const Words&, const std::string&) { return driver.Accessory(name); };
}

// Built on first use and never changed afterwards, so pointers to its entries stay good for the
// rest of the run. The order here is the order in the help.
const std::vector<DriverVerb>& BuiltIn() {
  static const std::vector<DriverVerb> verbs{
      {.Name = "tap",
       .Arguments = "<id> | <x> <y>",
       .Summary = "touch an element (scrolled into view first) or a point",
       .Run = [](Driver& driver, const Words& words, const std::string& rest) {
         // Exactly two numbers mean a point: "tap 10 20" touches (10, 20). Anything else, such as
         // "tap 0" or a quoted title with spaces, goes whole to Tap as an id.
         if (words.size() == 2 && Number(words[0]) && Number(words[1]))
           return driver.TapAt(Point{double(*Number(words[0])), double(*Number(words[1]))});
         return rest.empty() ? Usage("tap", "<id> | <x> <y>") : driver.Tap(rest);
       }},
      {.Name = "outside", .Summary = "touch outside the top popup", .Run = Plain(&Driver::Outside)},
      {.Name = "drag",
       .Arguments = "<x1> <y1> <x2> <y2> [steps]",
       .Summary = "move a finger from one point to another",
       .Run = [](Driver& driver, const Words& words, const std::string&) {
         std::vector<int> n;
         for (const auto& word : words)
           if (auto value = Number(word)) n.push_back(*value);
         // Words that are not numbers were left out of `n`, so a differing count reveals them:
         // "drag 10 20 30 40 x" gives 4 numbers for 5 words and is refused. Without a fifth number
         // the drag takes 4 steps.
         if (n.size() < 4 || n.size() != words.size()) return Usage("drag", "<x1> <y1> <x2> <y2> [steps]");
         return driver.Drag(Point{double(n[0]), double(n[1])}, Point{double(n[2]), double(n[3])},
                            n.size() > 4 ? n[4] : 4);
       }},
      {.Name = "type",
       .Arguments = "[<id>] <text>",
       .Summary = "type into an input (tapped first when an id is given)",
       .Run = [](Driver& driver, const Words&, const std::string& rest) {
         // The id is split off before unquoting, so quotes around the text alone are removed. An
         // empty Id leaves the focus where it is, and the text goes to the current first
         // responder.
         auto line = driver.SplitTyped(rest);
         return driver.Type(VerbText::Unquote(line.Text), line.Id);
       }},
      {.Name = "clear",
       .Arguments = "[<id>]",
       .Summary = "empty an input",
       .Run = [](Driver& driver, const Words&, const std::string& rest) {
         // Text after the id is dropped; with no id the clear applies without naming an input.
         return driver.Clear(driver.SplitTyped(rest).Id);
       }},
      {.Name = "return", .Summary = "the keyboard's return key", .Run = Plain(&Driver::Return)},
      {.Name = "next", .Summary = "keyboard bar: the next input", .Run = OnAccessory("next")},
      {.Name = "prev", .Summary = "keyboard bar: the previous input", .Run = OnAccessory("prev")},
      {.Name = "hide", .Summary = "keyboard bar: hide the keyboard", .Run = OnAccessory("hide")},
      {.Name = "row", .Summary = "keyboard bar: bring the input's row into view", .Run = OnAccessory("row")},
      {.Name = "key",
       .Arguments = "<title>",
       .Summary = "a key of a custom keyboard",
       .Run = [](Driver& driver, const Words&, const std::string& rest) {
         return rest.empty() ? Usage("key", "<title>") : driver.Key(VerbText::Unquote(rest));
       }},
      {.Name = "toggle", .Arguments = "<id>", .Summary = "flip a switch", .Run = OnId(&Driver::Toggle, "toggle", "<id>")},
      {.Name = "pick",
       .Arguments = "<id> <value>",
       .Summary = "choose a picker row, a date (yyyy-mm-dd[ hh:mm]) or a page",
       .Run = [](Driver& driver, const Words& words, const std::string& rest) {
         // This check also guards AfterFirst, which needs a first word. The id is a single word,
         // while the value is everything after it, so a date with a time or a title with spaces
         // arrives in one piece.
         if (words.size() < 2) return Usage("pick", "<id> <value>");
         return driver.Pick(words[0], VerbText::Unquote(AfterFirst(rest, words)));
       }},
      {.Name = "search",
       .Arguments = "<text>",
       .Summary = "type into the search bar",
       .Run = [](Driver& driver, const Words&, const std::string& rest) { return driver.Search(VerbText::Unquote(rest)); }},
      {.Name = "cancelsearch", .Summary = "the search bar's Cancel button", .Run = Plain(&Driver::CancelSearch)},
      {.Name = "swipe",
       .Arguments = "<id> <page>",
       .Summary = "swipe a paged view to a page (1 first)",
       .Run = [](Driver& driver, const Words& words, const std::string&) {
         // The size test comes first because words[1] is read next, and the number test makes the
         // dereference below valid.
         if (words.size() < 2 || !Number(words[1])) return Usage("swipe", "<id> <page>");
         return driver.Swipe(words[0], *Number(words[1]));
       }},
      {.Name = "scroll",
       .Arguments = "<id> <row | yN | xN>",
       .Summary = "scroll to a row or to an offset",
       .Run = [](Driver& driver, const Words& words, const std::string&) {
         // The target stays text, since forms such as "1.2" and "y120" are not plain integers.
         return words.size() < 2 ? Usage("scroll", "<id> <row | yN | xN>") : driver.Scroll(words[0], words[1]);
       }},
      {.Name = "move",
       .Arguments = "<from> <to>",
       .Summary = "move a row of a table in editing mode",
       .Run = [](Driver& driver, const Words& words, const std::string&) {
         return words.size() < 2 ? Usage("move", "<from> <to>") : driver.Move(words[0], words[1]);
       }},
      {.Name = "alert",
       .Arguments = "<index | title>",
       .Summary = "press an action of the alert",
       .Run = OnId(&Driver::Alert, "alert", "<index | title>")},
      {.Name = "done", .Summary = "the top popup's Done item", .Run = Plain(&Driver::Done)},
      {.Name = "back", .Summary = "the navigation bar's back button, else the first Back shown", .Run = Plain(&Driver::Back)},
      {.Name = "rotate",
       .Arguments = "<portrait | upside | left | right | faceup | facedown>",
       .Summary = "turn the device",
       .Run = [](Driver& driver, const Words& words, const std::string&) {
         return words.empty() ? Usage("rotate", "<orientation>") : driver.Rotate(words[0]);
       }},
      {.Name = "device",
       .Arguments = "<phone | pad | phone-notch>",
       .Summary = "relaunch on another device with the same data",
       .Run = [](Driver& driver, const Words& words, const std::string&) {
         return words.empty() ? Usage("device", "<phone | pad | phone-notch>") : driver.Device(words[0]);
       }},
      {.Name = "mail",
       .Arguments = "<send | save | cancel | fail>",
       .Summary = "finish the mail composer with that result",
       .Run = [](Driver& driver, const Words& words, const std::string&) { return FinishMail(driver, words); }},
      {.Name = "wait",
       .Arguments = "<ms>",
       .Summary = "let time pass (network waits take real time in any case)",
       .Run = [](Driver& driver, const Words& words, const std::string&) {
         // A missing word and a word that is no number both end as an empty optional, so one test
         // covers both.
         auto ms = words.empty() ? std::nullopt : Number(words[0]);
         return ms ? driver.Wait(*ms) : Usage("wait", "<ms>");
       }},
      {.Name = "render", .Summary = "show the screen again", .Run = [](Driver&, const Words&, const std::string&) {
         // Nothing to do here: the screen is shown again after each verb, so an empty success is
         // enough.
         return VerbOutcome{};
       }},
      {.Name = "tree",
       .Summary = "every view with its frame (for debugging)",
       .Run = [](Driver&, const Words&, const std::string&) { return Printing(SceneBuilder::Tree()); }},
      {.Name = "scene",
       .Summary = "the screen as JSON",
       .Run = [](Driver& driver, const Words&, const std::string&) {
         // Takes a new scene at each call and indents the JSON by two spaces; the newline ends the
         // last line.
         return Printing(driver.Scene().ToJson().dump(2) + "\n");
       }},
      {.Name = "shot",
       .Arguments = "<file.png>",
       .Summary = "save a picture of the screen",
       .Run = [](Driver& driver, const Words&, const std::string& rest) {
         // Unquoting the whole rest lets a path contain spaces.
         return rest.empty() ? Usage("shot", "<file.png>") : driver.Shot(VerbText::Unquote(rest));
       }},
      {.Name = "help",
       .Summary = "this list",
       .Run = [](Driver&, const Words&, const std::string&) { return Printing(DriverVerbs::Help()); }},
      {.Name = "quit", .Summary = "end the program", .Run = Plain(&Driver::Quit)},
  };
  return verbs;
}

// Kept apart from the built-in table so that one can stay constant. Being created on first use,
// the list is ready however early a verb is added.
std::vector<DriverVerb>& Added() {
  static std::vector<DriverVerb> verbs;
  return verbs;
}

}  // namespace

// Returns copies, so the result is unaffected by a later Add.
std::vector<DriverVerb> DriverVerbs::All() {
  std::vector<DriverVerb> verbs = BuiltIn();
  verbs.insert(verbs.end(), Added().begin(), Added().end());
  return verbs;
}

// Names match exactly, including case. Built-ins are searched first, so an added verb does not
// replace a built-in of the same name. A pointer to an added verb holds until the next Add, which
// may erase or reallocate. as_const gives both list pointers one type, which the braced list
// needs.
const DriverVerb* DriverVerbs::Find(const std::string& name) {
  for (const std::vector<DriverVerb>* list : {&BuiltIn(), &std::as_const(Added())})
    for (const auto& verb : *list)
      if (verb.Name == name) return &verb;
  return nullptr;
}

void DriverVerbs::Add(DriverVerb verb) {
  // Adding a name again replaces the earlier added verb and moves it to the end of the help. The
  // name is compared here, before the verb is moved from.
  std::erase_if(Added(), [&](const DriverVerb& v) { return v.Name == verb.Name; });
  Added().push_back(std::move(verb));
}

std::string DriverVerbs::Help() {
  const auto verbs = All();
  std::size_t width = 0;
  auto head = [](const DriverVerb& verb) { return verb.Name + (verb.Arguments.empty() ? "" : " " + verb.Arguments); };
  // The column is as wide as the longest head, but at most 32, so one long head cannot push all
  // the summaries far to the right.
  for (const auto& verb : verbs) width = std::max(width, std::min<std::size_t>(head(verb).size(), 32));
  std::string text =
      "Verbs, one per line; the screen is shown again after each. An <id> is what the screen\n"
      "shows before an element (t1, f2, 0, d0, a0, ...) or its title in quotes (tap \"Save\").\n";
  // A long head gets a line of its own.
  for (const auto& verb : verbs) {
    // Both kinds of gap start the summary after width + 4 characters. With a width of 32, "tap
    // <id> | <x> <y>" has 18 characters and gets a gap of 16: 2 + 18 + 16 = 36. The head of
    // `rotate` is longer than 32, so its summary goes on the next line behind 36 spaces.
    auto shown = head(verb);
    // Built by append: g++ 12 misreads "literal" + a temporary string as an
    // overlapping copy (-Wrestrict) once it is inlined here.
    std::string gap =
        shown.size() > width ? std::string("\n").append(width + 4, ' ') : std::string(width + 2 - shown.size(), ' ');
    text += "  " + shown + gap + verb.Summary + "\n";
  }
  return text;
}

}  // namespace Platform
