#include "core/file_utility.h"
#include "permissions/provisioning/ace_rows.h"
#include "permissions/provisioning/provisioning.h"
#include "platform/file_security.h"

namespace vekt {
namespace {

constexpr TextFormat kDirectoryNameLine = "DirectoryName is %ws";
constexpr TextTextFormat kMovingLine = "Moving Folder Starting From :%ws To:%ws";
constexpr NumberFormat kRemovalFailedLine = "Error in RemoveDirectory,Error %d";

/// Fails for a path that no deletion will take, with the code that the deletion would give.
Status CheckNamesOneFolder(TextView path) {
  if (path.empty()) return win32::kPathNotFound;
  return StatusOf(files::Describe(path)) == win32::kInvalidName ? win32::kInvalidName : kOk;
}

bool AreOneFolder(TextView source, TextView destination) {
  if (EqualsIgnoreCase(source, destination)) return true;
  const Result<files::ItemId> id = files::Identify(source);
  return id && files::Identify(destination) == *id;
}

}  // namespace

bool Provisioning::Announce(PlainFormat line) const {
  MgmtLog(kCourse, line);
  return !details().chosenDC.empty();
}

Result<Impersonation> Provisioning::LogOn() const {
  Result<Impersonation> logon = LogOutcome(Impersonate(*this), LogChannel::Management);
  if (!logon) ReportFailure(logon.error());
  return logon;
}

void Provisioning::ReportFailure(const Status& status) const {
  errors().ReportWithText(details().domainName, Severity::Severe, status);
}

bool Provisioning::CreateFolder(const Text& path) { return MakeFolder(path, std::nullopt); }

bool Provisioning::CreateFolderAll(const Text& path, const OptionalList& rows) {
  return Announce("create native") && MakeFolder(path, rows);
}

bool Provisioning::MakeFolder(const Text& path, const OptionalList& rows) const {
  const AceRows entries = ReadSpecs<AceRow>(rows);
  const Result<Impersonation> logon = LogOn();
  if (!logon) return false;

  MgmtLog(kCourse, kDirectoryNameLine, path);
  // The rows are the whole DACL: nothing that the parent hands down joins them, now or later.
  const Status status = entries.empty() ? files::MakeFolder(path)
                                        : files::MakeFolderWithDacl(path, BuildAclFromAceList(*this, {}, entries),
                                                                    DaclProtection::Protected);
  if (!status.ok()) {
    MgmtLog(kCourse, "Error in CreateDirectory,Code %d", status);
    ReportFailure(status);
    return false;
  }
  MgmtLog(kCourse, "Directory Created Sucessfully");
  return true;
}

void Provisioning::RemoveFolder(const Text& path) {
  if (!Announce("Delete Folder")) return;
  const Result<Impersonation> logon = LogOn();
  if (!logon) return;
  MgmtLog(kCourse, kDirectoryNameLine, path);
  DeleteTree(path);
}

void Provisioning::RemoveSharedFolder(const Text& server, const Text& share, const Text& path) {
  if (!Announce("Delete Shared Folder")) return;
  MgmtLog(kCourse, "Delete Shared Folder, Server:%ws,Share:%ws,SharePatch:%ws", server, share, path);
  const Result<Impersonation> logon = LogOn();
  if (!logon) return;

  if (const Status status = CheckNamesOneFolder(path); !status.ok()) {
    MgmtLog(kCourse, kRemovalFailedLine, status);
    return ReportFailure(status);
  }
  if (const Status status = FileUtility(*this).DeleteShare(server, share); !status.ok()) {
    MgmtLog(kCourse, "Error in removing share: %u\n", status);
    return ReportFailure(status);
  }
  MgmtLog(kCourse, "Share Removed.\n");
  DeleteTree(path);
}

void Provisioning::DeleteTree(const Text& path) const {
  const Status status = FileUtility(*this).ShellDeleteFolder(path, /*permanent=*/false);
  if (status.ok()) return MgmtLog(kCourse, "Directory Deleted Sucessfully");
  MgmtLog(kCourse, kRemovalFailedLine, status);
  ReportFailure(status);
}

bool Provisioning::CheckDestination(const Text& source, const Text& destination) const {
  if (!AreOneFolder(source, destination)) return true;
  ReportFailure(win32::kInvalidParameter);
  return false;
}

int32_t Provisioning::MoveFilesOnly(const Text& source, const Text& destination) {
  MgmtLog(kCourse, kMovingLine, source, destination);
  const Result<Impersonation> logon = LogOn();
  if (!logon || !CheckDestination(source, destination)) return kFilesNotCopied;

  MgmtLog(kCourse, "MoveFilesOnly called with sourceDir :'%ws' destinationDir :'%ws'", source, destination);
  for (const Text& parent : FileUtility::ParentsOf(destination)) {
    if (const Status status = files::MakeFolder(parent); status.ok()) {
      MgmtLog(kDetail, "Successfully created the directory :%ws", parent);
    } else {
      MgmtLog(kDetail, "Problem creating directory in MoveFilesOnly :%ws :%d", parent, status);
    }
  }
  if (!FileUtility(*this).CopyDirectory(source, destination, FileUtility::Extent::TopLevelFiles)) {
    MgmtLog(kCourse, "Files '%ws' Copying Failed", source);
    return kFilesNotCopied;
  }
  MgmtLog(kCourse, "Files '%ws' Copied Successfully", source);
  return kFilesCopied;
}

bool Provisioning::MoveFolder(const Text& source, const Text& destination) {
  MgmtLog(kCourse, kMovingLine, source, destination);
  const Result<Impersonation> logon = LogOn();
  return logon && CheckDestination(source, destination) && FileUtility(*this).copyFolder(source, destination);
}

bool Provisioning::IsFolderExists(const Text& path) {
  MgmtLog(kCourse, "Checking %ws existence", path);
  const Result<Impersonation> logon = LogOn();
  return logon && FileUtility(*this).FindFolder(path);
}

}  // namespace vekt
