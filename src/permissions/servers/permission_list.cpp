#include "permissions/servers/permission_list.h"

#include "permissions/servers/change_results.h"

namespace vekt {
namespace {

/// A row of which the template has nothing to say counts as done.
int32_t TranslateCode(const std::optional<Text>& templateCode) {
  switch (templateCode ? static_cast<RowCode>(LeadingInt32(*templateCode)) : RowCode::Done) {
    case RowCode::AlreadyPresent:
      return kRowAlreadyPresent;
    case RowCode::NotFound:
      return kRowNotFound;
    case RowCode::NotCreated:
      return kRowWithoutEffect;
    case RowCode::Done:
      break;
  }
  return kRowDone;
}

}  // namespace

std::vector<TrusteeRows> ReadTrusteeRows(const ArrayList& permissions) {
  std::vector<TrusteeRows> entries;
  for (const Properties& entry : permissions.ToVector<Properties>()) {
    entries.push_back({entry.Get<Text>(u"TRUSTEE"), entry.Get<ArrayList>(u"PERMISSION")});
  }
  return entries;
}

PermissionList::PermissionList(const ArrayList& permissions) {
  for (const auto& [trustee, rows] : ReadTrusteeRows(permissions)) {
    Entry entry{.trustee = trustee, .wanted = DelegationTemplate(rows)};
    for (const Properties& row : rows.ToVector<Properties>()) entry.aceIds.push_back(row.Get(u"ACE_ID"));
    rowCount_ += entry.aceIds.size();
    entries_.push_back(std::move(entry));
  }
}

std::vector<int32_t> PermissionList::ApplyTo(Acl& dacl) const {
  DelegLog(kDetail, "acelist size from Java %d\n", entries_.size());
  std::vector<int32_t> codes;
  for (const Entry& entry : entries_) {
    const Properties result = entry.wanted.ApplyTo(dacl, entry.trustee);
    for (const JavaObject& id : entry.aceIds) codes.push_back(TranslateCode(result.Find<Text>(id)));
  }
  return codes;
}

}  // namespace vekt
