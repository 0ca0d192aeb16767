/*
 * Gives tests a FileOperations whose log lines and error codes are kept for checking.
 */
#pragma once

#include "core/file_operations.h"

namespace vekt {

struct RecordedFileOperations {
  std::vector<std::string> log;
  std::vector<Code> errors;
  // The callbacks hold this object's address, so it must stay where it was built.
  FileOperations operations{[this](TextView line) { log.push_back(ToUtf8(line)); },
                            [this](const Status& status) { errors.push_back(status.code()); }};
};

}  // namespace vekt
