#include "platform/windows/w32time_stub.h"

#include "platform/windows/rpc_guard.h"

#include <rpcndr.h>

extern "C" void* __RPC_API MIDL_user_allocate(SIZE_T size) { return HeapAlloc(GetProcessHeap(), 0, size); }
extern "C" void __RPC_API MIDL_user_free(void* memory) { HeapFree(GetProcessHeap(), 0, memory); }

namespace vekt {
namespace {

constexpr RPC_CLIENT_INTERFACE kInterface{
    .Length = sizeof(RPC_CLIENT_INTERFACE),
    .InterfaceId = {{0x8fb6d884, 0x2388, 0x11d0, {0x8c, 0x35, 0x00, 0xc0, 0x4f, 0xda, 0x27, 0x95}}, {4, 1}},
    // NDR 2.0
    .TransferSyntax = {{0x8a885d04, 0x1ceb, 0x11c9, {0x9f, 0xe8, 0x08, 0x00, 0x2b, 0x10, 0x48, 0x60}}, {2, 0}},
};

// unsigned long W32TimeSync([in] handle_t binding, [in] unsigned long wait, [in] unsigned long flags), as the NDR
// engine of x86-64 reads it. The handle has no descriptor among the parameters: with one it would be sent too.
// clang-format off
alignas(2) constexpr unsigned char kProcedure[] = {
    0x00, 0x48,                    // An explicit handle; RPC flags follow
    0x00, 0x00, 0x00, 0x00,        // RPC flags
    0x00, 0x00,                    // Operation 0
    0x20, 0x00,                    // Bytes of stack
    0x32, 0x00, 0x00, 0x00,        // A primitive handle, at offset 0
    0x10, 0x00, 0x08, 0x00,        // Buffer sizes of the request and the reply
    0x44, 0x03,                    // It has a result and extensions; three descriptors
    0x0a, 0x01, 0x00, 0x00, 0x00,  // Ten bytes of extensions, of which none applies
    0x00, 0x00, 0x00, 0x00, 0x00,
    0x48, 0x00, 0x08, 0x00, 0x08, 0x00,  // In, at offset 8, 32 bits: wait
    0x48, 0x00, 0x10, 0x00, 0x08, 0x00,  // In, at offset 16, 32 bits: flags
    0x70, 0x00, 0x18, 0x00, 0x08, 0x00,  // The result, at offset 24, 32 bits
    0x00,
};
// clang-format on
constexpr unsigned char kNoTypes[] = {0x00, 0x00, 0x00};

constexpr ULONG kNdrLibraryVersion = 0x50002;
constexpr LONG kStubCompilerVersion = 0x8000253;

}  // namespace

Result<Code> W32TimeSync(RPC_BINDING_HANDLE binding, bool wait, uint32_t flags) {
  RPC_BINDING_HANDLE unusedImplicitHandle = nullptr;
  const MIDL_STUB_DESC stub{.RpcInterfaceInformation = const_cast<RPC_CLIENT_INTERFACE*>(&kInterface),
                            .pfnAllocate = MIDL_user_allocate,
                            .pfnFree = MIDL_user_free,
                            .IMPLICIT_HANDLE_INFO = {&unusedImplicitHandle},
                            .pFormatTypes = kNoTypes,
                            .fCheckBounds = 1,
                            .Version = kNdrLibraryVersion,
                            .MIDLVersion = kStubCompilerVersion,
                            .mFlags = 1};
  Code answer = kOk;
  const Status called = GuardRpc([&] {
    answer = static_cast<Code>(NdrClientCall2(&stub, kProcedure, binding, ULONG{wait}, ULONG{flags}).Simple);
  });
  if (!called.ok()) return Fail(called);
  return answer;
}

}  // namespace vekt
