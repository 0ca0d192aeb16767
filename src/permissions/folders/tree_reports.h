// What the reports on the permissions of a whole folder tree share: their reads, their walk and their rows.
#pragma once

#include <optional>

#include "permissions/folders/file_server_access.h"
#include "permissions/folders/folder_walk.h"

namespace vekt {

/// Runs `report` as the session's user. A failed logon is told as a root that cannot be listed.
void RunTreeReport(const Session& session, const Text& root, FunctionRef<void()> report);

/// Warns of each folder that cannot be listed.
FolderWalk TreeReportWalk(const Session& session, const Listener& listener, int32_t depth);

/// ReadDacl, whose failure is logged.
std::optional<SecurityDescriptor> ReadDaclOrLog(Securable kind, const Text& path, SecurityParts furtherParts = 0);

/// The "sid" and the "permission" of an entry of `path`.
Properties BuildAceRow(const Ace& ace, const Text& path);

/// Sends the merged entries of one folder or share.
class MergedRows {
 public:
  MergedRows(const Session& session, const Listener& listener, Securable kind, const Text& path,
             const std::optional<Sid>& owner);

  void Send(const Ace& ace, const ArrayList& criteria) const;

 private:
  const Listener& listener_;
  Securable kind_;
  const Text& path_;
  /// The owner's name, if there is an owner.
  Texts owner_;
};

}  // namespace vekt
