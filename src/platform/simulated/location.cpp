#include "platform/simulated/location.h"

#include <algorithm>
#include <filesystem>

#include "platform/simulated/disk.h"

namespace vekt::simulated {
namespace {

bool HasDrive(TextView path) { return path.size() >= 2 && path[1] == u':' && path[0] != u'.' && path[0] != u'\\'; }

bool IsValidName(TextView name) {
  return std::none_of(name.begin(), name.end(),
                      [](char16_t c) { return c < u' ' || TextView(u"<>:\"|?*").contains(c); });
}

/// The names of a path from its root, with "." and ".." worked out.
Texts Components(TextView path) {
  Texts names;
  for (Text& name : Split(ReplaceAll(path, u"/", u"\\"), u'\\')) {
    if (name == u"..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != u".") {
      names.push_back(std::move(name));
    }
  }
  return names;
}

std::string WithoutLinks(const std::string& folder) {
  std::error_code error;
  const std::string resolved = std::filesystem::canonical(folder, error);
  return error ? folder : resolved;
}

/// Goes down from `location`, which is a root, and attempts the operation where it arrives.
Result<Location> Descend(Location location, const Texts& names, std::string_view operation) {
  if (!std::all_of(names.begin(), names.end(), IsValidName)) return Fail(win32::kInvalidName);
  if (Status status = location.Attempt(operation); !status.ok()) return Fail(status);
  for (const Text& name : names) {
    if (!IsFolder(location.realPath)) return Fail(win32::kPathNotFound);
    const std::string& folder = location.realPath;
    location.realPath = ChildOf(IsLink(folder) ? WithoutLinks(folder) : folder, name);
  }
  location.isRoot = names.empty();
  if (location.isRoot && !IsFolder(location.realPath)) return Fail(win32::kPathNotFound);
  return location;
}

/// `below` follows `base`, a path on a drive, and cannot climb out of it.
Result<Location> LocateBelow(const Machine& machine, TextView base, TextView below, std::string_view operation) {
  if (!HasDrive(base)) return Fail(win32::kPathNotFound);
  Texts localNames = Components(base.substr(2));
  std::string root = machine.PathOf("drives", base.substr(0, 1));
  for (const Text& name : localNames) root = ChildOf(root, name);

  const Texts names = Components(below);
  localNames.insert(localNames.end(), names.begin(), names.end());
  const Text localPath = Concat(base.substr(0, 2), u"\\", Join(localNames, u"\\"));
  return Descend({.machine = machine, .localPath = localPath, .realPath = WithoutLinks(root)}, names, operation);
}

/// `path` is what follows the two leading backslashes.
Result<Location> LocateOnShare(TextView path, std::string_view operation) {
  const Texts pieces = Split(ReplaceAll(path, u"/", u"\\"), u'\\');
  if (pieces.size() < 2 || pieces[0].empty() || pieces[1].empty()) return Fail(win32::kInvalidName);
  const Result<Machine> machine = Machine::Find(pieces[0]);
  if (!machine) return Fail(machine.error());
  const std::optional<Record> share = FindShareRecord(*machine, pieces[1]);
  if (!share) return Fail(win32::kBadNetName);

  const TextView below = path.substr(pieces[0].size() + 1 + pieces[1].size());
  Result<Location> location = LocateBelow(*machine, share->Get(u"path").value_or(Text()), below, operation);
  if (location) location->isRemote = true;
  return location;
}

Result<Location> LocateRealFile(TextView path, std::string_view operation) {
  std::error_code error;
  const Text start = path.starts_with(u'/') ? Text() : FromUtf8(std::filesystem::current_path(error).native());
  return Descend({.machine = Machine::Local(), .localPath = Text(path), .realPath = "/."},
                 Components(Concat(start, u"/", path)), operation);
}

}  // namespace

Result<Location> Locate(TextView path, std::string_view operation) {
  if (path.empty()) return Fail(win32::kPathNotFound);
  if (StartsWithIgnoreCase(path, uR"(\\?\UNC\)")) return LocateOnShare(path.substr(8), operation);
  if (path.starts_with(uR"(\\?\)")) return LocateOn(Machine::Local(), path.substr(4), operation);
  if (path.starts_with(uR"(\\)") || path.starts_with(u"//")) return LocateOnShare(path.substr(2), operation);
  if (path.starts_with(u'\\')) return LocateBelow(Machine::Local(), u"C:", path, operation);
  return HasDrive(path) ? LocateOn(Machine::Local(), path, operation) : LocateRealFile(path, operation);
}

Result<Location> LocateOn(const Machine& machine, TextView localPath, std::string_view operation) {
  if (!HasDrive(localPath)) return Fail(win32::kInvalidName);
  return LocateBelow(machine, localPath.substr(0, 2), localPath.substr(2), operation);
}

std::optional<Record> FindShareRecord(const Machine& machine, TextView name) {
  if (const std::string file = machine.PathOf("shares", name); Exists(file)) return Record::Load(file);

  const bool isDriveShare =
      name.size() == 2 && name[1] == u'$' && IsFolder(machine.PathOf("drives", name.substr(0, 1)));
  if (!isDriveShare) return std::nullopt;
  constexpr uint32_t kSpecialDiskShare = 0x80000000;
  Record share;
  share.Set(u"name", ToUpper(name));
  share.Set(u"path", Concat(ToUpper(name.substr(0, 1)), u":\\"));
  share.Set(u"type", ToDecimal(kSpecialDiskShare));
  share.Set(u"remark", u"Default share");
  return share;
}

}  // namespace vekt::simulated
