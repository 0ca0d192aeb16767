#include "core/java/lingering_object_details.h"

#include "core/java/call.h"

namespace vekt {
namespace {

const auto& kDetails = java::classIDs.lingeringObjectDetails;

/// A getter's value, known by the name of its field.
template <class T = Text>
T Get(const JavaObject& details, const java::Method& getter, TextView field) {
  return details.PlaceBelow(java::Call<JavaObject>(details, getter), u": " + Text(field), false).As<T>();
}

}  // namespace

bool LingeringObjectDetails::IsClassOf(const JavaObject& object) { return java::IsInstance(object, kDetails.type); }

Text LingeringObjectDetails::GetBindingDC() const { return Get(*this, kDetails.getBindingDC, u"bindingDC"); }

std::optional<Text> LingeringObjectDetails::GetDnsName() const {
  return Get<std::optional<Text>>(*this, kDetails.getDnsName, u"dnsName");
}

Text LingeringObjectDetails::GetNamingContext() const {
  return Get(*this, kDetails.getNamingContext, u"namingContext");
}
Text LingeringObjectDetails::GetSourceDCGuid() const { return Get(*this, kDetails.getSourceDCGuid, u"sourceDCGuid"); }
Text LingeringObjectDetails::GetEvtPath() const { return Get(*this, kDetails.getEvtPath, u"evtPath"); }
Text LingeringObjectDetails::GetEvtQueryAll() const { return Get(*this, kDetails.getEvtQueryAll, u"evtQueryAll"); }
Text LingeringObjectDetails::GetEvtQueryComplete() const {
  return Get(*this, kDetails.getEvtQueryComplete, u"evtQueryComplete");
}
Texts LingeringObjectDetails::GetValuePathList() const {
  return Get<Texts>(*this, kDetails.getValuePathList, u"valuePathList");
}

void LingeringObjectDetails::SetTimeStarted(FileTime time) const {
  java::Call<void>(*this, kDetails.setTimeStarted, jlong{time.ticks});
}

void LingeringObjectDetails::SetError() const { java::Call<void>(*this, kDetails.setError, true); }

void LingeringObjectDetails::AddEvent(const Properties& event) const {
  java::Call<void>(*this, kDetails.addEvent, event);
}

}  // namespace vekt
