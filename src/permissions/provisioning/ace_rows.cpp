#include "permissions/provisioning/ace_rows.h"

#include "permissions/new_ace.h"

namespace vekt {
namespace {

struct ObjectAceLines {
  AceType type;
  TextFormat added;
  NumberFormat failed;
};

constexpr ObjectAceLines kObjectAceLines[] = {
    {AceType::AllowObject, "Successfully added the Access Allowed Object ACE for the SID is : %ws \n",
     "Error in Adding Access Allowed Object ACE and the Error is %d \n"},
    {AceType::DenyObject, "Successfully added the Access Denied Object ACE for the SID is : %ws \n",
     "Error in Adding Access Denied Object ACE and the Error is %d \n"}};

Result<Ace> SetRights(const AceTemplate& entry, const std::optional<Sid>& trustee) {
  const LogScope logged(kCourse, "Setting Rights starts", "Set Rights Finished", LogChannel::Management);
  Result<Ace> ace = NewAce(entry, trustee);
  if (!trustee) {
    MgmtLog(kCourse, "Error in ConvertStringSidToSid is : %d ", win32::kInvalidSid);
    return ace;
  }
  for (const auto& [type, added, failed] : kObjectAceLines) {
    if (entry.type != std::to_underlying(type)) continue;
    ace ? MgmtLog(kCourse, added, trustee->ToString()) : MgmtLog(kCourse, failed, ace.error());
  }
  return ace;
}

std::optional<Sid> TrusteeOf(const Session& session, const AceRow& row) {
  if (row.sid) {
    MgmtLog(kCourse, "Input is SID:%ws", *row.sid);
    return Sid::Parse(*row.sid);
  }
  if (!row.dn) return std::nullopt;
  MgmtLog(kCourse, "Input is DN");
  const Result<Sid> sid = GetObjectSid(session, *row.dn);
  MgmtLog(kCourse, "SID:%ws", sid ? std::optional(sid->ToString()) : std::nullopt);
  return sid ? std::optional(*sid) : std::nullopt;
}

}  // namespace

AceRow AceRow::Read(const Properties& row) {
  const std::optional<Text> sid = row.Find<Text>(u"SID");
  return {.entry = AceTemplate::Read(row), .sid = sid, .dn = sid ? std::nullopt : row.Find<Text>(u"DN")};
}

Result<Sid> GetObjectSid(const Session& session, TextView dn) {
  const LogScope logged(kCourse, "Getting ObjectSid starts", "Getting ObjectSid finished", LogChannel::Management);
  const Text path = session.PathOf(dn);
  const Result<DirectoryEntry> object = session.Open(path, {u"objectSid"});
  if (!object) {
    MgmtLog(kCourse, "Bind to %ws failed,err code %d", path, object.error());
    return Fail(object.error());
  }
  if (std::optional<Sid> sid = object->attributes().GetSid()) return *std::move(sid);
  MgmtLog(kCourse, "Err in GetObjectAtrr,err code %x and dwReturn %d", kOk, 0);
  return Fail(hresult::kPropertyNotFound);
}

void PrependAce(Acl& dacl, const AceTemplate& entry, const std::optional<Sid>& trustee) {
  const LogScope logged(kCourse, "Getting NewAcl Starts", "Getting NewAcl Finished", LogChannel::Management);
  MgmtLog(kCourse, "Length of the OLD ACL is : %d", AclByteSize(dacl));
  MgmtLog(kCourse, "No of ACEs in OLD ACL is : %d", dacl.size());
  if (Result<Ace> ace = SetRights(entry, trustee)) {
    const LogScope adding(kCourse, "Adding Ace Starts", "Adding Ace Finished", LogChannel::Management);
    for (size_t moved = 1; moved <= dacl.size(); ++moved) MgmtLog(kCourse, "%d.Adding......", moved);
    dacl.insert(dacl.begin(), *std::move(ace));
  }
  MgmtLog(kCourse, "Length of the New ACL is : %d ", AclByteSize(dacl));
}

Acl BuildAclFromAceList(const Session& session, Acl dacl, const AceRows& rows) {
  MgmtLog(kCourse, "Size::%d", rows.size());
  for (const AceRow& row : rows) PrependAce(dacl, row.entry, TrusteeOf(session, row));
  return dacl;
}

}  // namespace vekt
