// One question, put to the DACLs of many directory objects.
#pragma once

#include <optional>
#include <unordered_set>

#include "core/java/listener.h"
#include "core/session.h"
#include "permissions/report_options.h"

namespace vekt {

enum class AclQuestion {
  /// A row for each trustee that the DACL names.
  Trustees,
  /// A row for each entry that gives full control.
  FullControlEntries,
  // These select objects, and send the row of each.
  NothingInherited,
  AnyPermissionOfTrustee,
  FullControlOfTrustee,
};

struct AclQuery {
  AclQuestion question = AclQuestion::Trustees;
  /// For the questions about a trustee: its SID in string form.
  std::optional<Text> trustee;
  /// What an object's row carries.
  Names attributes;
  ObjectTypeFilter objectTypes;
};

class AclSearch {
 public:
  /// Looks up the trustee's groups.
  AclSearch(const Session& session, const AclQuery& query, const Listener& listener);

  /// What an object must have been read with to be checked.
  static Names AttributesFor(const AclQuery& query);

  /// Checks one object and sends its rows. One whose DACL cannot be read is logged and skipped.
  void FetchACL(const Row& object) const;

 private:
  void CheckACE(const Row& object, const Acl& entries) const;
  bool IsHeldByTrustee(const Ace& ace) const;
  void SendTrusteeRows(const Acl& entries) const;
  void SendFullControlRows(const Row& object, const Acl& entries) const;
  void UpdateUI(Row object) const;

  const Session& session_;
  const AclQuery& query_;
  const Listener& listener_;
  /// The trustee and its groups.
  std::unordered_set<Sid> holders_;
};

}  // namespace vekt
