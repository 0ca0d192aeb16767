#pragma once

#include "management/user_management.h"

namespace vekt {

class ComputerManagement : public UserManagement {
 public:
  /// The computer stays whatever fails after its creation, even its password.
  Status AddComputer(const Text& container, const Text& name, const Text& accountName, const Text& password,
                     const OptionalList& attributes, const OptionalList& flags, const OptionalList& groups);

  /// A computer that cannot be opened gives neither a row nor an entry.
  void UpdateComputer(const Text& sid, const EchoNames& names, const EchoListener& listener);

  Status SearchAndModifyComputer(const Text& container, const Text& filter, const OptionalList& attributes,
                                 const OptionalList& groups, bool clearGroups);
  Status SearchAndModifyComputerCSV(const Text& container, const Text& filter, const OptionalList& attributes,
                                    const OptionalList& groups, const Properties& options);
};

}  // namespace vekt
