/*
 * Works out the toolkit's folders and files from one process-wide base folder, and confines
 * caller-supplied paths to a given root. The base folder sits behind a mutex and must be set
 * before a path that depends on it is asked for. Resource reading passes its name through the same
 * confinement check as the root functions, then converts the bytes to UTF-8 according to their
 * byte-order mark.
 */
#include "toolkit/AppPaths.h"

#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/Errors.h"
#include "platform/data/UnicodeText.h"
#include "toolkit/LocalTime.h"

namespace QuarnLib::Toolkit {

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so callers running during static initialisation
// find it ready.
std::mutex& BaseFolderMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<std::string>& BaseFolderValue() {
  static std::optional<std::string> value;
  return value;
}

// Treats an empty text like an unset folder. The caller gets its own copy, so a later
// SetBaseFolder does not affect work in progress.
std::string RequiredBaseFolder() {
  auto folder = AppPaths::BaseFolder();
  if (!folder || folder->empty()) throw Platform::InvalidOperation("the base folder is not set");
  return *folder;
}

// The separator is added before comparing so that "/srv/base2" does not count as lying within
// "/srv/base". A root of "/" already ends with one and is used as it is.
bool IsWithin(const fs::path& root, const fs::path& path) {
  const std::string rootText = root.generic_string();
  const std::string pathText = path.generic_string();
  if (pathText == rootText) return true;
  const std::string prefix = rootText.ends_with('/') ? rootText : rootText + '/';
  return pathText.starts_with(prefix);
}

// UTF-16 or UTF-32 code units to UTF-8.
std::string Utf8FromUnits(const std::string& bytes, std::size_t start, int unitSize, bool bigEndian) {
  // Builds the value from the most significant byte down. The little-endian bytes 41 00 are read
  // in the order 00, 41 and give 0x0041.
  const auto unit = [&](std::size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < unitSize; ++i) {
      const auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : unitSize - 1 - i)]);
      value = (value << 8) | byte;
    }
    return value;
  };
  std::string text;
  // Only whole units are read; leftover bytes at the end that do not fill a unit are dropped.
  for (std::size_t at = start; at + unitSize <= bytes.size(); at += unitSize) {
    uint32_t c = unit(at);
    // A high surrogate joins the low one after it: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
    // = 0x1F600. The extra step of at skips the low half, which would otherwise be converted a
    // second time.
    if (unitSize == 2 && c >= 0xD800 && c <= 0xDBFF && at + 2 * unitSize <= bytes.size()) {
      const uint32_t low = unit(at + unitSize);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        at += unitSize;
      }
    }
    // Unpaired surrogates and values beyond the Unicode range have no valid UTF-8 form, so they
    // become the replacement character U+FFFD.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    Platform::AppendUtf8(text, static_cast<char32_t>(c));
  }
  return text;
}

}  // namespace

std::optional<std::string> AppPaths::BaseFolder() {
  // The copy for the return value is made while the lock is held; no reference to the shared value
  // leaves the function.
  std::lock_guard lock(BaseFolderMutex());
  return BaseFolderValue();
}

void AppPaths::SetBaseFolder(std::optional<std::string> folder) {
  std::lock_guard lock(BaseFolderMutex());
  BaseFolderValue() = std::move(folder);
}

std::string AppPaths::ApplicationFolder() {
  // On Linux this link names the running executable, so the result does not depend on the current
  // directory.
  std::string folder = fs::read_symlink("/proc/self/exe").parent_path().string();
  if (!folder.ends_with(fs::path::preferred_separator)) folder += fs::path::preferred_separator;
  return folder;
}

std::string AppPaths::ApplicationFile() { return ApplicationFolder() + ApplicationFileName; }

std::string AppPaths::FirstSubfolder() { return (fs::path(RequiredBaseFolder()) / FirstFolderName).string(); }
std::string AppPaths::SecondSubfolder() { return (fs::path(RequiredBaseFolder()) / SecondFolderName).string(); }
std::string AppPaths::ThirdSubfolder() { return (fs::path(RequiredBaseFolder()) / ThirdFolderName).string(); }

std::string AppPaths::SiblingFolder() {
  return (fs::path(RequiredBaseFolder()).lexically_normal().parent_path() / SiblingFolderName).string();
}

