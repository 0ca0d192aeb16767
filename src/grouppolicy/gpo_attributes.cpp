#include "base/filter.h"
#include "grouppolicy/gpo_directory.h"
#include "grouppolicy/gpo_management.h"
#include "grouppolicy/status_row.h"

namespace vekt {
namespace {

constexpr TextView kRenameErrorKey = u"tirn.mgmt.gpo_mgmt.error_in_gpo_rename";

StatusRow SetInheritance(const Session& session, TextView path, int32_t gPOptions) {
  const Result<DirectoryEntry> location = session.Open(path);
  if (!location) {
    Log(kCourse, "Error: Not Binded to Loc and val of hr is %0x and query string is %ws\n", location.error(), path);
    return StatusRow::Error(kSomeErrorKey);
  }
  const Status written = location->Modify({Change::Replace(u"gPOptions", Value::OfInteger(gPOptions))});
  return StatusRow::OfWrite(written, u"tirn.mgmt.common.text.successfully_modified", kSomeErrorKey, [&] {
    Log(kCourse, "Error in setting gpo inheritance info: %0x for %ws\n", written, path);
  });
}

StatusRow SetFlags(const Session& session, TextView path, int32_t flags) {
  constexpr TextView kErrorKey = u"tirn.mgmt.gpo_mgmt_prob_in_mod_gpo_status";
  const Result<DirectoryEntry> gpo = session.Open(path);
  if (!gpo) {
    Log(kCourse, "Error: Not Binded to GPO and val of hr is %0x and ldapquerystr is %ws\n", gpo.error(), path);
    return StatusRow::Error(kErrorKey);
  }
  const Status written = gpo->Modify({Change::Replace(u"flags", Value::OfInteger(flags))});
  return StatusRow::OfWrite(written, u"tirn.mgmt.gpo_mgmt_succ_modi_gpo_status", kErrorKey, [&] {
    Log(kCourse, "Error in setting gpo status: %0x and ldapquerystr is %ws and tried to set %d\n", written, path,
        flags);
  });
}

/// A failure is reported under the GPO's DN with `errorKey`.
bool ChangeGpo(const Session& session, const Text& gpoDn, const Change& change, TextView errorKey,
               NumberFormat failedWriteLine) {
  const Result<DirectoryEntry> gpo = OpenLogged(session, session.PathOf(gpoDn));
  const Status status = gpo ? gpo->Modify({change}) : gpo.error();
  if (status.ok()) return true;
  session.errors().ReportWithText(gpoDn, Severity::Severe, status, errorKey);
  if (gpo) Log(kCourse, failedWriteLine, status);
  return false;
}

/// Nothing, after a log line, when the directory does not say.
std::optional<bool> HoldsObject(const DirectoryEntry& container, TextView dn) {
  const Text filter = Concat(u"(distinguishedName=", EscapeLdapFilterValue(dn), u")");
  Search search = container.Find(filter, {});
  if (search.Next() != nullptr) return true;
  const Status& status = search.status();
  if (status.ok()) return false;

  if (status == hresult::kBadFilter) {
    Log(kCourse, "GetValidGPOsList: Failed in execute search and filter is %ws and error code is %0x\n", filter,
        status);
  } else {
    Log(kCourse, "In GetValidGPOsList got unexpected hr %0x for gpodn %ws", status, dn);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Properties> GPOManagement::GPOInheritance(const Text& location, int32_t gPOptions) const {
  const LogScope logged(kDetail, "Entered GPOInheritance function\n", "About to return from GPOInheritance function\n");
  return SetInheritance(*this, PathOfGuid(*this, location), gPOptions).ToProperties();
}

std::optional<ArrayList> GPOManagement::GPOEnableDisable(int32_t flags, const Texts& gpoGuids) const {
  const LogScope logged(kDetail, "Entered GPOEnableDisable function\n",
                        "About to return from GPOEnableDisable function\n");
  ArrayList rows;
  for (const Text& guid : gpoGuids) rows.Add(SetFlags(*this, PathOfGuid(*this, guid), flags).For(u"gpoid", guid));
  return rows;
}

void GPOManagement::SetGPOProperties(const Text& gpoDn, const Properties& attribute) const {
  const LogScope logged(kCourse, "Entered SetGPOProperties function", "Exit from setGPoProperties function\n");
  const auto name = attribute.Get<Text>(u"ATTRIB_LDAP_NAME");
  const auto text = attribute.Get<Text>(u"ATTRIB_VALUE");
  Log(kDetail, "Updating %ws for the gpo %ws\n", name, gpoDn);

  const bool isNumber = EqualsIgnoreCase(name, u"versionNumber");
  const Change change = Change::Replace(name, isNumber ? Value::OfInteger(LeadingInt32(text)) : Value::OfText(text));
  if (ChangeGpo(*this, gpoDn, change, u"tirn.mgmt.gpo_mgmt.error_in_setting_gpo_attr",
                "Error in GPO attribute update : %x")) {
    Log(kDetail, "GPO attribute set successfully");
  }
}

std::optional<Properties> GPOManagement::SearchGPOByName(const Text& displayName) const {
  Log(kDetail, "Entered Searchy GPO by Name function\n");
  Properties result;
  const std::optional<Row> gpo = FindGpoByName(*this, displayName).value_or(std::nullopt);
  if (!gpo) return result;

  if (const std::optional<Guid> guid = GuidOfLocation(*gpo)) result.Put(u"objGuid", guid->ToString());
  const Text dn = DNOfLocation(*gpo);
  result.Put(u"dn", dn);
  Log(kDetail, "values %ws \n", dn);
  return result;
}

void GPOManagement::RenameGPO(const Text& gpoDn, const Text& displayName) const {
  const LogScope logged(kDetail, "Entered RenameGPO function\n", "Exit from RenameGPO function\n");
  const Result<std::optional<Row>> namesake = FindGpoByName(*this, displayName);
  if (!namesake) return errors().ReportWithText(gpoDn, Severity::Severe, namesake.error(), kRenameErrorKey);
  if (namesake->has_value()) {
    Log(kCourse, "GPO %ws Already Exists %0x", displayName, kOk);
    return errors().ReportWithText(gpoDn, Severity::Severe, kOk, u"tirn.mgmt.gpo_mgmt.the_gpo_already_exists");
  }

  const Change change = Change::Replace(u"displayName", Value::OfText(displayName));
  if (ChangeGpo(*this, gpoDn, change, kRenameErrorKey, "Error in Renaming gpo : %x")) {
    Log(kCourse, "GPO renamed successfully");
  }
}

void GPOManagement::GetValidGPOsList(const Texts& gpoDns, const ArrayList& found, const ArrayList& notFound) const {
  const Text path = PathOf(PoliciesDN(*this));
  const Result<DirectoryEntry> policies = Open(path);
  if (!policies) {
    return Log(kCourse, "Error in GetValidGPOsList: Not Binded to Object: %0x and query string is %ws\n",
               policies.error(), path);
  }
  for (const Text& dn : gpoDns) {
    if (const std::optional<bool> exists = HoldsObject(*policies, dn)) (*exists ? found : notFound).Add(dn);
  }
}

}  // namespace vekt
