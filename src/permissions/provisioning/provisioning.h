#pragma once

#include <cstdint>

#include "core/impersonation.h"
#include "management/user_management.h"

namespace vekt {

/// What goes with a user's account: folders, shares, mailbox rights and inheritance. It logs to the management log.
/// After a failed logon nothing is read or changed, and the logon's error is reported.
class Provisioning : public UserManagement {
 public:
  static constexpr int32_t kFilesCopied = 0;
  static constexpr int32_t kFilesNotCopied = 1;

  // folders.cpp
  bool CreateFolder(const Text& path);
  /// With rows, their entries are the folder's whole DACL.
  bool CreateFolderAll(const Text& path, const OptionalList& rows);
  void RemoveFolder(const Text& path);
  /// The folder stays when the share cannot be removed, and both stay when the path is empty or a pattern.
  void RemoveSharedFolder(const Text& server, const Text& share, const Text& path);
  /// Both only copy: Java removes the source once it is told that they succeeded.
  int32_t MoveFilesOnly(const Text& source, const Text& destination);
  bool MoveFolder(const Text& source, const Text& destination);
  bool IsFolderExists(const Text& path);

  // shares.cpp
  void ShareFolder(const Text& server, const Text& share, const Text& localPath, const ArrayList& rows);
  Properties GetShareFolderInfo(const Text& server, const Text& share);

  // folder_security.cpp
  bool AddACEs(const OptionalList& rows, const Text& path);
  /// Writes the folder's own DACL back with Windows' security-information flags, which protect or unprotect it.
  bool SetFolderPermission(uint32_t flags, const Text& path);

  // object_security.cpp
  /// Replaces the mailbox's whole descriptor.
  void SetMailboxPermission(const ArrayList& rows, const Text& dn);
  /// The server sets these rights itself.
  void SetMailboxRights() {}
  /// The low 16 bits of `flag` are kDaclProtected or 0.
  Status ModifyInheritanceFlag(const Text& dn, int32_t flag);

 private:
  /// For the operations that leave a line even when Init has failed. False when it has.
  bool Announce(PlainFormat line) const;
  /// A failure is reported without a key.
  Result<Impersonation> LogOn() const;
  void ReportFailure(const Status& status) const;
  bool MakeFolder(const Text& path, const OptionalList& rows) const;
  void DeleteTree(const Text& path) const;
  /// Reports a move onto the source itself: it would skip every file as locked, and Java would remove the only copy.
  bool CheckDestination(const Text& source, const Text& destination) const;
};

}  // namespace vekt