// Creates the folder but not the file, so a caller can open the log for writing straight away.
std::string AppPaths::LogFilePath() {
  const fs::path folder = FirstSubfolder();
  fs::create_directories(folder);
  return (folder / fmt::format(fmt::runtime(LogFileTemplate), FormatLocalNow("%Y%m%d"))).string();
}

std::optional<std::string> AppPaths::ReadResourceText(const std::optional<fs::path>& module, const std::string& name) {
  if (!module) return std::nullopt;
  // The name is confined before anything is opened; a name that climbs out of the module throws
  // here.
  const fs::path path = Inside(*module, name);
  std::ifstream stream(path, std::ios::binary);
  // On Linux a stream can open a directory without an error, so the file type is checked as well.
  if (!stream || !fs::is_regular_file(path)) {
    throw Platform::NotFound(fmt::format("resource '{}' does not exist", name));
  }
  const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  const auto startsWith = [&](std::string_view mark) { return std::string_view(bytes).starts_with(mark); };
  using namespace std::string_view_literals;
  // The four-byte marks must be tested first: FF FE 00 00 also begins with the UTF-16 mark FF FE.
  // The sv suffix keeps the zero bytes, where a plain C string would end at the first of them.
  if (startsWith("\xFF\xFE\0\0"sv)) return Utf8FromUnits(bytes, 4, 4, false);
  if (startsWith("\0\0\xFE\xFF"sv)) return Utf8FromUnits(bytes, 4, 4, true);
  if (startsWith("\xEF\xBB\xBF"sv)) return bytes.substr(3);
  if (startsWith("\xFF\xFE"sv)) return Utf8FromUnits(bytes, 2, 2, false);
  if (startsWith("\xFE\xFF"sv)) return Utf8FromUnits(bytes, 2, 2, true);
  return bytes;
}

std::string AppPaths::MakeSafeFileName(const std::string& text) {
  static constexpr std::string_view Invalid = "\\/:*?\"<>|";
  std::string safe;
  for (char c : text) {
    // The unsigned value keeps bytes from 0x80 up out of the control range, so multi-byte UTF-8
    // characters pass unchanged. With a signed char they would be negative and get replaced. For
    // example, "a/b:c" becomes "a_b_c".
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || Invalid.find(c) != std::string_view::npos) {
      safe += FileNameReplacement;
    } else {
      safe.push_back(c);
    }
  }
  return safe;
}

std::string AppPaths::FindDataFile() {
  // Made absolute first, because a relative base of a single name would have an empty parent path
  // for the third candidate.
  const fs::path base = fs::absolute(RequiredBaseFolder()).lexically_normal();
  const fs::path candidates[] = {base, base / SecondFolderName, base.parent_path() / SiblingFolderName};
  for (const auto& folder : candidates) {
    const fs::path file = folder / DataFileName;
    if (fs::is_regular_file(file)) return file.string();
  }
  throw Platform::Error(DataFileNotFoundText);
}

// The weak form resolves the part of the path that exists, so the base folder need not have been
// created yet.
fs::path AppPaths::Root() { return fs::weakly_canonical(fs::absolute(RequiredBaseFolder())); }

fs::path AppPaths::InsideRoot(const fs::path& path, bool keepLastLink) { return Inside(Root(), path, keepLastLink); }

fs::path AppPaths::Inside(const fs::path& root, const fs::path& path, bool keepLastLink) {
  const fs::path resolvedRoot = fs::weakly_canonical(fs::absolute(root));
  // Joining an absolute path replaces the root entirely, so such a path passes the check below
  // only if it points inside the root by itself.
  const fs::path joined = (resolvedRoot / path).lexically_normal();
  fs::path resolved;
  if (keepLastLink && joined.has_filename() && joined != resolvedRoot) {
    // The parent is still fully resolved, so a link higher up that leads outside is caught; only
    // the last name is kept as written.
    resolved = fs::weakly_canonical(joined.parent_path()) / joined.filename();
  } else {
    resolved = fs::weakly_canonical(joined);
  }
  if (!IsWithin(resolvedRoot, resolved)) {
    throw Platform::ArgumentError(fmt::format("'{}' lies outside the folder '{}'", path.string(),
                                              resolvedRoot.string()));
  }
  return resolved;
}

}  // namespace QuarnLib::Toolkit
