#include "core/object_properties.h"

#include <algorithm>

#include "core/binds.h"
#include "core/forest_groups.h"
#include "core/photos.h"
#include "core/primary_group.h"
#include "core/ranged_members.h"
#include "core/references.h"
#include "core/row_builder.h"
#include "core/values.h"

namespace vekt {
namespace {

/// What photos, primary groups and other forests need to know of the object, whatever was requested.
const Names kIdentity = {u"objectGUID", u"objectSID"};

Names WithIdentity(Names names) {
  for (const Text& name : kIdentity) {
    if (!ContainsIgnoreCase(names, name)) names.push_back(name);
  }
  return names;
}

void LogWholeRead(TextView name) {
  if (EqualsIgnoreCase(name, u"member")) Log(kCourse, "getting all members");
  if (EqualsIgnoreCase(name, u"memberOf")) Log(kCourse, "getting all memberOfs");
  if (EqualsIgnoreCase(name, u"authOrig")) Log(kCourse, "Getting all authOrig using GetMoreMembersNames()");
  if (EqualsIgnoreCase(name, u"unauthOrig")) Log(kCourse, "Getting all unauthOrig using GetMoreMembersNames()");
}

class ObjectReader {
 public:
  ObjectReader(const Session& session, const DirectoryEntry& object, const Row& row,
               const ObjectPropertyOptions& options)
      : session_(session), object_(object), row_(row), options_(options) {}

  Properties Read(const Names& names) const {
    Properties result;
    for (const Text& name : names) {
      if (options_.primaryGroup && EqualsIgnoreCase(name, u"primaryGroupID")) {
        FillPrimaryGroupName(session_, row_, result);
        continue;
      }
      const ArrayList values;
      if (const Attribute* attribute = row_.Find(name)) {
        AddValues(values, *attribute);
        if (values.IsEmpty()) Log(kCourse, "%ws is multivalued attribute..need to be handled", name);
      }
      if (EqualsIgnoreCase(name, u"member")) AddPrimaryMembers(values);
      if (EqualsIgnoreCase(name, u"memberOf") && options_.forests) AddForestGroups(values);
      if (!values.IsEmpty()) result.Put(name, values);
    }
    return result;
  }

 private:
  void AddValues(const ArrayList& list, const Attribute& attribute) const {
    const Text& name = attribute.name;
    if (IsPhotoAttribute(name)) return AddPhoto(list, attribute);

    const bool readsWhole = attribute.IsPartial() && (options_.allValues || !EqualsIgnoreCase(name, u"member"));
    if (readsWhole) LogWholeRead(name);
    const bool isName = options_.resolveNames && IsAnyOfIgnoreCase(name, kMembershipAttributes);
    const bool isRecord = options_.primaryGroup && IsAnyOfIgnoreCase(name, {u"memberOf", u"managedBy"});
    for (const Text& value : readsWhole ? ReadAllTexts(object_, name) : ConvertADValue(attribute)) {
      if (isName || isRecord) {
        GetCommanName(session_, list, isName ? TextView() : name, value);
      } else {
        list.Add(value);
      }
    }
  }

  void AddPhoto(const ArrayList& list, const Attribute& photo) const {
    const std::optional<Guid> guid = row_.GetGuid();
    if (!guid) return Log(kCourse, "Getting of objectGUID for ADUserPhoto is Failed %x", kOk);
    Log(kCourse, "%ws", guid->ToString());
    list.Add(ExportLayoutPhoto(*guid, photo.name, photo.values.at(0).bytes()));
  }

  void AddPrimaryMembers(const ArrayList& list) const {
    const std::optional<Sid> group = row_.GetSid();
    if (!group) return Log(kCourse, "FillPrimaryGroupUsers Error Occured,GetObjectAttributes :%x", kOk);
    FillPrimaryGroupUserNames(session_, list, *group,
                              options_.resolveNames ? MemberForm::CommonName : MemberForm::DistinguishedName);
  }

  void AddForestGroups(const ArrayList& list) const {
    for (const Text& group : GetCrossForestMemberOf(session_, row_, *options_.forests)) {
      if (!list.Contains(group)) list.Add(group);
    }
  }

