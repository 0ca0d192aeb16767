// GCC has no __try, and `catch (...)` misses structured exceptions. So the frame that catches them is written in
// assembly, for x86-64.
#include "platform/windows/rpc_guard.h"

#include "platform/windows/win32.h"

extern "C" {

/// Calls `call(argument)`, and returns 0 or the code that the handler passes to VektGuardExit.
DWORD VektGuard(void (*call)(void*), void* argument);
extern char VektGuardExit[];

EXCEPTION_DISPOSITION VektGuardHandler(EXCEPTION_RECORD* record, void* frame, CONTEXT* context,
                                       DISPATCHER_CONTEXT* dispatcher) {
  // Whatever the code: a security package fails a call with an HRESULT.
  RtlUnwindEx(frame, VektGuardExit, record, reinterpret_cast<void*>(ULONG_PTR{record->ExceptionCode}), context,
              dispatcher->HistoryTable);
  return ExceptionContinueSearch;
}
}

asm(R"(
  .text
  .globl VektGuard
  .seh_proc VektGuard
VektGuard:
  sub $40, %rsp
  .seh_stackalloc 40
  .seh_endprologue
  .seh_handler VektGuardHandler, @except
  mov %rcx, %rax
  mov %rdx, %rcx
  call *%rax
  xor %eax, %eax
VektGuardExit:
  nop
  add $40, %rsp
  ret
  .seh_endproc
)");

namespace vekt {

Status GuardRpc(FunctionRef<void()> call) {
  return ToStatus(VektGuard([](void* erased) { (*static_cast<FunctionRef<void()>*>(erased))(); }, &call));
}

}  // namespace vekt
