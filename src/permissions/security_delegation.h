#pragma once

#include <optional>
#include <vector>

#include "core/session.h"
#include "permissions/delegation_template.h"

namespace vekt {

/// A delegation template as Java gives it: a list of Properties. The list is never changed.
class DelegationTemplate {
 public:
  /// A row that lacks one of its three numbers, its "operation" or its "ACE_ID" is a BadArgument.
  explicit DelegationTemplate(ArrayList list);

  /// Runs DelegateTemplate on `dacl`. Gives the code of each row under its "ACE_ID", and the last under "ERROR_CODE".
  Properties ApplyTo(Acl& dacl, TextView trustee) const;

 private:
  JavaObject IdOf(size_t row) const;

  ArrayList list_;
  std::vector<TemplateRow> rows_;
};

/// The editor of permissions. It logs to the delegation log.
class SecurityDelegation : public Session {
 public:
  /// Applies the template for each trustee in turn and then writes the object's DACL, once. Gives the result of each
  /// trustee, also when the write fails; none when the DACL cannot be read.
  std::optional<ArrayList> Delegation(const ArrayList& rows, const Texts& trustees, const Text& dn);

 private:
  void WriteDacl(const DirectoryEntry& object, const SecurityDescriptor& descriptor) const;
};

}  // namespace vekt
