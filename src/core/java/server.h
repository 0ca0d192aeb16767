// The static methods of the Java server that the library calls.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/java/collections.h"
#include "core/java/object.h"

namespace vekt {

/// The server's own reading of a DN's common name: a String, or null.
JavaObject GetCNFromDN(TextView dn);
void RemoveParentOus(const JavaValue& dn, const ArrayList& ous);
/// An ArrayList, or null.
JavaObject SortOUPropList(const ArrayList& ous, const Properties& ou);
/// Calls a method of any object by its name, and gives what it returns.
JavaObject CallAnyListenerMethod(const JavaObject& listener, TextView method,
                                 std::initializer_list<JavaValue> arguments);

void AddDomain(TextView dnsName, const ArrayList& domainControllers);
/// Tells the server, for later calls, where this domain's SIDs are to be looked up.
void SetDomainStatus(TextView domainName, int32_t status);

}  // namespace vekt
