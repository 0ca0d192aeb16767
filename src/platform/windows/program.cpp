#include "platform/program.h"

#include "platform/windows/win32.h"

namespace vekt {

struct Program::State {
  UniqueHandle process;
  UniqueHandle thread;
};

Result<Program> Program::Start(TextView fileName, TextView commandLine, TextView user, TextView domain,
                               TextView password) {
  STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_HIDE};
  PROCESS_INFORMATION started{};
  // The system may write to it.
  Text line(commandLine);
  if (!CreateProcessWithLogonW(Wide(Text(user)), WideOrNull(Text(domain)), Wide(Text(password)),
                               LOGON_NETCREDENTIALS_ONLY, Wide(Text(fileName)), Wide(line), CREATE_NEW_CONSOLE, nullptr,
                               nullptr, &startup, &started)) {
    return Fail(LastError());
  }
  return Program(std::make_unique<State>(UniqueHandle(started.hProcess), UniqueHandle(started.hThread)));
}

Program::Program(std::unique_ptr<State> state) : state_(std::move(state)) {}
Program::Program(Program&&) noexcept = default;
Program::~Program() = default;

uint32_t Program::Wait() { return WaitForSingleObject(state_->process.get(), INFINITE); }

Result<uint32_t> Program::ExitCode() const {
  DWORD code = 0;
  if (!GetExitCodeProcess(state_->process.get(), &code)) return Fail(LastError());
  return code;
}

}  // namespace vekt
