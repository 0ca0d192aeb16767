#include "platform/windows/w32time_stub.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/bytes.h"
#include "platform/time_service.h"
#include "platform/windows/rpc_guard.h"

namespace vekt {
namespace {

constexpr Code kAnswer = 0x01020304;
Bytes received;

void __RPC_STUB Answer(RPC_MESSAGE* message) {
  const auto* request = static_cast<const uint8_t*>(message->Buffer);
  received.assign(request, request + message->BufferLength);
  message->BufferLength = sizeof kAnswer;
  I_RpcGetBuffer(message);
  std::memcpy(message->Buffer, &kAnswer, sizeof kAnswer);
}

RPC_WSTR RpcText(const wchar_t* text) { return reinterpret_cast<RPC_WSTR>(const_cast<wchar_t*>(text)); }

TEST(W32TimeStubTest, SendsTwoNumbersAndReadsOne) {
  static RPC_DISPATCH_FUNCTION operations[] = {Answer};
  static RPC_DISPATCH_TABLE table{1, operations};
  static RPC_SERVER_INTERFACE service{.Length = sizeof service, .DispatchTable = &table};
  service.InterfaceId.SyntaxVersion = {4, 1};
  service.TransferSyntax.SyntaxVersion = {2, 0};
  UuidFromStringW(RpcText(L"8fb6d884-2388-11d0-8c35-00c04fda2795"), &service.InterfaceId.SyntaxGUID);
  UuidFromStringW(RpcText(L"8a885d04-1ceb-11c9-9fe8-08002b104860"), &service.TransferSyntax.SyntaxGUID);
  ASSERT_EQ(RpcServerUseProtseqEpW(RpcText(L"ncacn_np"), 1, RpcText(L"\\pipe\\VektTime"), nullptr), RPC_S_OK);
  ASSERT_EQ(RpcServerRegisterIf(&service, nullptr, nullptr), RPC_S_OK);
  ASSERT_EQ(RpcServerListen(1, 1, /*DontWait=*/TRUE), RPC_S_OK);
  RPC_BINDING_HANDLE binding = nullptr;
  ASSERT_EQ(RpcBindingFromStringBindingW(RpcText(LR"(ncacn_np:[\\pipe\\VektTime])"), &binding), RPC_S_OK);

  EXPECT_EQ(W32TimeSync(binding, true, 0x0A0B).value_or(0), kAnswer);
  EXPECT_EQ(received, (Bytes{1, 0, 0, 0, 0x0B, 0x0A, 0, 0}));
  RpcBindingFree(&binding);
  RpcMgmtStopServerListening(nullptr);
}

TEST(W32TimeStubTest, AFailedCallIsAStatusAndNotTheEndOfTheProcess) {
  const time_service::Attempt attempt = time_service::Resynchronize(
      u".", uR"(\PIPE\NOBODY)", DomainAccount{.user = u"ann", .domain = u"corp", .password = u"x"}, 0);
  EXPECT_TRUE(attempt.brokenOff);
  EXPECT_EQ(attempt.status.code(), win32::kRpcServerUnavailable);

  EXPECT_EQ(GuardRpc([] { RpcRaiseException(E_ACCESSDENIED); }).code(), hresult::kAccessDenied);
}

}  // namespace
}  // namespace vekt
