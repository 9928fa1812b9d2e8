// The one table of the driver's verbs: the name, the arguments, a line of
// help and the handler. The driver runs a line through it, and `help` and
// the terminal's --help list it, so the help cannot drift from what runs.
#pragma once

#include <string>
#include <vector>

#include "platform/driver/Driver.h"

namespace Platform {

struct DriverVerb {
  std::string Name;
  std::string Arguments{};  // as the help shows them, e.g. "<id> <text>"
  std::string Summary;
  Driver::VerbHandler Run;
};

class DriverVerbs {
 public:
  // The verbs every driver takes, then those kits added, in help order.
  static std::vector<DriverVerb> All();
  static const DriverVerb* Find(const std::string& name);
  static void Add(DriverVerb verb);
  // One line per verb: its name and arguments, then its summary.
  static std::string Help();
};

}  // namespace Platform
