#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/java/listener.h"
#include "permissions/servers/output_file.h"

namespace vekt {

/// A row's code, unless it is the Win32 error of its object.
inline constexpr int32_t kRowDone = 0;
inline constexpr int32_t kRowAlreadyPresent = -1;
inline constexpr int32_t kRowNotFound = -2;
inline constexpr int32_t kRowWithoutEffect = -3;

inline int32_t RowCodeOf(const Status& status) { return static_cast<int32_t>(status.code()); }

/// What the result file of a permission change repeats in its rows.
struct ResultFileLayout {
  /// An identifier that is missing is a BadArgument.
  static ResultFileLayout Read(const Text& firstField, const ArrayList& permissions, const Properties& folder,
                               const Text& path, const JavaObject& utf16, const Text& separator);

  Text path;
  Text separator;
  OutputFile::Encoding encoding = OutputFile::Encoding::Utf8;
  Text firstField;
  Text folderId;
  /// One for each row of the permission list, trustee after trustee.
  Texts permissionIds;
};

/// An object whose permissions are changed.
struct ChangedObject {
  Text name;
  Text path;
  /// Below the folder that Java named, whose level is 0.
  int32_t level = 0;
};

/// Where the code of each row of a permission list goes: to the listener for every object, and to the result file, if
/// there is one, for the named folder only.
class ChangeResults {
 public:
  explicit ChangeResults(const Listener& listener) : listener_(listener) {}
  /// Opens the file.
  ChangeResults(const Listener& listener, const Session& session, ResultFileLayout layout);

  /// `row` counts through the whole permission list.
  void Add(const ChangedObject& object, size_t row, int32_t code);

 private:
  const Listener& listener_;
  ResultFileLayout layout_;
  std::optional<OutputFile> file_;
};

}  // namespace vekt
