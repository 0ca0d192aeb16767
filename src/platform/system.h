// What every native needs of the machine it runs on.
#pragma once

#include <optional>

#include "base/file_time.h"
#include "base/guid.h"
#include "base/status.h"
#include "base/text.h"

namespace vekt {

enum class Apartment { None, SingleThreaded, Multithreaded };

/// Keeps the calling thread in a COM apartment. A thread that already lives in another kind stays there.
class ApartmentScope {
 public:
  explicit ApartmentScope(Apartment apartment);
  ApartmentScope(const ApartmentScope&) = delete;
  ApartmentScope& operator=(const ApartmentScope&) = delete;
  ~ApartmentScope();

  bool entered() const { return entered_; }

 private:
  bool entered_ = false;
};

/// The system's message for an HRESULT or Win32 error, on one line, in the user's language.
Result<Text> SystemMessage(Code code);

/// This machine's clock.
FileTime Now();

/// A random GUID.
Result<Guid> NewGuid();

}  // namespace vekt
