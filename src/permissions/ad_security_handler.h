#pragma once

#include <cstdint>
#include <optional>

#include "core/session.h"

namespace vekt {

/// Reads the DACL of one directory object. Its failures are only logged.
class ADSecurityHandler : public HandlerBase {
 public:
  /// A row for each entry, under "acls"; classes are named in `locale`. Nothing when the object cannot be opened.
  std::optional<Properties> GetACLsFromDN(const Text& dn, uint32_t locale);
  std::optional<Properties> GetACLs(const Text& guid, uint32_t locale);

  /// Answers "preventDeletion", or "managerCanUpdateMembers" for the String `trustee`, with 1 or 0. When the
  /// descriptor cannot be read, the answer is that failure's HRESULT.
  int32_t GetACEsFromDN(const Text& dn, const JavaObject& trustee, const Text& question);

 private:
  Text LoggedPathOf(const Text& dn) const;
  std::optional<Properties> ReadAceRows(const Text& path, uint32_t locale, PlainFormat startLine) const;
};

}  // namespace vekt
