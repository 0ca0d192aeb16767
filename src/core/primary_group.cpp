#include "core/primary_group.h"

#include "base/dn.h"
#include "core/references.h"
#include "core/row_loop.h"
#include "core/values.h"

namespace vekt {
namespace {

std::optional<Reference> ReadPrimaryGroup(const Session& session, const Sid& group) {
  const Text path = session.GetSIDBindPath(group);
  Result<Reference> reference = ReadReference(session, path);
  if (reference) return *std::move(reference);
  Log(kCourse, "Error in GetPrimaryGroup, in binding to the Object for the object %ws and the error code : %x", path,
      reference.error());
  return std::nullopt;
}

/// Says why a user's or computer's row does not tell its primary group.
void LogMissingColumn(const Row& row, const std::optional<Text>& dn) {
  if (row.GetSid()) {
    Log(kCourse, "Error in GetPrimaryGroup, getting Group ID and the error code : %x", hresult::kColumnNotSet);
  } else if (row.Find(u"objectSID") != nullptr) {
    Log(kCourse, "Error in GetPrimaryGroup, converting the SID to String SID and the error code : %d",
        win32::kInvalidSid);
  } else if (dn) {
    Log(kCourse,
        "Error in GetPrimaryGroup for the object distinguishedName %ws , getting the objectSID and the error code : %x",
        *dn, hresult::kColumnNotSet);
  } else {
    Log(kCourse, "Error in GetPrimaryGroup, getting the objectSID and the error code : %x", hresult::kColumnNotSet);
  }
}

}  // namespace

std::optional<Sid> PrimaryGroupSid(const Row& object) {
  const std::optional<Sid> sid = object.GetSid();
  const std::optional<int64_t> id = object.GetInteger(u"primaryGroupID");
  if (!sid || !id) return std::nullopt;
  return sid->Domain().WithRid(static_cast<uint32_t>(*id));
}

void FillPrimaryGroupName(const Session& session, const Row& object, const Properties& row) {
  const std::optional<Sid> group = PrimaryGroupSid(object);
  if (!group) return;

  auto& cache = session.PerCall<PrimaryGroupCache>();
  const Text* name = cache.Get(*group);
  if (name == nullptr) {
    const Result<Reference> reference = ReadReference(session, session.GetSIDBindPath(*group));
    if (!reference || !reference->cn) return;
    Log(kDetail, "put for %d -- %ws", group->Rid(), *reference->cn);
    name = &cache.Put(*group, *reference->cn);
  }
  row.PutList(u"primaryGroupID", *name);
}

std::optional<Properties> GetPrimaryGroup(const Session& session, const Row& row) {
  const std::optional<Text> dn = row.GetText(u"distinguishedName");
  if (dn) Log(kDetail, "Getting Primary Group for the DN : %ws ", *dn);
  if (!IsAnyOfIgnoreCase(row.MostSpecificClass(), {u"user", u"computer"})) return std::nullopt;

  const std::optional<Sid> sid = PrimaryGroupSid(row);
  if (!sid) {
    LogMissingColumn(row, dn);
    return std::nullopt;
  }
  const std::optional<Reference> group = ReadPrimaryGroup(session, *sid);
  return group ? std::optional(group->ToProperties()) : std::nullopt;
}

std::optional<Properties> GetPrimaryGroupOfObject(const Session& session, const Row& object) {
  const std::optional<Sid> sid = PrimaryGroupSid(object);
  if (!sid || !IsDNInDomain(session.details().defaultNamingContext, object.dn)) return std::nullopt;
  std::optional<Reference> group = ReadPrimaryGroup(session, *sid);
  if (!group) return std::nullopt;
  group->sid.reset();
  return group->ToProperties();
}

std::optional<Text> GetPrimaryGroupDN(const Session& session, TextView dn, LogLevel level, TextTextFormat pathLine) {
  const Text path = session.PathOf(dn);
  Log(level, pathLine, path, session.details().credentials.user);
  const Result<DirectoryEntry> object = session.Open(path, {u"objectSID", u"primaryGroupID"});
  if (!object) {
    Log(kCourse, "Object Bind failed in Getting ObjectSID for PrimaryGroupDN,hr:%x", object.error());
    return std::nullopt;
  }
  const std::optional<Sid> sid = PrimaryGroupSid(object->attributes());
  if (!sid) return std::nullopt;
  const Result<Reference> group = ReadReference(session, session.GetSIDBindPath(*sid));
  return group ? std::optional(group->dn) : std::nullopt;
}

void ForEachPrimaryGroupUser(const Session& session, const Sid& group, const Names& attributes,
                             FunctionRef<void(const Row&)> visit) {
  const Result<DirectoryEntry> domain = session.OpenDomain();
  if (!domain) return;
  const Text filter = Concat(u"primaryGroupID=", ToDecimal(group.Rid()));
  ForEachRow(domain->Find(filter, attributes), visit)
      .LogIfBrokenOff("herror in FillPrimaryGroupUsers of getnextrow %0x");
}

void FillPrimaryGroupUsers(const Session& session, const ArrayList& list, const Sid& group, const Names& attributes) {
  ForEachPrimaryGroupUser(session, group, attributes, [&](const Row& member) {
    Reference reference = Reference::Of(member);
    reference.sid.reset();
    if (!member.attributes.empty()) list.Add(reference.ToProperties());
  });
}

void FillPrimaryGroupUsers(const Session& session, const ArrayList& list, const Row& group) {
  const std::optional<Sid> sid = group.GetSid();
  if (!sid) return Log(kCourse, "FillPrimaryGroupUsers Error Occured,GetColumn :%x", hresult::kColumnNotSet);
  // A catalog's row may be of another domain, and a relative identifier means something only in its own.
  if (!IsInSessionDomain(session, group.dn)) return;
  FillPrimaryGroupUsers(session, list, *sid, {u"cn", u"objectGUID", u"distinguishedName"});
}

void FillPrimaryGroupUserNames(const Session& session, const ArrayList& list, const Sid& group, MemberForm form) {
  const Text attribute = form == MemberForm::CommonName ? u"cn"
                         : form == MemberForm::Sid      ? u"objectSID"
                                                        : u"distinguishedName";
  ForEachPrimaryGroupUser(session, group, {attribute}, [&](const Row& member) {
    if (const std::optional<ByteView> value = member.GetBytes(attribute)) {
      list.Add(form == MemberForm::Sid ? SidText(*value) : FromUtf8Bytes(*value));
    }
  });
}

std::optional<Sid> ReadGroupSid(const DirectoryEntry& group) {
  if (std::optional<Sid> sid = group.attributes().GetSid()) return sid;
  const Result<Row> read = group.Read({u"objectSID"});
  std::optional<Sid> sid = read ? read->GetSid() : std::nullopt;
  if (!sid) Log(kCourse, "FillPrimaryGroupUsers Error Occured,GetObjectAttributes :%x", StatusOf(read));
  return sid;
}

}  // namespace vekt
