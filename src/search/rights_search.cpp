#include "base/dn.h"
#include "core/nested_groups.h"
#include "core/object_names.h"
#include "core/row_loop.h"
#include "platform/directory/children.h"
#include "platform/directory/object_security.h"
#include "search/object_search.h"
#include "search/wanted_rights.h"

namespace vekt {
namespace {

constexpr NumberFormat kFailureLine = "\nFailed with the following HRESULT: %x\n";

TextSet TrusteeAndGroups(const Session& session, const Text& trustee) {
  Texts sids;
  if (!trustee.empty()) {
    sids = GetMemberOfValuesforTrustee(session, trustee).sids;
    sids.push_back(trustee);
  }
  LogTrusteeSids(kCourse, sids);
  return {sids.begin(), sids.end()};
}

Names WalkAttributes() {
  Names names = ObjectRowAttributes();
  names.emplace_back(kSecurityDescriptorAttribute);
  return names;
}

class RightsWalk {
 public:
  RightsWalk(const Session& session, WantedRights wanted, const Listener& listener)
      : session_(session), wanted_(std::move(wanted)), listener_(listener) {}

  Status Run(TextView container) {
    if (const Result<DirectoryEntry> root = session_.OpenDN(u"RootDSE"); !root) return root.error();
    const Result<DirectoryEntry> base = session_.OpenDN(container, WalkAttributes());
    if (!base) return base.error();

    FetchACL(base->attributes());
    FindParents(*base);
    VisitChildren(*base);
    return kOk;
  }

 private:
  /// Nearly all objects are leaves. One search for names alone saves asking each of them for its children.
  void FindParents(const DirectoryEntry& base) {
    TextSet parents;
    const SearchEnd end = ForEachRow(base.Find(u"(objectClass=*)", {}), listener_,
                                     [&](const Row& object) { parents.insert(ParentDN(object.dn)); });
    if (!end.IsBrokenOff()) parents_ = std::move(parents);
  }

  void VisitChildren(const DirectoryEntry& container) const {
    const LogScope logged(kDetail, "...calling parseADObject\t", "parseADObject out\t");
    ForEachRow(FindChildren(container, WalkAttributes()), listener_, [&](const Row& child) {
      FetchACL(child);
      if (parents_ && !parents_->contains(child.dn)) return;
      const Text path = session_.PathOf(child.dn);
      Log(kDetail, " Binding to the Object .. %ws \n", path);
      if (const Result<DirectoryEntry> entry = session_.Open(path)) VisitChildren(*entry);
    }).LogIfBrokenOff(kFailureLine);
  }

  void FetchACL(const Row& object) const {
    Log(kDetail, "...Fetching ACL\t");
    const Result<SecurityDescriptor> descriptor = DescriptorOf(object);
    if (StatusOf(descriptor) == hresult::kPropertyNotFound) {
      return Log(kCourse, " failed in getting nTSecurityDescriptor : 0x%x\n", descriptor.error());
    }
    if (!descriptor)
      return Log(kCourse, "GetSecurityDescriptorDacl failed. GetLastError returned: %d\n", descriptor.error());
    if (descriptor->dacl) return CheckACE(object, *descriptor->dacl);
    Log(kNotice, "No DACL was found (all access is denied), or a NULL DACL (unrestricted access) was found.\n");
    CheckACE(object, {});
  }

  void CheckACE(const Row& object, const Acl& dacl) const {
    const LogScope logged(kDetail, "Checking ACE... \t", "CheckACE out\t");
    if (!wanted_.AreIn(dacl)) return;
    Log(kDetail, "update called\t");
    AddObjectRow(session_, object, listener_);
  }

  const Session& session_;
  WantedRights wanted_;
  const Listener& listener_;
  /// The DNs of the objects that have children; nothing when they are not known.
  std::optional<TextSet> parents_;
};

}  // namespace

void ObjectSearch::SearchACE(const Text& container, const Text& trustee, const ArrayList& templates,
                             const Listener& listener) const {
  const LogScope logged(kDetail, "calling SearchACE...\t", "Search Finished...\n");
  WantedRights wanted;
  for (const Properties& row : templates.ToVector<Properties>()) wanted.templates.push_back(AceTemplate::Read(row));
  wanted.trustees = TrusteeAndGroups(*this, trustee);

  const Status status = RightsWalk(*this, std::move(wanted), listener).Run(container);
  if (!status.ok()) Log(kCourse, kFailureLine, status);
}

}  // namespace vekt
