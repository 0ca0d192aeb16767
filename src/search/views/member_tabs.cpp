#include "search/views/member_tabs.h"

#include "base/dn.h"
#include "base/text_set.h"
#include "core/primary_group.h"
#include "core/references.h"
#include "core/values.h"

namespace vekt {
namespace {

constexpr char16_t kObjectSid[] = u"objectSID";

Result<Texts> ReadMembers(const DirectoryEntry& group) {
  Attribute members;
  if (Status status = group.ReadAllValues(u"member", members); !status.ok()) return Fail(std::move(status));
  return ConvertADValue(members);
}

/// Accounts name their primary group by its relative identifier alone, which a group of another domain may share.
std::optional<Sid> SidInSessionDomain(const Session& session, const DirectoryEntry& group) {
  if (!IsInSessionDomain(session, group.dn())) return std::nullopt;
  return group.attributes().GetSid();
}

enum class Nesting { Kept, Expanded };

/// Walks depth first. It keeps its own stack, since nothing limits how deep groups are nested.
class MemberSidWalk {
 public:
  MemberSidWalk(const Session& session, Nesting nesting) : session_(session), nesting_(nesting) {}

  /// Nothing when the group's own members cannot be read.
  std::optional<Texts> CollectMemberSIDs(const DirectoryEntry& group) && {
    if (!Enter(group)) return std::nullopt;
    while (!path_.empty()) {
      Level& level = path_.back();
      if (level.next == level.members.size()) {
        Leave();
      } else if (const Status status = Visit(level.members[level.next++]); !status.ok()) {
        Log(kDetail, "Error in getting next member : %x\n", status);
        Leave();
      }
    }
    return std::move(sids_);
  }

 private:
  struct Level {
    DirectoryEntry group;
    Texts members;
    size_t next = 0;
  };

  /// Where a group's members stand in `sids_`. There is no end while the walk is inside the group.
  struct Listing {
    size_t begin = 0;
    std::optional<size_t> end;
  };

  bool Enter(const DirectoryEntry& group) {
    Result<Texts> members = ReadMembers(group);
    if (!members) {
      Log(kCourse, "Unable to get members :: %x", members.error());
      return false;
    }
    listings_[group.dn()] = {.begin = sids_.size()};
    path_.push_back({group, *std::move(members)});
    return true;
  }

  void Leave() {
    const DirectoryEntry& group = path_.back().group;
    if (const std::optional<Sid> sid = SidInSessionDomain(session_, group)) {
      ForEachPrimaryGroupUser(session_, *sid, {kObjectSid}, [&](const Row& account) {
        if (const std::optional<Sid> member = account.GetSid()) sids_.push_back(member->ToString());
      });
    }
    listings_[group.dn()].end = sids_.size();
    path_.pop_back();
  }

  /// Fails only when the server is gone; a member that cannot be read is skipped.
  Status Visit(const Text& dn) {
    const Result<DirectoryEntry> member = session_.OpenDN(dn, {kObjectSid});
    if (StatusOf(member) == hresult::kServerDown) return member.error();

    const std::optional<Sid> sid = member ? member->attributes().GetSid() : std::nullopt;
    if (!sid) {
      Log(kDetail, "Error in getting the object SID and the error code is : %x\n",
          member ? Status(hresult::kPropertyNotFound) : member.error());
    } else if (nesting_ == Nesting::Kept || !EqualsIgnoreCase(member->attributes().MostSpecificClass(), u"group")) {
      sids_.push_back(sid->ToString());
    } else if (const auto known = listings_.find(member->dn()); known != listings_.end()) {
      Repeat(known->second);
    } else {
      Enter(*member);
    }
    return kOk;
  }

  /// Among groups that contain each other the repeats would multiply, so the first circle puts an end to them.
  void Repeat(const Listing& listing) {
    metCircle_ = metCircle_ || !listing.end;
    if (metCircle_) return;
    for (size_t index = listing.begin; index < *listing.end; ++index) sids_.push_back(sids_[index]);
  }

  const Session& session_;
  Nesting nesting_;
  std::vector<Level> path_;
  TextMap<Listing> listings_;
  bool metCircle_ = false;
  Texts sids_;
};

void FillGroupMemberSIDsTab(const ViewedObject& group, const Properties& tab, Nesting nesting) {
  const std::optional<Texts> sids = MemberSidWalk(group.session, nesting).CollectMemberSIDs(group.entry);
  if (sids) tab.Put(kMemberListKey, ArrayList::OfTexts(*sids));
}

}  // namespace

void FillMemberNames(const ViewedObject& group, const Properties& tab) {
  const Result<Texts> members = ReadMembers(group.entry);
  if (!members) return;

  // An object's `name` is the value of its DN's first component, so no member need be opened.
  const ArrayList names;
  for (const Text& dn : *members) names.Add(FirstRdnValue(dn));
  if (const std::optional<Sid> sid = SidInSessionDomain(group.session, group.entry)) {
    FillPrimaryGroupUserNames(group.session, names, *sid, MemberForm::CommonName);
  }
  tab.Put(kMemberListKey, names);
}

void FillMemberSids(const ViewedObject& group, const Properties& tab) {
  FillGroupMemberSIDsTab(group, tab, Nesting::Kept);
}

void FillNestedMemberSids(const ViewedObject& group, const Properties& tab) {
  FillGroupMemberSIDsTab(group, tab, Nesting::Expanded);
}

}  // namespace vekt
