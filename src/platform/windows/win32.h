// <windows.h>, and the conversions and owners that every wrapper of it needs.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <memory>
#include <utility>

#include "base/status.h"
#include "base/text.h"

namespace vekt {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

/// Lends a text to the system. Not const, because many functions that only read their argument do not say so.
inline wchar_t* Wide(const Text& text) { return reinterpret_cast<wchar_t*>(const_cast<char16_t*>(text.c_str())); }
/// For the arguments where null means "the default", such as this machine.
inline wchar_t* WideOrNull(const Text& text) { return text.empty() ? nullptr : Wide(text); }

inline Text FromWide(const wchar_t* text, size_t length) { return Text(text, text + length); }
/// Null gives the empty text.
inline Text FromWide(const wchar_t* text) { return text ? FromWide(text, wcslen(text)) : Text(); }

/// For a DWORD or HRESULT that a function returned.
inline Status ToStatus(DWORD error) { return static_cast<Code>(error); }
inline Status ToStatus(HRESULT result) { return SUCCEEDED(result) ? kOk : static_cast<Code>(result); }

/// Why the last call failed. Never success, even when the call forgot to say.
inline Status LastError() {
  const DWORD error = GetLastError();
  return ToStatus(error != ERROR_SUCCESS ? error : DWORD{ERROR_GEN_FAILURE});
}

/// Owns a handle or pointer, and passes it to `Release` in the end. INVALID_HANDLE_VALUE counts as none.
///
///     Owned<SC_HANDLE, CloseServiceHandle> manager(OpenSCManagerW(...));
///     Owned<SHARE_INFO_2*, NetApiBufferFree> share;
///     NetShareGetInfo(..., share.OutAs<BYTE*>());
template <class Pointer, auto Release>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Pointer pointer) : pointer_(pointer) {}
  Owned(Owned&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  Owned& operator=(Owned&& other) noexcept {
    Reset(std::exchange(other.pointer_, nullptr));
    return *this;
  }
  ~Owned() { Reset(); }

  explicit operator bool() const { return pointer_ && static_cast<const void*>(pointer_) != INVALID_HANDLE_VALUE; }
  Pointer get() const { return pointer_; }
  Pointer operator->() const { return pointer_; }

  void Reset(Pointer pointer = nullptr) {
    if (*this) Release(pointer_);
    pointer_ = pointer;
  }

  /// For a caller that releases it itself.
  Pointer Detach() { return std::exchange(pointer_, nullptr); }

  /// For an out parameter. What was held is released first.
  Pointer* Out() {
    Reset();
    return &pointer_;
  }
  template <class Other>
  Other* OutAs() {
    return reinterpret_cast<Other*>(Out());
  }

 private:
  Pointer pointer_ = nullptr;
};

using UniqueHandle = Owned<HANDLE, CloseHandle>;

template <class T>
using LocalPointer = Owned<T*, LocalFree>;

template <class Interface>
void ReleaseInterface(Interface* object) {
  object->Release();
}
template <class Interface>
using ComPointer = Owned<Interface*, ReleaseInterface<Interface>>;

/// Wine runs the tests of the DLL, and departs from Windows in a few places that the wrappers must know of.
bool RunsUnderWine();

}  // namespace vekt
