#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "permissions/security_delegation.h"

namespace vekt {

/// One element of Java's permission list.
struct TrusteeRows {
  /// A SID in string form.
  Text trustee;
  ArrayList rows;
};
std::vector<TrusteeRows> ReadTrusteeRows(const ArrayList& permissions);

/// A delegation template for each of several trustees.
class PermissionList {
 public:
  PermissionList() = default;
  /// Anything incomplete is a BadArgument.
  explicit PermissionList(const ArrayList& permissions);

  size_t RowCount() const { return rowCount_; }
  /// Applies the templates in turn. Gives the code of every row, trustee after trustee.
  std::vector<int32_t> ApplyTo(Acl& dacl) const;

 private:
  struct Entry {
    Text trustee;
    DelegationTemplate wanted;
    std::vector<JavaObject> aceIds;
  };

  std::vector<Entry> entries_;
  size_t rowCount_ = 0;
};

}  // namespace vekt
