#include "management/single_match.h"

namespace vekt {
namespace {

Names AttributesFor(MatchKey key) {
  return key == MatchKey::Sid ? Names{u"distinguishedName", u"samAccountName", u"objectSid"}
                              : Names{u"distinguishedName", u"objectGuid"};
}

std::optional<Text> PathByKey(const Session& session, const Row& row, MatchKey key) {
  if (key == MatchKey::Sid) {
    if (const std::optional<Sid> sid = row.GetSid()) return session.GetSIDBindPath(*sid);
  } else if (const std::optional<Guid> guid = row.GetGuid()) {
    return session.GetGUIDBindPath(*guid);
  }
  return std::nullopt;
}

}  // namespace

std::expected<Match, Mismatch> FindSingleMatch(const Session& session, const DirectoryEntry& container, TextView filter,
                                               MatchKey key) {
  std::optional<Match> match;
  Search search = container.Find(filter, AttributesFor(key));
  for (const Row& row : search) {
    std::optional<Text> path = PathByKey(session, row, key);
    if (!path) continue;
    if (match) return std::unexpected(Mismatch{.several = true});
    match = {*std::move(path), row};
  }
  if (!match || !search.status().ok()) return std::unexpected(Mismatch{.status = search.status()});
  return *std::move(match);
}

void ReportMismatch(const Session& session, const ObjectKind& kind, TextView filter, const Mismatch& mismatch) {
  session.errors().ReportWithText(filter, Severity::Severe, mismatch.status,
                                  mismatch.several ? kind.severalMatchesKey : kind.noMatchKey);
  MgmtLog(kCourse, kind.mismatchLine, mismatch.status);
}

Status SearchAndModify(const Session& session, const ObjectKind& kind, TextView container, TextView filter,
                       FunctionRef<Status(const Match&)> modify) {
  const Result<DirectoryEntry> base = OpenContainer(session, kind.container, container, filter);
  if (!base) return base.error();

  const auto match = FindSingleMatch(session, *base, filter, kind.key);
  if (match) return modify(*match);
  ReportMismatch(session, kind, filter, match.error());
  return match.error().status;
}

}  // namespace vekt
