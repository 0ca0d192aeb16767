#include "core/java/server.h"

#include "core/java/call.h"
#include "core/java/log.h"

namespace vekt {

using java::CallStatic;
using java::classIDs;

JavaObject GetCNFromDN(TextView dn) {
  return CallStatic<JavaObject>(classIDs.nativeUtil.getCNFromDN, JavaObject::String(dn));
}

void RemoveParentOus(const JavaValue& dn, const ArrayList& ous) {
  CallStatic<void>(classIDs.nativeUtil.removeParentOus, dn, ous);
}

JavaObject SortOUPropList(const ArrayList& ous, const Properties& ou) {
  return CallStatic<JavaObject>(classIDs.nativeUtil.sortOUPropList, ous, ou);
}

JavaObject CallAnyListenerMethod(const JavaObject& listener, TextView method,
                                 std::initializer_list<JavaValue> arguments) {
  Log(kDetail, "Calling CallAnyListenerMethod");
  const ArrayList list;
  for (const JavaValue& argument : arguments) list.Add(argument);
  try {
    return CallStatic<JavaObject>(classIDs.nativeUtil.callAnyListenerMethod, listener, JavaObject::String(method),
                                  list.ToArray());
  } catch (const JavaException&) {
    // An object without the method is an argument of the wrong class.
    if (java::ClearPending("java/lang/NoSuchMethodException")) listener.RefuseAs(u"has no method " + Text(method));
    throw;
  }
}

void AddDomain(TextView dnsName, const ArrayList& domainControllers) {
  CallStatic<void>(classIDs.domainHandler.addDomain, JavaObject::String(dnsName), domainControllers);
}

void SetDomainStatus(TextView domainName, int32_t status) {
  const auto& cache = classIDs.domainInfoCache;
  if (cache.getInstance.id == nullptr || cache.setDomainStatus.id == nullptr) return;
  if (const auto instance = CallStatic<JavaObject>(cache.getInstance)) {
    java::Call<void>(instance, cache.setDomainStatus, JavaObject::String(domainName), jint{status});
  }
}

}  // namespace vekt
