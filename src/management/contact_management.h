#pragma once

#include "management/user_management.h"

namespace vekt {

class ContactManagement : public UserManagement {
 public:
  /// The contact stays when its groups, attributes or flags cannot be written.
  Status AddContact(const Text& container, const Text& name, const OptionalList& attributes, const OptionalList& flags,
                    const OptionalList& groups);

  /// With `leaveGroups` the contact leaves the listed groups instead of joining them.
  Status SearchAndModifyContact(const Text& container, const Text& filter, const OptionalList& attributes,
                                const OptionalList& groups, bool leaveGroups);
  Status SearchAndModifyContactCSV(const Text& container, const Text& filter, const OptionalList& attributes,
                                   const OptionalList& groups, const Properties& options);

  /// `guid` is in braces.
  Status ModifyContact(const Text& guid, const OptionalList& attributes, const EchoNames& names,
                       const EchoListener& listener);
  /// `guid` is without braces. A contact that cannot be opened gives neither a row nor an entry.
  void UpdateContact(const Text& guid, const EchoNames& names, const EchoListener& listener);

  Status DeleteContact(const Text& dn);
};

}  // namespace vekt
