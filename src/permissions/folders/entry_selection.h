// Which entries of a folder become rows, for whom, and which of Java's numbered criteria each row meets.
#pragma once

#include <optional>
#include <vector>

#include "base/acl.h"
#include "permissions/folders/trustee_lookup.h"
#include "permissions/report_options.h"

namespace vekt {

struct EntryTraits {
  TrusteeStatus status = TrusteeStatus::Resolved;
  bool isOwner = false;
  /// Of the folder or share.
  bool isHidden = false;
  /// Where these have no value, their options play no part.
  std::optional<bool> isInherited;
  std::optional<bool> isSameAsParent;
};

/// Whether a "SelectedPermissions" option lists this mask, or every mask, for the trustee.
bool IsSelected(const std::optional<Properties>& selectedPermissions, const Sid& trustee, AccessMask mask);

class EntrySelection {
 public:
  /// Without options it admits every entry as it is.
  EntrySelection(const Session& session, Texts criteria, const std::optional<Properties>& showOnlyOptions = {},
                 const std::optional<Properties>& excludeOptions = {});

  const ShowOnlyFilter& showOnly() const { return showOnly_; }
  const ExcludeFilter& exclude() const { return exclude_; }

  /// The entry itself or, with effective permissions, a copy for each member of its group.
  std::vector<Ace> Expand(const Ace& ace, const MemberLines& lines);
  /// Logs why not.
  bool Admits(const Ace& ace, const EntryTraits& traits) const;
  /// `inherits` is about the entry or about its whole folder, as the report sees it.
  ArrayList GetMatchingCriteria(const Ace& ace, const EntryTraits& traits, bool inherits) const;

  void StoreMembersCache() const;

 private:
  const Session& session_;
  Texts criteria_;
  ShowOnlyFilter showOnly_;
  ExcludeFilter exclude_;
  std::optional<GroupMembersCache> members_;
};

}  // namespace vekt
