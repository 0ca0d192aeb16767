#include "core/java/lingering_object_details.h"

#include "core/java/call.h"

namespace vekt {
namespace {

const auto& kDetails = java::classIDs.lingeringObjectDetails;

template <class T = Text>
T Get(const JavaObject& details, const java::Method& getter) {
  return java::Call<JavaObject>(details, getter).As<T>();
}

}  // namespace

bool LingeringObjectDetails::IsClassOf(const JavaObject& object) { return java::IsInstance(object, kDetails.type); }

Text LingeringObjectDetails::GetBindingDC() const { return Get(*this, kDetails.getBindingDC); }

std::optional<Text> LingeringObjectDetails::GetDnsName() const {
  return Get<std::optional<Text>>(*this, kDetails.getDnsName);
}

Text LingeringObjectDetails::GetNamingContext() const { return Get(*this, kDetails.getNamingContext); }
Text LingeringObjectDetails::GetSourceDCGuid() const { return Get(*this, kDetails.getSourceDCGuid); }
Text LingeringObjectDetails::GetEvtPath() const { return Get(*this, kDetails.getEvtPath); }
Text LingeringObjectDetails::GetEvtQueryAll() const { return Get(*this, kDetails.getEvtQueryAll); }
Text LingeringObjectDetails::GetEvtQueryComplete() const { return Get(*this, kDetails.getEvtQueryComplete); }
Texts LingeringObjectDetails::GetValuePathList() const { return Get<Texts>(*this, kDetails.getValuePathList); }

void LingeringObjectDetails::SetTimeStarted(FileTime time) const {
  java::Call<void>(*this, kDetails.setTimeStarted, jlong{time.ticks});
}

void LingeringObjectDetails::SetError() const { java::Call<void>(*this, kDetails.setError, true); }

void LingeringObjectDetails::AddEvent(const Properties& event) const {
  java::Call<void>(*this, kDetails.addEvent, event);
}

}  // namespace vekt
