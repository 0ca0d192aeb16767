#pragma once

#include "core/java/collections.h"
#include "core/java/object.h"

namespace vekt {

/// A NativeListener: where result rows go. Pass it by reference, so that everybody knows when it is complete.
class Listener : public JavaObject {
 public:
  Listener(Checked, JavaObject listener) : JavaObject(std::move(listener)) {}
  Listener(Listener&&) = default;
  static bool IsClassOf(const JavaObject& object);
  static constexpr TextView kJavaClass = u"NativeListener";

  /// Once Java has answered true it is not asked again, and no further row reaches it.
  bool IsCompleted() const;
  void AddRow(const Properties& row) const;

  bool IsExcludeChildOU() const;
  bool IsReturnData() const;
  bool IsDuplicateResultRow(const Properties& row) const;

 private:
  mutable bool completed_ = false;
};

}  // namespace vekt
