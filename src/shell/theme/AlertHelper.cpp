#include "shell/theme/AlertHelper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "model/store/AppSettings.h"
#include "platform/AlertController.h"
#include "platform/Application.h"
#include "platform/CompositeFormat.h"
#include "platform/Loop.h"
#include "platform/Window.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/TextTable.h"
#include "toolkit/ToolkitLog.h"

namespace QuarnLib {

namespace {

AlertHelper::LogWriter& Writer() {
  static AlertHelper::LogWriter writer;
  return writer;
}

std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // A nested failure is thrown as a wrapper of the type the code named.
  constexpr std::string_view wrapper = "std::_Nested_exception<";
  if (name.starts_with(wrapper) && name.ends_with('>')) name = name.substr(wrapper.size(), name.size() - wrapper.size() - 1);
  return name;
}

void AppendChain(const std::exception_ptr& error, bool withStack, std::string& text);

// A message built of parts (a server's text and its detail, a failure and
// its causes) shows no empty line or separator where a part was empty.
std::string WithoutBlankEnds(const std::string& message) {
  const auto blank = [](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; };
  std::size_t first = 0;
  std::size_t last = message.size();
  while (first < last && blank(message[first])) ++first;
  while (last > first && blank(message[last - 1])) --last;
  return message.substr(first, last - first);
}

// Appends one exception of the chain, then walks into its nested cause.
void AppendChain(const std::exception& e, bool withStack, std::string& text) {
  if (!text.empty()) text += '\n';
  text += e.what();
  if (withStack) text += "\n   at " + TypeName(typeid(e));
  try {
    std::rethrow_if_nested(e);
  } catch (...) {
    AppendChain(std::current_exception(), withStack, text);
  }
}

void AppendChain(const std::exception_ptr& error, bool withStack, std::string& text) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    AppendChain(e, withStack, text);
  } catch (...) {
    if (!text.empty()) text += '\n';
    text += "Unknown failure";
  }
}

// Without a writer of its own an entry goes to the toolkit's log file, one
// stamped line; before the launch set the log's folder, or when the file
// cannot be written, to the diagnostic output. Logging never stops an alert.
void WriteLog(const std::string& entry) {
  if (Writer()) {
    Writer()(entry);
    return;
  }
  try {
    Toolkit::ToolkitLog::WriteEntry(entry);
  } catch (...) {
    std::cerr << entry << std::endl;
  }
}

bool LogsExceptions() {
  auto application = QuarnLibApplication::Current();
  return application && application->Settings && application->Settings->LogExceptions;
}

void Present(const std::shared_ptr<Platform::AlertController>& alert) {
  Platform::Loop::AssertMain();
  std::shared_ptr<Platform::ViewController> presenter;
  if (auto* application = Platform::Application::Existing())
    if (auto window = application->KeyWindow()) presenter = window->RootViewController();
  // Before a key window exists the platform keeps the alert until one does.
  if (!presenter) presenter = std::make_shared<Platform::ViewController>();
  presenter->PresentViewController(alert, true);
}

}  // namespace

void AlertHelper::ShowMessage(const std::string& message, bool isError) {
  auto alert = Platform::AlertController::Create(isError ? TextTable::ErrorTitle() : TextTable::InformationTitle(),
                                                 WithoutBlankEnds(message), Platform::AlertControllerStyle::Alert);
  alert->AddAction(Platform::AlertAction::Create(TextTable::OkTitle(), Platform::AlertActionStyle::Default));
  Present(alert);
}

void AlertHelper::ShowMessages(const std::vector<std::string>& messages, bool isError) {
  if (messages.empty()) return;
  std::string text;
  for (const auto& message : messages)
    if (!message.empty()) text += (text.empty() ? "" : "\n") + message;
  ShowMessage(text, isError);
}

void AlertHelper::ShowException(const std::exception_ptr& error) {
  if (LogsExceptions()) LogException(error);
  ShowMessage(GetExceptionText(error, false), true);
}

void AlertHelper::ShowException(const std::exception& error) {
  if (LogsExceptions()) {
    std::string entry;
    AppendChain(error, true, entry);
    WriteLog(entry);
  }
  std::string text;
  AppendChain(error, false, text);
  ShowMessage(text, true);
}

void AlertHelper::Confirm(const std::string& title, const std::string& message, const std::string& confirmTitle,
                          const std::string& cancelTitle, std::function<void()> onConfirm) {
  auto alert = Platform::AlertController::Create(title, message, Platform::AlertControllerStyle::Alert);
  alert->AddAction(Platform::AlertAction::Create(confirmTitle, Platform::AlertActionStyle::Default,
                                                 [onConfirm = std::move(onConfirm)](Platform::AlertAction&) {
                                                   if (onConfirm) onConfirm();
                                                 }));
  alert->AddAction(Platform::AlertAction::Create(cancelTitle, Platform::AlertActionStyle::Cancel));
  Present(alert);
}

void AlertHelper::LogException(const std::exception_ptr& error) { WriteLog(GetExceptionText(error, true)); }

void AlertHelper::ShowFormattedMessage(const Platform::Value& argument, bool isError) {
  ShowMessage(Platform::FormatComposite(FormattedMessageText, {argument}), isError);
}

std::string AlertHelper::GetExceptionText(const std::exception_ptr& error, bool withStack) {
  std::string text;
  if (error) AppendChain(error, withStack, text);
  return text;
}

void AlertHelper::SetLogWriter(LogWriter writer) { Writer() = std::move(writer); }

}  // namespace QuarnLib
