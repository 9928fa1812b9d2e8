// The operations on the app's own file area: folders and files below the
// Documents folder, seen as FileNode values. The file browsers list, create
// and delete nodes with them; the query-file, export and chart-image flows
// write and read the node the user chose. Every path is checked to stay
// below Documents; files are written by atomic replace, so a failed write
// never truncates the file it replaces. Synchronous, on the UI thread.
// Platform errors reach the caller (its action guard shows them).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QuarnLib {

class FileNode;
using FileNodePtr = std::shared_ptr<FileNode>;

class LocalFiles {
 public:
  // The folders, then the files, directly inside the node's folder (each
  // group as the platform lists it), less the app's own files (IsOwnFile, as
  // named): they are hidden by path, so a user's file that only shares part
  // of their names (weblogs.sql, a copy of quarn.sqlite) is listed.
  static std::vector<FileNodePtr> GetChildren(const FileNodePtr& node);
  // Creates the node's folder (and missing parents). False, with a message,
  // for a folder that exists (no message when quiet) and for a name the
  // file-name rule refuses (always a message).
  static bool CreateDirectory(const FileNode& node, bool quiet);
  // True for the app's own files, which no save, export, download or query
  // save may write: the local database and its journal, WAL and shared-memory
  // files (their names compared ignoring case), the key files, and the log
  // folder with everything in it. Checked both as named and with links
  // resolved.
  static bool IsOwnFile(const std::string& path);
  // The check of a save target before anything is asked or written: false,
  // with a message naming the file, for one of the app's own files.
  static bool CheckSaveTarget(const FileNode& node);
  // The same as a guard where a file is written: InvalidOperation with that
  // message.
  static void RefuseOwnFile(const std::string& path);
  static bool Exists(const FileNode& node);
  // Removes the node's folder when it is a folder node and exists (an
  // empty one only: removing a folder with content fails), else the file
  // at its path; nothing when neither is there.
  static void Delete(const FileNode& node);
  // UTF-8 without a byte-order mark. Both refuse the app's own files.
  static void WriteText(const FileNode& node, const std::string& text);
  static void WriteBytes(const FileNode& node, const std::string& bytes);
  // None when no file is at the path.
  static std::optional<std::string> ReadText(const FileNode& node);

  // The Documents folder.
  static FileNodePtr GetRootNode();
  // The folder `name` directly below Documents, created when missing.
  static FileNodePtr GetFolder(const std::string& name, bool quiet);
  static FileNodePtr GetLogFolder();
  // Today's log file in the log folder.
  static FileNodePtr GetLogFile();
  // One log entry (one line; line breaks escaped), stamped with the time.
  static void AppendLog(const std::string& message);
  static std::optional<std::string> ReadLog();
  // Saves the text as `fileName` in the save folder, replacing an older file
  // of that name; the file's full path.
  static std::string SaveTextFile(const std::string& text, const std::string& fileName);
};

}  // namespace QuarnLib
