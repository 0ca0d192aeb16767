// Running another program. Failures are Win32 errors.
#pragma once

#include <cstdint>
#include <memory>

#include "base/status.h"
#include "base/text.h"

namespace vekt {

/// In double quotes, and escaped so that a Windows program receives it as one argument.
Text QuoteArgument(TextView argument);

class Program {
 public:
  /// Starts `fileName` of the current directory without a window. The account serves towards other machines only.
  static Result<Program> Start(TextView fileName, TextView commandLine, TextView user, TextView domain,
                               TextView password);

  Program(Program&&) noexcept;
  ~Program();

  /// Without a time limit. Gives the system's wait result, which is 0 once the program has ended.
  uint32_t Wait();
  Result<uint32_t> ExitCode() const;

 private:
  struct State;
  explicit Program(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace vekt
