#include "platform/dial_in.h"

#include <bit>

#include "platform/windows/win32.h"
// After <windows.h>.
#include <ole2.h>

// MinGW's additions to this header for later versions of Windows do not compile, and are not needed.
#pragma push_macro("_WIN32_WINNT")
#undef _WIN32_WINNT
#define _WIN32_WINNT _WIN32_WINNT_WS03  // NOLINT(bugprone-reserved-identifier)
#include <sdoias.h>
#pragma pop_macro("_WIN32_WINNT")

namespace vekt {
namespace {

// No import library holds the identifiers of these interfaces.
constexpr IID kSdoMachine{0x479F6E75, 0x49A2, 0x11D2, {0x8E, 0xCA, 0x00, 0xC0, 0x4F, 0xC2, 0xF5, 0x19}};
constexpr IID kSdo{0x56BC53DE, 0x96DB, 0x11D1, {0xBF, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}};

using Bstr = Owned<BSTR, SysFreeString>;

Bstr ToBstr(TextView text) {
  return Bstr(SysAllocStringLen(reinterpret_cast<const wchar_t*>(text.data()), static_cast<UINT>(text.size())));
}

VARIANT ToVariant(std::optional<bool> truth) {
  VARIANT value;
  VariantInit(&value);
  if (truth) {
    V_VT(&value) = VT_BOOL;
    V_BOOL(&value) = *truth ? VARIANT_TRUE : VARIANT_FALSE;
  }
  return value;
}

auto FailAt(DialInStep step, HRESULT result) { return std::unexpected(DialInFailure{step, ToStatus(result)}); }

}  // namespace

Result<Guid> FindDialInService() {
  CLSID service{};
  const HRESULT result = CLSIDFromProgID(L"IAS.SdoMachine", &service);
  if (FAILED(result)) return Fail(ToStatus(result));
  return std::bit_cast<Guid>(service);
}

std::expected<void, DialInFailure> WriteDialInPermission(const Guid& service, TextView computer, TextView user,
                                                         std::optional<bool> allowed,
                                                         FunctionRef<Result<DirectoryEntry>()> /*openDomain*/) {
  ComPointer<ISdoMachine> machine;
  HRESULT result = CoCreateInstance(std::bit_cast<CLSID>(service), nullptr, CLSCTX_INPROC_SERVER, kSdoMachine,
                                    machine.OutAs<void*>());
  if (FAILED(result)) return FailAt(DialInStep::CreateInstance, result);
  result = machine->Attach(ToBstr(computer).get());
  if (FAILED(result)) return FailAt(DialInStep::Attach, result);

  ComPointer<IUnknown> found;
  result = machine->GetUserSDO(DATA_STORE_DIRECTORY, ToBstr(user).get(), found.Out());
  if (FAILED(result)) return FailAt(DialInStep::GetUser, result);
  ComPointer<ISdo> settings;
  result = found->QueryInterface(kSdo, settings.OutAs<void*>());
  if (FAILED(result)) return FailAt(DialInStep::GetInterface, result);

  VARIANT value = ToVariant(allowed);
  result = settings->PutProperty(PROPERTY_USER_ALLOW_DIALIN, &value);
  if (FAILED(result)) return FailAt(DialInStep::PutProperty, result);
  result = settings->Apply();
  if (FAILED(result)) return FailAt(DialInStep::Apply, result);
  return {};
}

}  // namespace vekt
