#pragma once

#include "core/file_operations.h"
#include "core/java/collections.h"
#include "core/session.h"

namespace vekt {

/// The file operations of one call. They write to the general log, and report under the name of the session's domain,
/// which is empty for a session without a connection. The caller impersonates.
class FileUtility : public FileOperations {
 public:
  /// The session must outlive it.
  explicit FileUtility(const Session& session);

  /// The share's "name" and "localPath"; empty after a failure, which is reported under the share's name.
  Properties GetShareFolderInfo(TextView server, TextView share) const;

 private:
  const Session& session_;
};

}  // namespace vekt