  const Session& session_;
  const DirectoryEntry& object_;
  const Row& row_;
  const ObjectPropertyOptions& options_;
};

Properties ReadObjectAt(const Session& session, const Text& path, const Names& names,
                        const ObjectPropertyOptions& options) {
  const Result<DirectoryEntry> object = session.Open(path, WithIdentity(names));
  if (object) return ObjectReader(session, *object, object->attributes(), options).Read(names);
  ReportBindFailure(session, kCommonBindKeys, path, object.error());
  return {};
}

bool IsTextType(ValueType type) { return type >= ValueType::Dn && type <= ValueType::NumericString; }

JavaObject ByteList(const Bytes& bytes) {
  ArrayList list;
  for (const uint8_t byte : bytes) list.Add(ToDecimal(byte));
  return list;
}

JavaObject VariantOf(const Attribute& attribute, const Value& value, bool showsLargeInteger) {
  const ValueType type = attribute.type;
  if (IsTextType(type) || (type == ValueType::LargeInteger && showsLargeInteger))
    return JavaObject::String(value.AsText());
  if (type == ValueType::OctetString || type == ValueType::ProviderSpecific) return ByteList(value.bytes());
  if (type == ValueType::Boolean) return JavaObject::String(TruthText(value.AsBoolean().value_or(false)));
  if (type != ValueType::Integer && type != ValueType::UtcTime) return {};
  const Texts number = ConvertADValue({.name = attribute.name, .type = type, .values = {value}});
  return number.empty() ? JavaObject() : JavaObject::String(number.front());
}

}  // namespace

Properties FillObjectProperties(const Session& session, const DirectoryEntry& object, const Names& names,
                                const ObjectPropertyOptions& options) {
  const Result<Row> row = object.Read(WithIdentity(names));
  return row ? ObjectReader(session, object, *row, options).Read(names) : Properties();
}

Properties GetObjectProperties(const Session& session, const Text& dn, const Names& names,
                               const ObjectPropertyOptions& options) {
  const LogScope logged(kCourse, "GetObjectProperties Starts", "GetObjectProperties Finished");
  return ReadObjectAt(session, session.PathOf(dn), names, options);
}

Properties GetObjectPropertiesFromSid(const Session& session, const Text& sid) {
  const LogScope logged(kCourse, "GetObjectProperties from sid Starts", "GetObjectProperties from sid Finished");
  return ReadObjectAt(session, session.QuietSIDBindPath(sid), {u"name", u"objectClass", u"objectGUID"}, {});
}

void SetErrorAttrVals(const Session& session, const DirectoryEntry& object) {
  // The object has been changed by now, which a refusal would hide: a list that cannot be read counts as none.
  std::optional<Names> names;
  try {
    names = session.errors().GetAttrList();
  } catch (const BadArgument&) {
    Log(kCourse, "The attributes asked for after the change are not a list of names, and none are read");
  }
  if (!names) return;
  const Result<Row> row = object.Read(*names);
  if (!row || row->attributes.empty()) return;

  const Properties firstValues;
  for (const Attribute& attribute : row->attributes) {
    const Texts values = ConvertADValue(attribute);
    if (!values.empty()) firstValues.Put(attribute.name, values.front());
  }
  session.errors().SetAttrVals(firstValues);
}

void FillAttributeProperties(const Result<Row>& object, const Names& names, const Properties& target) {
  if (!object || !std::ranges::all_of(names, [&](const Text& name) { return object->Find(name) != nullptr; })) {
    return Log(kCourse, "Failed in getting BSTR Values : %x ", StatusOf(object));
  }
  for (const Text& name : names) {
    const Attribute& attribute = *object->Find(name);
    if (IsTextType(attribute.type)) target.Put(attribute.name, ConvertVariantValue(attribute));
  }
}

JavaObject ConvertVariantValue(const Attribute& attribute) {
  if (attribute.values.size() == 1) {
    return VariantOf(attribute, attribute.values.front(),
                     IsAnyOfIgnoreCase(attribute.name, {u"msExchVersion", u"msExchRecipientTypeDetails"}));
  }
  ArrayList list;
  for (const Value& value : attribute.values) {
    if (const JavaObject element = VariantOf(attribute, value, false)) list.Add(element);
  }
  return list;
}

void PutAttributeProperty(const Row& object, const Properties& target, TextView name) {
  if (const Attribute* attribute = object.Find(name)) target.Put(name, ConvertVariantValue(*attribute));
}

}  // namespace vekt
