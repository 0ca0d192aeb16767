#include "core/ranged_members.h"

#include "core/binds.h"
#include "core/primary_group.h"
#include "core/references.h"
#include "core/values.h"

namespace vekt {

Texts ReadAllTexts(const DirectoryEntry& object, TextView attribute) {
  Attribute values;
  const Status status = object.ReadAllValues(attribute, values);
  Log(kCourse, "All Members are retrieved,hr is %x\n", status);
  return ConvertADValue(values);
}

ArrayList GetMoreMembersNames(const Session& session, const DirectoryEntry& object, TextView attribute,
                              bool resolveNames) {
  const Texts values = ReadAllTexts(object, attribute);
  if (!resolveNames) return ArrayList::OfTexts(values);
  ArrayList names;
  for (const Text& dn : values) GetCommanName(session, names, {}, dn);
  return names;
}

ArrayList GetRangedMembers(const Session& session, const DirectoryEntry& object, TextView attribute) {
  const bool isMember = EqualsIgnoreCase(attribute, u"member");
  ArrayList list;
  for (const Text& dn : ReadAllTexts(object, attribute)) {
    GetCommanName(session, list, attribute, dn, {.withPrimaryGroupID = isMember});
  }
  if (!isMember) return list;
  if (const std::optional<Sid> group = ReadGroupSid(object)) {
    FillPrimaryGroupUsers(session, list, *group, {u"cn", u"objectGUID", u"distinguishedName", u"primaryGroupID"});
  }
  return list;
}

std::optional<ArrayList> GetMoreMembersAt(const Session& session, const Text& path, TextView attribute) {
  const LogScope logged(kCourse, "\tstarting GetMoreMembers with grp-sid", "\tFinished GetMoreMembers with grp-sid");
  Log(kDetail, kPathLine, path, session.details().credentials.user);
  const Result<DirectoryEntry> object = session.Open(path, {u"objectSID"});
  if (object) return GetRangedMembers(session, *object, attribute);
  Log(kCourse, "\nObject Bind Failed.error code %x", object.error());
  return std::nullopt;
}

std::optional<ArrayList> GetMoreMembers(const Session& session, const Text& sid) {
  return GetMoreMembersAt(session, session.QuietSIDBindPath(sid), u"member");
}

}  // namespace vekt
