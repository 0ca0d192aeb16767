#include "core/object_properties.h"
#include "core/row_loop.h"
#include "core/values.h"
#include "domains/domain_config.h"

namespace vekt {

JavaObject DomainConfig::GetUpnSuffixes() {
  const Text& configuration = details().Require(u"CONFIGURATION_NAMING_CONTEXT");
  Log(kCourse, "Getting Upn Suffixes started for the Domain : %ws", configuration);
  const Text path = PathOf(u"CN=Partitions," + configuration);
  Log(kCourse, "%ws", path);
  const Result<DirectoryEntry> partitions = Open(path);
  if (!partitions) return ArrayList();

  Attribute suffixes;
  Status read = partitions->ReadAllValues(u"uPNSuffixes", suffixes);
  if (read.ok() && suffixes.values.empty()) read = hresult::kPropertyNotFound;
  Log(kCourse, "Error in Getting  uPNSuffixes,hr is %x", read);
  return read.ok() ? ConvertVariantValue(suffixes) : ArrayList();
}

std::optional<Text> DomainConfig::GetDomainSid() {
  const Result<DirectoryEntry> domain = OpenDN(details().defaultNamingContext, {u"objectSID"});
  if (!domain || domain->attributes().Find(u"objectSID") == nullptr) {
    Log(kCourse, "Error Occured,Getting domain sid:%x", StatusOf(domain));
    return std::nullopt;
  }
  if (const std::optional<Sid> sid = domain->attributes().GetSid()) return sid->ToString();
  Log(kCourse, "Error in Getting ConvertSidToStringSid is : %d", win32::kInvalidSid);
  return std::nullopt;
}

std::optional<Text> DomainConfig::GetDomainGuid() {
  const auto report = [&](NumberFormat line, const Status& status) {
    Log(kCourse, line, status);
    errors().ReportWithText(details().domainName, Severity::Severe, status);
    return std::nullopt;
  };
  const Result<DirectoryEntry> domain = OpenDomain();
  if (!domain) return report("ADsOpenObject failed in getting guid of domain. %0x", domain.error());
  const Result<Row> row = domain->Read({u"objectGUID"});
  if (!row) return report("GetObjectAttributes failed in getting guid of domain. %0x", row.error());
  const std::optional<Guid> guid = row->GetGuid();
  return guid ? std::optional(guid->ToString()) : std::nullopt;
}

std::optional<ArrayList> DomainConfig::GetTrustDetails() {
  ArrayList trusts;
  const Result<DirectoryEntry> domain = OpenDomain();
  if (!domain) {
    Log(kCourse, "Error in getting trust %ws: %x", PathOf(details().defaultNamingContext), domain.error());
    return trusts;
  }

  const Names attributes = {u"name", u"trustAttributes", u"trustDirection", u"trustType"};
  const SearchEnd end = ForEachRow(domain->Find(u"(objectCategory=trustedDomain)", attributes), [&](const Row& row) {
    const Properties trust;
    for (const Text& name : attributes) {
      for (const Text& value : ConvertADValue(row, name)) trust.Put(name, value);
    }
    trusts.Add(trust);
  });
  end.LogIfBrokenOff("Error in getting next rows for trust details %x");
  return trusts;
}

}  // namespace vekt
