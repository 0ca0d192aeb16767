#include "management/attribute_writes.h"

#include "management/failures.h"

namespace vekt {
namespace {

/// What is logged for each value that Java gave as a String.
struct ValueLines {
  TextFormat name;
  TextFormat value;
};

ValueLines LinesFor(ValueType type) {
  switch (type) {
    case ValueType::Dn:
      return {"DN_wattributeName-%ws", "DN_wattributeValue-%ws"};
    case ValueType::Boolean:
      return {"BOOLEAN_wattributeName-%ws", "BOOLEAN_attributeValue-%ws"};
    case ValueType::Integer:
      return {"INTEGER_wattributeName-%ws", "INTEGER_attributeValue-%ws"};
    default:
      return {"CASE_wattributeName-%ws", "CASE_wattributeValue-%ws"};
  }
}

/// Errs on the side of silence: "userPassword", "unicodePwd", "ms-Mcs-AdmPwd", "msFVE-RecoveryPassword" and their like.
bool MayHoldSecret(TextView attribute) {
  return FindIgnoreCase(attribute, u"password") != Text::npos || FindIgnoreCase(attribute, u"pwd") != Text::npos;
}

Value ValueOf(const AttributeSpec& spec, const Text& text) {
  const ValueLines lines = LinesFor(spec.type);
  MgmtLog(kDetail, lines.name, spec.name);
  MgmtLog(kDetail, lines.value, MayHoldSecret(spec.name) ? TextView(u"********") : TextView(text));

  if (spec.type == ValueType::Boolean) return Value::OfBoolean(IsTrue(text));
  return spec.type == ValueType::Integer ? Value::OfInteger(LeadingInt32(text)) : Value::OfText(text);
}

Value ValueOf(const AttributeSpec& spec, int64_t number) {
  MgmtLog(kDetail, "wattributeName-%ws", spec.name);
  MgmtLog(kDetail, spec.count == 1 ? NumberFormat("attributeValue-%I64u") : NumberFormat("wattributeValue-%I64u"),
          number);
  return spec.type == ValueType::UtcTime ? Value::OfTime(FileTime{number}) : Value::OfInteger(number);
}

Result<Change> ChangeOf(const AttributeSpec& spec) {
  if (spec.type == ValueType::OctetString) {
    MgmtLog(kDetail, "DN_wattributeName-%ws", spec.name);
    if (spec.octets.empty()) return Change::Clear(spec.name);
    return Change{spec.control, spec.name, {Value(spec.octets)}};
  }

  Change change{.kind = spec.control, .attribute = spec.name};
  if (IsGivenAsText(spec.type)) {
    for (const Text& text : spec.texts) change.values.push_back(ValueOf(spec, text));
  } else if (spec.type == ValueType::UtcTime || spec.type == ValueType::LargeInteger) {
    for (const int64_t number : spec.numbers) change.values.push_back(ValueOf(spec, number));
  } else {
    MgmtLog(kCourse, "Unknown DataType:%d  for attr:%ws", spec.type, spec.name);
    // Sent without its values, a replacement would erase the attribute.
    if (spec.count != 0 && spec.control != Change::Kind::Clear) return Fail(hresult::kInvalidArgument);
  }
  return change;
}

Status Write(const DirectoryEntry& object, const Result<Changes>& changes) {
  return changes ? object.Modify(*changes) : changes.error();
}

}  // namespace

Result<Change> SetAttributes(const AttributeSpec& spec) {
  const LogScope whole(kDetail, "SetAttributes starts", "SetAttributes Finished", LogChannel::Management);
  MgmtLog(kDetail, "After getting attrb details");
  const LogScope values(kDetail, "initialize starts", "initialize finished", LogChannel::Management);
  return ChangeOf(spec);
}

Result<Changes> SetAttributes(const AttributeSpecs& specs) {
  Changes changes;
  for (const AttributeSpec& spec : specs) {
    Result<Change> change = SetAttributes(spec);
    if (!change) return Fail(change.error());
    changes.push_back(*std::move(change));
  }
  return changes;
}

Status SetAttributeValues(const Session& session, const JavaValue& entryName, const DirectoryEntry& object,
                          const AttributeSpecs& specs) {
  if (specs.empty()) return kOk;
  MgmtLog(kCourse, "Starts Grouping the attributes:count %d", specs.size());
  const Result<Changes> changes = SetAttributes(specs);
  MgmtLog(kCourse, "Finished Grouping the attributes");
  return ReportIfFailed(session, entryName, Write(object, changes));
}

Status SetNewObjectAttributes(const DirectoryEntry& object, const AttributeSpecs& specs) {
  MgmtLog(kCourse, "Starts Grouping the attributes");
  const Result<Changes> changes = SetAttributes(specs);
  MgmtLog(kCourse, "Finished Grouping attributes");
  MgmtLog(kCourse, "Starts Setting %d-attributes", specs.size());
  return Write(object, changes);
}

Status WriteAttributes(const DirectoryEntry& object, const AttributeSpecs& specs, NumberTextFormat startLine,
                       TextView loggedName) {
  MgmtLog(kCourse, "Starts Grouping the attributes");
  const Result<Changes> changes = SetAttributes(specs);
  MgmtLog(kCourse, "Finished Grouping the attributes");
  MgmtLog(kCourse, startLine, specs.size(), loggedName);
  return Write(object, changes);
}

Status RemoveAttributeValues(const Session& session, const DirectoryEntry& object, TextView attribute,
                             const Texts& values) {
  Status last;
  for (const Text& value : values) {
    last = object.Modify({Change::Delete(attribute, Value::OfText(value))});
    if (last.ok()) {
      MgmtLog(kDetail, "Successfully removed value: %ws from attribute: %ws for object %ws", value, attribute,
              object.dn());
    } else {
      session.errors().ReportWithText(value, Severity::Warning, last,
                                      u"tirn.user_mgmt.native.warning.remove_user_to_group");
      MgmtLog(kCourse, "Error in removing attribute %ws and the error code is : %x", attribute, last);
    }
  }
  return last;
}

}  // namespace vekt
