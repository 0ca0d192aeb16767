#pragma once

#include "core/session.h"
#include "platform/files.h"

namespace vekt {

/// A result file, which Java reads after the call. Rows are appended without a byte-order mark; their fields are
/// joined by the separator, unescaped, and each ends with CR LF.
class OutputFile {
 public:
  enum class Encoding { Utf8, Utf16 };

  /// The first failure to open or write the file is reported, and the rows after it are dropped.
  OutputFile(const Session& session, Text path, Text separator, Encoding encoding);

  void WriteRow(const Texts& fields);

 private:
  void GiveUp(const Status& status);

  const Session& session_;
  Text path_;
  Text separator_;
  Encoding encoding_;
  std::optional<files::File> file_;
};

}  // namespace vekt
