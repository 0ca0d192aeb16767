// Merging a delegation template into a DACL. It serves directory objects, folders and shares alike.
#pragma once

#include <cstddef>
#include <vector>

#include "base/acl.h"
#include "base/text.h"
#include "core/ace_template.h"

namespace vekt {

/// Asks for one entry of a trustee to be added or deleted.
struct TemplateRow {
  /// A row with any other operation changes nothing, but learns whether its entry exists.
  enum class Operation { Add, Delete, Other };

  Operation operation = Operation::Add;
  AceTemplate entry;
};

/// The numbers are Java's.
enum class RowCode { Done = 0, AlreadyPresent = 1, NotFound = 3, NotCreated = 4 };

struct RowResult {
  /// The row's position in the template.
  size_t row = 0;
  RowCode code = RowCode::Done;

  bool operator==(const RowResult&) const = default;
};

struct Delegated {
  Acl dacl;
  /// In the order in which they arose. A row with any mask has one for each entry that it matched.
  std::vector<RowResult> results;
};

/// Deletes the trustee's entries that "delete" rows match, and adds those of the "add" rows that match none. New
/// entries go in the order deny, object deny, allow, object allow, each kind after the old entries of its own. All
/// other entries keep their order and their bytes.
Delegated DelegateTemplate(const Acl& dacl, const std::vector<TemplateRow>& rows, TextView trustee);

}  // namespace vekt
