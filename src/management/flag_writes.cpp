#include "management/flag_writes.h"

#include "management/failures.h"

namespace vekt {
namespace {

/// The entries for an account that cannot be opened to change its settings through the WinNT provider.
constexpr BindFailureKeys kWinNTAccessKeys{
    .unreadable = u"tirn.user_mgmt.native.warning.accessing_user_setting_account_properties_no_read_permission",
    .other = u"tirn.user_mgmt.native.warning.accessing_user_setting_account_properties"};

int32_t FlagsOf(const Value& value) { return static_cast<int32_t>(value.AsInteger().value_or(0)); }

int32_t WithSingleValue(int32_t flags, const FlagSpec& spec) {
  MgmtLog(kCourse, "Initial attributeValue %d", flags);
  MgmtLog(kDetail, "attributeValue to be set %s", spec.orValues.front());
  flags |= LeadingInt32(spec.orValues.front());
  if (spec.andMask) {
    MgmtLog(kDetail, "And Attribute Value to be set : %s ", *spec.andMask);
    flags &= LeadingInt32(*spec.andMask);
  } else {
    MgmtLog(kDetail, "No AND value");
  }
  MgmtLog(kCourse, "Final attributeValue %d", flags);
  return flags;
}

void Apply(const FlagSpec& spec, Attribute& attribute) {
  MgmtLog(kCourse, "attributeName:%ws count:%d", spec.name, spec.orValues.size());
  if (attribute.type != ValueType::Integer) return;

  for (size_t index = 0; index < spec.orValues.size() && index < attribute.values.size(); ++index) {
    const int32_t flags = FlagsOf(attribute.values[index]);
    attribute.values[index] = Value::OfInteger(spec.orValues.size() == 1 ? WithSingleValue(flags, spec)
                                                                         : flags | LeadingInt32(spec.orValues[index]));
  }
}

Status ReadModifyWrite(const DirectoryEntry& object, const FlagSpecs& specs) {
  Names names;
  for (const FlagSpec& spec : specs) names.push_back(spec.name);
  Result<Row> row = object.Read(names);
  if (!row) return row.error();

  Changes changes;
  for (Attribute& attribute : row->attributes) {
    // Writing back one range would drop the others.
    if (Status read = object.ReadRemainingValues(attribute); !read.ok()) return read;
    for (const FlagSpec& spec : specs) {
      if (EqualsIgnoreCase(spec.name, attribute.name)) Apply(spec, attribute);
    }
    changes.push_back({Change::Kind::Replace, attribute.name, std::move(attribute.values)});
  }
  return object.Modify(changes);
}

int32_t WithWinNTValue(int32_t value, const WinNTSpec& spec) {
  MgmtLog(kCourse, "Initial Value: %d ", value);
  if (spec.orValue) {
    MgmtLog(kDetail, "attributeValue to be set %s", *spec.orValue);
    value |= LeadingInt32(*spec.orValue);
  } else {
    MgmtLog(kDetail, "No attribute value");
  }
  if (spec.andMask) {
    MgmtLog(kDetail, "andAttributeValue to be reset %s", *spec.andMask);
    value &= LeadingInt32(*spec.andMask);
  } else {
    MgmtLog(kDetail, "No andAttribute value");
  }
  MgmtLog(kCourse, "Final Value: %d ", value);
  return value;
}

/// Applies every record that can be applied, and gives the failure of one that cannot.
Status Apply(const WinNTSpecs& specs, UserAccount& account) {
  Status status;
  for (const WinNTSpec& spec : specs) {
    MgmtLog(kDetail, "attributeName:%ws Count:%d", spec.name, spec.count);
    if (!spec.applies) {
      MgmtLog(kCourse, "UnKnown Data Type in ModifyWinNTAttributes");
      continue;
    }
    const Result<int32_t> value = account.Get(spec.name);
    const Status put = value ? account.Put(spec.name, WithWinNTValue(*value, spec)) : value.error();
    if (put.ok()) {
      MgmtLog(kDetail, "Suceeds in put winNt attributes..hr,%x", kOk);
    } else {
      status = put;
      MgmtLog(kCourse, "Error in put winNt attributes..hr,%x", status);
    }
  }
  return status;
}

}  // namespace

Status ModifyAttributeValues(const DirectoryEntry& object, const FlagSpecs& specs) {
  MgmtLog(kDetail, "Starts setting ModifyAttributeValues,attributecount:%d", specs.size());
  Status status = specs.empty() ? Status() : ReadModifyWrite(object, specs);
  MgmtLog(kDetail, "Finished setting ModifyAttributeValues");
  return status;
}

Status ModifyWinNTAttributes(const Session& session, TextView entryName, TextView userName, const WinNTSpecs& specs) {
  MgmtLog(kCourse, "Atrribute count:%d", specs.size());
  if (specs.empty()) return kOk;

  Result<UserAccount> account = OpenWinNTUser(session, userName);
  if (!account) {
    const Status& status = account.error();
    ReportAccessFailure(session, status == hresult::kNoAttributeOrValue ? userName : entryName, Severity::Warning,
                        status, kWinNTAccessKeys);
    MgmtLog(kCourse, "BIND FAILED to userobject in Modifying WinNt attributes & error code is : %x \n", status);
    return status;
  }

  const Status applied = Apply(specs, *account);
  const Status written = account->SetInfo();
  return ReportStep(session,
                    {.key = kAccountPropertiesKey,
                     .failed = "Error in Setting WinNt attributes,error code is %d",
                     .succeeded = "Sucessfully sets WinNt attributes"},
                    entryName, written.ok() ? applied : written);
}

Result<UserAccount> OpenWinNTUser(const Session& session, TextView accountName) {
  const Result<DirectoryEntry> domain = session.OpenDomain();
  if (!domain) return Fail(domain.error());
  return UserAccount::Find(*domain, accountName);
}

}  // namespace vekt
