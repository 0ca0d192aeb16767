#include "permissions/delegation_template.h"

#include <algorithm>
#include <numeric>

#include "core/java/log.h"
#include "permissions/new_ace.h"

namespace vekt {
namespace {

using Operation = TemplateRow::Operation;

struct Kind {
  AceType type;
  PlainFormat line;
};

/// The kinds of entry, in the order in which they stand in a DACL.
constexpr Kind kKinds[] = {{AceType::Deny, "Filling Access Denied ACEs"},
                           {AceType::DenyObject, "Filling Access Denied Object ACEs"},
                           {AceType::Allow, "Filling Access Allowed ACEs"},
                           {AceType::AllowObject, {}}};

/// How many kinds belong in front of an entry of this type.
size_t KindsBefore(AceType type) {
  const Kind* kind = std::ranges::find(kKinds, type, &Kind::type);
  return kind == std::end(kKinds) ? 0 : static_cast<size_t>(kind - kKinds);
}

void LogGuids(const AceTemplate& entry) {
  if (entry.permissionGuid) DelegLog(kCourse, "Object Type : %s ", *entry.permissionGuid);
  if (entry.appliesGuid) DelegLog(kCourse, "Inherit Object Type : %s ", *entry.appliesGuid);
}

class TemplateMerger {
 public:
  TemplateMerger(const std::vector<TemplateRow>& rows, TextView trustee)
      : rows_(rows), trusteeText_(trustee), trustee_(Sid::Parse(trustee)), open_(rows.size()) {
    std::iota(open_.begin(), open_.end(), size_t{0});
  }

  Delegated Merge(const Acl& dacl) && {
    Acl kept;
    for (const Ace& ace : dacl) {
      if (SurvivesRows(ace)) kept.push_back(ace);
    }
    size_ = AclByteSize(kept);
    DelegLog(kCourse, "Length of the OLD ACL is : %d ", size_);
    Fill(kept);
    DelegLog(kCourse, "Length of the New ACL is : %d ", size_);
    CloseLeftOverRows();
    return std::move(merged_);
  }

 private:
  /// Settles the open rows that match an old entry. False when one of them deletes it.
  bool SurvivesRows(const Ace& ace) {
    if (!ace.IsAllow() && !ace.IsDeny()) {
      DelegLog(kCourse, "Error in getting ConvertSidToStringSid is : %d ", win32::kInvalidSid);
      return true;
    }
    DelegLog(kDetail, "String SID From the ACE is : %ws ", ace.trustee.ToString());
    for (const size_t index : std::vector(open_)) {
      const TemplateRow& row = rows_[index];
      if (!Matches(row, ace)) continue;
      if (row.entry.mask != AceTemplate::kAnyMask) std::erase(open_, index);
      if (row.operation == Operation::Delete) {
        DelegLog(kDetail, "Deleting the ACE..");
        merged_.results.push_back({index, RowCode::Done});
        return false;
      }
      merged_.results.push_back({index, RowCode::AlreadyPresent});
    }
    return true;
  }

  bool Matches(const TemplateRow& row, const Ace& ace) const {
    DelegLog(kDetail, "Checking the Other Flags");
    const bool matches = ace.trustee == trustee_ && MatchACEWithTemplate(row.entry, ace, MaskMatch::AnyBit);
    DelegLog(kDetail, matches ? PlainFormat("Both are Equal") : PlainFormat("Both are Not Equal"));
    return matches;
  }

  void Fill(const Acl& kept) {
    for (size_t index = 0; index < kept.size(); ++index) {
      const Ace& ace = kept[index];
      DelegLog(kDetail, "Filling Loop : %d ", index);
      // An inherited entry that is handed on further does not count as the start of the inherited ones.
      PlaceKinds(ace.flags == kInheritedAce ? std::size(kKinds) : KindsBefore(ace.type));
      merged_.dacl.push_back(ace);
    }
    if (!open_.empty()) PlaceKinds(std::size(kKinds));
  }

  /// Adds the new entries of those of the first `count` kinds that have not had their turn.
  void PlaceKinds(size_t count) {
    for (; placedKinds_ < count; ++placedKinds_) {
      DelegLog(kDetail, kKinds[placedKinds_].line);
      AddNewACEs(kKinds[placedKinds_].type);
    }
  }

  void AddNewACEs(AceType type) {
    const LogScope logged(kCourse, "AddNewACEs starts", "AddNewACEs Finished", LogChannel::Delegation);
    for (const size_t index : std::vector(open_)) {
      const auto& [operation, entry] = rows_[index];
      if (operation != Operation::Add || entry.type != std::to_underlying(type)) {
        DelegLog(kCourse, "Not Matched");
        continue;
      }
      LogNewEntry(entry);
      const Status status = SetRights(entry);
      if (!status.ok()) DelegLog(kCourse, "Could not create the ACE : %x ", status);
      merged_.results.push_back({index, status.ok() ? RowCode::Done : RowCode::NotCreated});
      std::erase(open_, index);
    }
  }

  void LogNewEntry(const AceTemplate& entry) const {
    DelegLog(kCourse, "Creating the new ACE for the values : ");
    DelegLog(kCourse, "Access Mask : %x ", entry.mask);
    DelegLog(kCourse, "Access Type : %x ", entry.type);
    DelegLog(kCourse, "Inherit Type Flag : %x ", entry.flags);
    DelegLog(kCourse, "Trustee : %ws ", trusteeText_);
    LogGuids(entry);
  }

  Status SetRights(const AceTemplate& entry) {
    const LogScope logged(kCourse, "Setting Rights starts", "Set Rights Finished", LogChannel::Delegation);
    Result<Ace> ace = NewAce(entry, trustee_);
    if (!ace) return ace.error();
    if (size_ + ace->ByteSize() > kMaxAclSize) return hresult::FromWin32(win32::kInvalidAcl);

    if (ace->IsObjectAce()) DelegLog(kCourse, "Object ACE added for %ws", trusteeText_);
    size_ += ace->ByteSize();
    merged_.dacl.push_back(*std::move(ace));
    return {};
  }

  void CloseLeftOverRows() {
    for (const size_t index : open_) {
      const bool hasMatched = std::ranges::count(merged_.results, index, &RowResult::row) != 0;
      if (rows_[index].operation == Operation::Add) {
        DelegLog(kDetail, "Some UnKnown ACE's");
        merged_.results.push_back({index, RowCode::NotCreated});
      } else if (rows_[index].operation == Operation::Delete && !hasMatched) {
        merged_.results.push_back({index, RowCode::NotFound});
      }
    }
  }

  const std::vector<TemplateRow>& rows_;
  TextView trusteeText_;
  std::optional<Sid> trustee_;
  /// The positions of the rows that are not settled yet.
  std::vector<size_t> open_;
  size_t placedKinds_ = 0;
  /// Counts the old entries that are still to be copied too, so that a new entry never crowds one out.
  size_t size_ = 0;
  Delegated merged_;
};

}  // namespace

Delegated DelegateTemplate(const Acl& dacl, const std::vector<TemplateRow>& rows, TextView trustee) {
  const LogScope logged(kCourse, "DelegateTemplate starts", "DelegateTemplate Finished", LogChannel::Delegation);
  return TemplateMerger(rows, trustee).Merge(dacl);
}

}  // namespace vekt
