#pragma once

#include <optional>

#include "base/file_time.h"
#include "core/java/collections.h"
#include "core/java/object.h"

namespace vekt {

/// A NativeLingeringObjectDetails: one controller's check for lingering objects, and the receiver of its results.
/// Null is a BadArgument wherever a getter gives no std::optional.
class LingeringObjectDetails : public JavaObject {
 public:
  LingeringObjectDetails(Checked, JavaObject details) : JavaObject(std::move(details)) {}
  static bool IsClassOf(const JavaObject& object);
  static constexpr TextView kJavaClass = u"NativeLingeringObjectDetails";

  Text GetBindingDC() const;
  std::optional<Text> GetDnsName() const;
  Text GetNamingContext() const;
  Text GetSourceDCGuid() const;
  Text GetEvtPath() const;
  Text GetEvtQueryAll() const;
  Text GetEvtQueryComplete() const;
  Texts GetValuePathList() const;

  void SetTimeStarted(FileTime time) const;
  void SetError() const;
  void AddEvent(const Properties& event) const;
};

}  // namespace vekt
