// The writes of one attribute that have a native of their own, and the mailbox hooks.
#include "management/single_match.h"
#include "management/user_management.h"
#include "management/user_steps.h"

namespace vekt {
namespace {

/// One bit for each hour of a week.
constexpr size_t kLogonHoursSize = 7 * 24 / 8;

constexpr ContainerAccess kConsistencyGuidContainer{
    .keys = kUserContainer.keys, .failed = "Error In Updating ms-DS-ConsistencyGUID & error code is : %x \n"};

/// `refusal` names the argument that holds too few.
Value FirstBytes(ByteView bytes, size_t count, TextView refusal) {
  if (count > bytes.size()) throw BadArgument(Text(refusal));
  return Value(Bytes(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(count)));
}

/// Gives the user when the write worked, and otherwise reports why it did not.
Result<DirectoryEntry> WriteToUser(const Session& session, const Text& sid, const Change& change,
                                   TextNumberFormat failed) {
  const Text path = GetSidBindPath(session, sid);
  Result<DirectoryEntry> user = OpenOrReport(session, path, sid);
  if (!user) return user;
  const Status status = user->Modify({change});
  if (status.ok()) return user;
  MgmtLog(kCourse, failed, path, status);
  return Fail(ReportIfFailed(session, sid, status));
}

void RunMailboxHook(const Session& session, const Text& sid, PlainFormat line) {
  [[maybe_unused]] const Result<DirectoryEntry> user = session.Open(GetSidBindPath(session, sid));
  MgmtLog(kCourse, line);
}

void LogConsistencyGuidMismatch(const Mismatch& mismatch) {
  if (!mismatch.several) return MgmtLog(kCourse, "Error In Updating ms-DS-ConsistencyGUID : %x ", mismatch.status);
  MgmtLog(kCourse,
          "Error In Updating ms-DS-ConsistencyGUID tirn.user_mgmt.native.failure.search_returns_multiple_users : %x ",
          mismatch.status);
}

}  // namespace

void UserManagement::SetLogonHours(const Text& sid, const Bytes& hours, const EchoNames& names,
                                   const EchoListener& listener) {
  const LogScope scope(kCourse, "SetLogonHours starts", "SetLogonHours ends", LogChannel::Management);
  const Change change =
      Change::Replace(u"logonHours", FirstBytes(hours, kLogonHoursSize, u"hours holds fewer than 21 bytes"));
  const auto user = WriteToUser(*this, sid, change, "SetObjectAttributes for %ws failed in SetLogonHours: %x");
  if (user) SendObjectToListener(*this, *user, names, listener);
}

void UserManagement::SetPhoto(const Text& sid, const std::optional<Bytes>& photo, int32_t length,
                              const Text& attribute) {
  const LogScope scope(kCourse, "SetPhoto starts", "SetPhoto ends", LogChannel::Management);
  const ByteView bytes = photo ? ByteView(*photo) : ByteView();
  const Change change = length == 0 ? Change::Clear(attribute)
                                    : Change::Replace(attribute, FirstBytes(bytes, static_cast<size_t>(length),
                                                                            u"photo holds fewer bytes than length"));
  GoOnAfter(StatusOf(WriteToUser(*this, sid, change, "SetObjectAttributes for %ws failed in SetPhoto: %x")));
}

std::optional<Text> UserManagement::SetConsistencyGuid(const Text& container, const Text& filter) {
  const Result<DirectoryEntry> base = OpenContainer(*this, kConsistencyGuidContainer, container, filter);
  if (!base) return std::nullopt;
  const auto match = FindSingleMatch(*this, *base, filter, MatchKey::Guid);
  if (!match) {
    LogConsistencyGuidMismatch(match.error());
    return std::nullopt;
  }
  const std::optional<Guid> guid = match->row.GetGuid();
  const Result<DirectoryEntry> user = OpenSealed(*this, match->path);
  if (!guid || !user) return std::nullopt;

  const Value value(Bytes(guid->bytes.begin(), guid->bytes.end()));
  if (const Status status = user->Modify({Change::Replace(u"ms-DS-ConsistencyGUID", value)}); !status.ok()) {
    MgmtLog(kCourse, "Error in setting ms-DS-ConsistencyGUID and the error code is : %x", status);
    return std::nullopt;
  }
  MgmtLog(kDetail, "SucessFully Adding ms-DS-ConsistencyGUID");
  return guid->ToString();
}

void UserManagement::CreateMailBox(const Text& sid) { RunMailboxHook(*this, sid, "Creating MailBox"); }

void UserManagement::DeleteMailBox2003(const Text& sid) { RunMailboxHook(*this, sid, "Deleting MailBox"); }

}  // namespace vekt
