// The numbered criteria by which the user drops, marks and annotates the members of a detailed report.
#pragma once

#include "base/text_set.h"
#include "core/session.h"

namespace vekt {

class MemberCriteria {
 public:
  /// No criteria.
  MemberCriteria() = default;
  /// "INCLUDE" and "EXCLUDE" map a class to its codes; "CRITERIAS" lists codes for all classes. Each may be absent.
  explicit MemberCriteria(const Properties& criteria);

  /// What a member must have been read with, for the tests below.
  Names Attributes() const;

  bool IsIncluded(const Session& session, const Row& member) const;
  bool IsNotExcluded(const Session& session, const Row& member) const;
  /// The codes to report that the member meets, as Java wrote them. Nothing when none are to be reported.
  std::optional<Texts> GetMetCriteria(const Session& session, const Row& member) const;

 private:
  TextMap<Texts> included_;
  TextMap<Texts> excluded_;
  Texts reported_;
};

}  // namespace vekt
