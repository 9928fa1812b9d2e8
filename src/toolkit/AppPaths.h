// The folders and files the toolkit uses: a configurable base folder (which
// is also the root that every file-browser operation is confined to), the
// application's own folder, three fixed subfolders (the first holds the log),
// a sibling folder, the dated log file, embedded resource texts, a fixed-name
// data file searched in three places, and safe file names.
//
// An unset base folder is an InvalidOperation wherever it is needed; it never
// falls back to the current directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace QuarnLib::Toolkit {

struct AppPaths {
  // Fixed names.
  static constexpr const char* ApplicationFileName = "Quarn.config";
  static constexpr const char* FirstFolderName = "Logs";
  static constexpr const char* SecondFolderName = "Data";
  static constexpr const char* ThirdFolderName = "Temp";
  static constexpr const char* SiblingFolderName = "Shared";
  static constexpr const char* DataFileName = "Quarn.data";
  static constexpr const char* LogFileTemplate = "quarn-{}.log";  // the date in yyyyMMdd
  static constexpr const char* FileNameReplacement = "_";
  static constexpr const char* DataFileNotFoundText = "The data file was not found.";

  static std::optional<std::string> BaseFolder();
  static void SetBaseFolder(std::optional<std::string> folder);

  // The running program's folder, ending with the separator.
  static std::string ApplicationFolder();
  static std::string ApplicationFile();
  static std::string FirstSubfolder();
  static std::string SecondSubfolder();
  static std::string ThirdSubfolder();
  static std::string SiblingFolder();
  // The log folder (the first subfolder, created when missing) with the file
  // of the current local date of the main loop's clock.
  static std::string LogFilePath();

  // The whole text of the named resource of a module's resource folder
  // (UTF-8, or the Unicode encoding its byte-order mark names); nothing when
  // no module is given. NotFound when the resource is missing; ArgumentError
  // for a name that leaves the module's folder.
  static std::optional<std::string> ReadResourceText(const std::optional<std::filesystem::path>& module,
                                                     const std::string& name);

  // The text with \ / : * ? " < > | and control characters replaced.
  static std::string MakeSafeFileName(const std::string& text);

  // The first of: the base folder, its Data subfolder, the parent's Shared
  // folder, that holds the data file. Platform::Error with
  // DataFileNotFoundText otherwise.
  static std::string FindDataFile();

  // The base folder, resolved (InvalidOperation when unset).
  static std::filesystem::path Root();
  // A path confined to the root: relative paths are taken inside it; the
  // result is resolved (.., symbolic links) and must be the root or lie
  // inside it on a separator boundary (ArgumentError otherwise). With
  // keepLastLink the last part is not resolved, so a link names itself.
  static std::filesystem::path InsideRoot(const std::filesystem::path& path, bool keepLastLink = false);
  // The same check against any folder.
  static std::filesystem::path Inside(const std::filesystem::path& root, const std::filesystem::path& path,
                                      bool keepLastLink = false);
};

}  // namespace QuarnLib::Toolkit
