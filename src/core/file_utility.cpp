/*
 * Ties the general file operations to a session: their lines go to the general log and their
 * errors to the session's error reports. The share lookup is added here because its result is a
 * Properties.
 */
#include "core/file_utility.h"

#include "platform/shares.h"

namespace vekt {

FileUtility::FileUtility(const Session& session)
    : FileOperations([](TextView line) { WriteLog(LogChannel::General, kCourse, line); },
                     [&session](const Status& status) {
                       // The domain name is read when an error occurs, not when the object is
                       // made.
                       session.errors().ReportWithText(session.details().domainName, Severity::Severe, status);
                     }),
      session_(session) {}

Properties FileUtility::GetShareFolderInfo(TextView server, TextView share) const {
  Properties info;
  const Result<shares::Share> found = shares::Describe(server, share);
  if (!found) {
    Log(kCourse, "Err in Get ShareFolderInfo:%ld", found.error());
    // Reported directly, because the sink given to the base class would use the domain's name.
    session_.errors().ReportWithText(share, Severity::Severe, found.error());
    return info;
  }
  info.Put(u"name", found->name);
  info.Put(u"localPath", found->path);
  Log(kCourse, "Sucessfully Get ShareFolderInfo,netname:%ws path:%ws", found->name, found->path);
  return info;
}

}  // namespace vekt
