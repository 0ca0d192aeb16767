#include "core/binds.h"
#include "core/row_loop.h"
#include "search/object_search.h"

namespace vekt {

int32_t ObjectSearch::CountValues(TextView container, TextView filter, Scope scope) const {
  Log(kDetail, "Getting Count for the Search String : %ws ", filter);
  const std::optional<DirectoryEntry> base = OpenBase(container);
  if (!base) return 0;

  Log(kDetail, kFilterLine, filter);
  int32_t count = 0;
  ForEachRow(base->Find(filter, {u"objectGUID"}, {.scope = scope}), [&](const Row&) {
    ++count;
  }).LogIfBrokenOff("herror in GetCountValues of getnextrow %0x");
  return count;
}

int32_t ObjectSearch::GetCount(const Text& container, const Text& filter) const {
  return CountValues(container, filter, Scope::Subtree);
}

int32_t ObjectSearch::GetOneLevelCount(const Text& container, const Text& filter) const {
  return CountValues(container, filter, Scope::OneLevel);
}

std::optional<ArrayList> ObjectSearch::GetMultiDCCount(const Text& container, const Text& controller,
                                                       const Text& filter, bool oneLevel) const {
  const auto [path, base] = OpenSslThenPlain(*this, {.host = controller,
                                                     .dn = container,
                                                     .pathLine = kPathLine,
                                                     .fallbackLine = "SSL bind not supported in dc %ws",
                                                     .logsWithoutSsl = true});
  if (!base) {
    Log(kCourse, "Object Bind Failed,bind str: %ws,error code: %x", path, base.error());
    return std::nullopt;
  }

  ArrayList guids;
  for (const Row& row : base->Find(filter, {u"objectGUID"}, {.scope = oneLevel ? Scope::OneLevel : Scope::Subtree})) {
    if (const std::optional<Guid> guid = row.GetGuid()) guids.Add(guid->ToString());
  }
  return guids;
}

int32_t ObjectSearch::GetDeletedMembers(const Text& filter, const Text& objectClass) const {
  const Text path = DeletedObjectsPath(*this);
  Log(kDetail, kPathLine, path, details().credentials.user);
  const Result<DirectoryEntry> base = OpenDeletedObjects(*this);
  if (!base) {
    Log(kCourse, kBindFailureLine, path, base.error());
    return 0;
  }

  int32_t count = 0;
  ForEachRow(base->Find(filter, {u"objectClass"}, {.showDeleted = true}), [&](const Row& row) {
    if (EqualsIgnoreCase(row.MostSpecificClass(), objectClass)) ++count;
  }).LogIfBrokenOff("herror in GetDeletedMembers of getnextrow %0x");
  return count;
}

}  // namespace vekt
