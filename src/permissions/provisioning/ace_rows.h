// DACLs from rows that each name their own trustee. Lines go to the management log.
#pragma once

#include <optional>
#include <vector>

#include "core/ace_template.h"
#include "core/session.h"

namespace vekt {

struct AceRow {
  static AceRow Read(const Properties& row);

  AceTemplate entry;
  /// The trustee. A SID takes precedence, and a row may have neither.
  std::optional<Text> sid;
  std::optional<Text> dn;
};
using AceRows = std::vector<AceRow>;

/// A failure is logged.
Result<Sid> GetObjectSid(const Session& session, TextView dn);

/// Puts the entry in front, even of deny entries. One that cannot be made is logged and left out.
void PrependAce(Acl& dacl, const AceTemplate& entry, const std::optional<Sid>& trustee);

/// Prepends each row's entry in turn, so the last row's comes first.
Acl BuildAclFromAceList(const Session& session, Acl dacl, const AceRows& rows);

}  // namespace vekt
