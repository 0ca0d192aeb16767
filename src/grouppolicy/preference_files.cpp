// The editors prepare a GPO's files locally, and name each item in them by a new GUID.
#include "grouppolicy/gpo_failures.h"
#include "grouppolicy/gpo_impersonation.h"
#include "grouppolicy/gpo_management.h"
#include "platform/files.h"
#include "platform/system.h"

namespace vekt {
namespace {

using files::File;

constexpr TextView kFileAccessKey = u"tirn.gpo_mgmt.security.native_error.file_access_error";
constexpr TextView kNotDeletedKey = u"tirn.gpo_mgmt.preference.error.delete_remote_file_failed";
constexpr uint32_t kChunkSize = 4096;

/// The last failure. That of a lock does not stop the copy, which would leave clients a torn file.
Status CopyUnderLocks(File& source, File& destination, TextView destinationPath) {
  Status outcome;
  const auto note = [&](const Status& status, TextFormat done) {
    if (status.ok()) {
      Log(kDetail, done, destinationPath);
    } else {
      outcome = status;
    }
  };
  for (uint64_t position = 0;;) {
    const Result<Bytes> chunk = source.Read(kChunkSize);
    if (!chunk) return chunk.error();
    if (chunk->empty()) return outcome;

    const Status locked = destination.Lock(position, chunk->size());
    note(locked, "Locking file -> %ws");
    Status written = destination.Write(*chunk);
    if (locked.ok()) note(destination.Unlock(position, chunk->size()), "Unlocking File -> %ws");
    if (!written.ok()) return written;
    position += chunk->size();
  }
}

}  // namespace

void GPOManagement::WriteToFile(const Text& source, const Text& destination) const {
  const LogScope logged(kCourse, "Entered WriteToFile function", "Exiting WriteToFile function");
  Log(kDetail, "Copying text from file location -> %ws", source);
  Log(kDetail, "Copying text to file location -> %ws", destination);

  // The source is the server's own file, which the session's account need not be able to read.
  Result<File> from = File::Open(source, File::Mode::Read);
  if (!from) {
    return LogAndReport(*this, {from.error(), kFileAccessKey},
                        "Error in opening local GPT file at location %ws errorcode::  %0x", source);
  }
  const Result<Impersonation> impersonation = Reported(*this, ImpersonateInDomainLogged(*this), kFileAccessKey);
  if (!impersonation) return;
  Result<File> to = File::Open(destination, File::Mode::Overwrite);
  if (!to) {
    return LogAndReport(*this, {to.error(), kFileAccessKey},
                        "Error in opening GPT file at location %ws errorCode:: %0x", destination);
  }

  const Status copied = CopyUnderLocks(*from, *to, destination);
  Log(kCourse, "File read completed with errorcode :: %0x", copied);
  if (!copied.ok()) return ReportGpoFailure(*this, copied, u"tirn.gpo_mgmt.security.native_error.update_gpo_settings");
  Log(kDetail, "File Written successfully");
}

void GPOManagement::RemoveFile(const Text& path) const {
  const Result<Impersonation> impersonation = Reported(*this, ImpersonateInOwnDomainLogged(*this), kNotDeletedKey);
  if (!impersonation) return;
  const Status removed = files::RemoveFile(path);
  if (removed.ok()) return Log(kCourse, "FileDeletion successful. fileName: %ws", path);
  Log(kCourse, "Error in FileDeletion, errorCode: %d. filename: %ws", removed, path);
  if (removed != win32::kFileNotFound) ReportGpoFailure(*this, removed, kNotDeletedKey);
}

std::optional<Text> GPOManagement::GetNewGuid() const {
  const Result<Guid> guid = NewGuid();
  if (guid) return guid->ToString();
  LogAndReport(*this, {guid.error(), u"tirn.mgmt.gpoedit.preference.error.gen_guid"},
               "GetNewGuid failed in generating new guid. %0x");
  return std::nullopt;
}

}  // namespace vekt
