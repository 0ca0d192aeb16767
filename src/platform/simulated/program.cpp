// The program is a real one, such as a script. Its arguments are the whole command line and "DOMAIN\user".
#include "platform/program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/simulated/disk.h"

namespace vekt {

struct Program::State {
  pid_t process = 0;
  std::optional<uint32_t> exitCode;
};

Result<Program> Program::Start(TextView fileName, TextView commandLine, TextView user, TextView domain,
                               TextView /*password*/) {
  std::string file = ToUtf8(fileName);
  std::string line = ToUtf8(commandLine);
  std::string account = ToUtf8(Concat(domain, u'\\', user));
  char* const arguments[] = {file.data(), line.data(), account.data(), nullptr};
  auto state = std::make_unique<State>();
  const int error = posix_spawn(&state->process, file.c_str(), nullptr, nullptr, arguments, environ);
  if (error != 0) return Fail(simulated::DiskError(error));
  return Program(std::move(state));
}

Program::Program(std::unique_ptr<State> state) : state_(std::move(state)) {}
Program::Program(Program&&) noexcept = default;
Program::~Program() = default;

uint32_t Program::Wait() {
  int status = 0;
  while (waitpid(state_->process, &status, 0) < 0) {
    if (errno != EINTR) return UINT32_MAX;
  }
  if (WIFEXITED(status)) state_->exitCode = WEXITSTATUS(status);
  return 0;
}

Result<uint32_t> Program::ExitCode() const {
  if (!state_->exitCode) return Fail(win32::kInvalidHandle);
  return *state_->exitCode;
}

}  // namespace vekt
