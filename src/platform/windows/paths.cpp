#include "platform/windows/paths.h"

#include <vector>

#include "platform/windows/win32.h"

namespace vekt {
namespace {

constexpr TextView kVerbatimPrefix = uR"(\\?\)";
/// A folder must leave room for an 8.3 name.
constexpr size_t kPlainPathLimit = MAX_PATH - 12;

/// To Windows "C:" is the process's current folder, if that lies on the drive.
bool IsBareDrive(TextView path) { return path.size() == 2 && path[1] == u':'; }

}  // namespace

Result<Text> FullPath(TextView path) {
  if (path.empty()) return Fail(win32::kPathNotFound);
  if (IsBareDrive(path)) return Fail(win32::kInvalidName);
  const bool isVerbatim = path.starts_with(kVerbatimPrefix);
  constexpr TextView kRefused(u"*?<>\"\0", 6);
  if (path.find_first_of(kRefused, isVerbatim ? kVerbatimPrefix.size() : 0) != TextView::npos) {
    return Fail(win32::kInvalidName);
  }
  Text given(path);
  if (isVerbatim) return given;

  for (std::vector<wchar_t> full(MAX_PATH);;) {
    const DWORD length = GetFullPathNameW(Wide(given), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return Fail(LastError());
    if (length < full.size()) return FromWide(full.data(), length);
    full.resize(length + 1);
  }
}

Result<Text> SystemPath(TextView path) {
  Result<Text> full = IsBareDrive(path) ? FullPath(Concat(path, u'\\')) : FullPath(path);
  if (!full || full->starts_with(kVerbatimPrefix) || full->starts_with(uR"(\\.\)")) return full;

  // Windows drops the dots and blanks that end a path. For an item that is named "..." or " " that would give its
  // parent, and a walk would never end.
  const TextView name = path.substr(path.find_last_of(u"\\/") + 1);
  const bool nameWasDropped =
      !name.empty() && name != u"." && name != u".." && name.find_first_not_of(u". ") == TextView::npos;
  if (nameWasDropped) return Fail(win32::kInvalidName);

  if (full->size() < kPlainPathLimit) return full;
  return full->starts_with(uR"(\\)") ? Concat(kVerbatimPrefix, u"UNC", full->substr(1))
                                     : Concat(kVerbatimPrefix, *full);
}

}  // namespace vekt
