#include "platform/system.h"

#include <cstring>

#include "platform/windows/win32.h"

#include <objbase.h>

namespace vekt {

ApartmentScope::ApartmentScope(Apartment apartment) {
  if (apartment == Apartment::None) return;
  const DWORD model = apartment == Apartment::SingleThreaded ? COINIT_APARTMENTTHREADED : COINIT_MULTITHREADED;
  entered_ = SUCCEEDED(CoInitializeEx(nullptr, model));
}

ApartmentScope::~ApartmentScope() {
  if (entered_) CoUninitialize();
}

Result<Text> SystemMessage(Code code) {
  constexpr DWORD kFlags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                           FORMAT_MESSAGE_MAX_WIDTH_MASK;
  LocalPointer<wchar_t> message;
  const DWORD length = FormatMessageW(kFlags, nullptr, code, LANG_USER_DEFAULT, message.OutAs<wchar_t>(), 0, nullptr);
  if (length == 0) return Fail(LastError());
  return FromWide(message.get(), length);
}

FileTime Now() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return {.ticks = int64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime};
}

Result<Guid> NewGuid() {
  GUID created;
  if (Status status = ToStatus(CoCreateGuid(&created)); !status.ok()) return Fail(status);
  Guid guid;
  std::memcpy(guid.bytes.data(), &created, guid.bytes.size());
  return guid;
}

}  // namespace vekt
