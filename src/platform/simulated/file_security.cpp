// An item's descriptor is the SDDL under "security" in its record, taken as it stands. An item without a DACL there
// has what it inherits. Descriptors are kept, not enforced: a test denies access by scripting a failure.
#include "platform/file_security.h"

#include "base/sddl.h"
#include "platform/files.h"
#include "platform/simulated/disk.h"
#include "platform/simulated/inheritance.h"
#include "platform/simulated/location.h"

namespace vekt::files {
namespace {

using simulated::ComputeDacl;
using simulated::InfoFileOf;
using simulated::IsFolder;
using simulated::Location;
using simulated::ParentOf;
using simulated::Record;

/// What everything inherits from, until a test or a write says otherwise.
constexpr TextView kOutermostSecurity = u"D:(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)";

// Declared early because it and InheritAnew call each other, one level further up each time.
Result<SecurityDescriptor> SecurityAt(const std::string& realPath);

// Works out the item's DACL from its own descriptor and the parent's effective one. The result is
// only in memory until Store is called.
Status InheritAnew(const std::string& realPath, SecurityDescriptor& item) {
  const Result<SecurityDescriptor> parent = SecurityAt(ParentOf(realPath));
  if (!parent) return parent.error();
  item.dacl = ComputeDacl(item, IsFolder(realPath), parent->dacl);
  item.SetControl(kDaclPresent | kDaclAutoInherited, true);
  return {};
}

// Gives the effective descriptor without saving anything. For "/a/b" with no DACL stored on either
// level, it climbs through "/a" to the empty path, takes the outermost security there, and
// computes each DACL on the way back down.
Result<SecurityDescriptor> SecurityAt(const std::string& realPath) {
  if (realPath.empty()) return ParseSddl(kOutermostSecurity);
  const Text stored = Record::Load(InfoFileOf(realPath)).Get(u"security").value_or(Text());
  Result<SecurityDescriptor> item = stored.empty() ? SecurityDescriptor() : ParseSddl(stored);
  if (!item) return item;
  if (!item->owner) item->owner = well_known::Administrators();
  if (!item->group) item->group = well_known::LocalSystem();
  // A null DACL is a setting of its own, so it must not be replaced by an inherited one as a
  // missing DACL is.
  if (item->dacl || item->HasNullDacl()) return item;
  const Status status = InheritAnew(realPath, *item);
  return status.ok() ? item : Fail(status);
}

// The binary form is built only as a check: a descriptor that cannot be expressed that way is
// refused before anything is saved. The record is loaded first so that its other settings survive.
Status Store(const std::string& realPath, const SecurityDescriptor& item) {
  if (const Result<Bytes> bytes = item.ToBytes(); !bytes) return bytes.error();
  const Result<Text> sddl = ToSddl(item);
  if (!sddl) return sddl.error();
  Record info = Record::Load(InfoFileOf(realPath));
  info.Set(u"security", *sddl);
  return info.Save(InfoFileOf(realPath));
}

// Parents are stored before their children are visited, because each child computes its DACL from
// what the parent's record then says. A failure stops the walk, and items already written keep
// their new DACL.
Status StoreAndPropagate(const std::string& realPath, SecurityDescriptor item) {
  if (Status status = InheritAnew(realPath, item); !status.ok()) return status;
  if (Status status = Store(realPath, item); !status.ok()) return status;
  // Listing a link would go through to its target, whose contents do not inherit from the link.
  if (simulated::IsLink(realPath)) return {};
  // A plain file cannot be listed, so it ends here with no children.
  for (const Text& name : simulated::NamesIn(realPath).value_or(Texts())) {
    const std::string childPath = realPath + "/" + ToUtf8(name);
    const Result<SecurityDescriptor> child = SecurityAt(childPath);
    if (!child) return child.error();
    // A protected child takes nothing from above, so its whole subtree stays as it is.
    if (child->IsDaclProtected()) continue;
    if (Status status = StoreAndPropagate(childPath, *child); !status.ok()) return status;
  }
  return {};
}

Result<Location> LocateExisting(TextView path, std::string_view operation) {
  Result<Location> location = simulated::Locate(path, operation);
  // A link that leads nowhere still counts as existing.
  if (location && !simulated::Exists(location->realPath)) return Fail(win32::kFileNotFound);
  return location;
}

}  // namespace

Result<SecurityDescriptor> ReadSecurity(TextView path, SecurityParts parts) {
  const Result<Location> location = LocateExisting(path, "files.readSecurity");
  if (!location) return Fail(location.error());
  const Result<SecurityDescriptor> item = SecurityAt(location->realPath);
  return item ? item->Only(parts) : item;
}

Status WriteSecurity(TextView path, const SecurityDescriptor& descriptor, SecurityParts parts,
                     DaclProtection protection) {
  const Result<Location> location = LocateExisting(path, "files.writeSecurity");
  if (!location) return location.error();
  // An owner or group that is named in parts but absent from the descriptor is refused before the
  // item is touched.
  if (((parts & kOwnerPart) != 0 && !descriptor.owner) || ((parts & kGroupPart) != 0 && !descriptor.group)) {
    return win32::kInvalidParameter;
  }
  Result<SecurityDescriptor> item = SecurityAt(location->realPath);
  if (!item) return item.error();

  // Taken before Assign changes the item, so that Unchanged means the protection it has now.
  const bool isProtected =
      protection == DaclProtection::Unchanged ? item->IsDaclProtected() : protection == DaclProtection::Protected;
  item->Assign(descriptor, parts);
  // Owner and group are not inherited, so without a DACL change the children need no visit.
  if ((parts & kDaclPart) == 0) return Store(location->realPath, *item);
  item->SetControl(kDaclPresent, true);
  item->SetControl(kDaclProtected, isProtected);
  return StoreAndPropagate(location->realPath, *item);
}

Status MakeFolderWithDacl(TextView path, const Acl& dacl, DaclProtection protection) {
  SecurityDescriptor item{.owner = well_known::Administrators(), .group = well_known::LocalSystem(), .dacl = dacl};
  item.SetControl(kDaclPresent, true);
  item.SetControl(kDaclProtected, protection == DaclProtection::Protected);
  // Tried before the folder is made, so that a DACL that cannot be written as SDDL leaves no
  // folder behind.
  if (const Result<Text> sddl = ToSddl(item); !sddl) return sddl.error();
  if (Status status = MakeFolder(path); !status.ok()) return status;
  const Result<Location> location = simulated::Locate(path, "files.initialSecurity");
  if (!location) return location.error();
  // The new folder has no children yet, so Store is enough and nothing needs propagating.
  const Status inherited = InheritAnew(location->realPath, item);
  return inherited.ok() ? Store(location->realPath, item) : inherited;
}

}  // namespace vekt::files
