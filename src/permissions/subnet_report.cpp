#include "core/row_loop.h"
#include "core/values.h"
#include "permissions/permission_reports.h"

namespace vekt {
namespace {

struct Column {
  TextView attribute;
  TextView key;
};

constexpr Column kColumns[] = {
    {u"distinguishedName", u"DISTINGUISHED_NAME"}, {u"name", u"SUBNET_NAME"}, {u"objectGUID", u"OBJECT_GUID"}};

Properties SubnetRow(const Row& subnet, const Text& domainName) {
  Properties row;
  for (const auto& [attribute, key] : kColumns) {
    for (const Text& value : ConvertADValue(subnet, attribute)) {
      row.Put(key, value);
      row.Put(u"DOMAIN_NAME", domainName);
    }
  }
  return row;
}

}  // namespace

ArrayList PermissionReports::GetAllSubnets() {
  const Text path = PathOf(details().Require(u"CONFIGURATION_NAMING_CONTEXT"));
  Log(kDetail, "ldapDCPath %ws\t networkUserName %ws\t]", path, details().credentials.user);
  const Result<DirectoryEntry> configuration = Open(path);
  Log(kCourse, "ADsOpenObject return %x", StatusOf(configuration));

  ArrayList rows;
  if (configuration) {
    Names attributes;
    for (const Column& column : kColumns) attributes.emplace_back(column.attribute);
    ForEachRow(configuration->Find(u"(&(objectcategory=subnet)(objectClass=subnet))", attributes),
               [&](const Row& subnet) { rows.Add(SubnetRow(subnet, details().domainName)); })
        .LogUnlessFinished("herror in GetAllSubnets of getnextrow %0x");
  } else {
    ReportBindFailure(*this, kReportBindKeys, path, configuration.error());
  }
  Log(kCourse, "Getting All Subnets Finished");
  return rows;
}

}  // namespace vekt
