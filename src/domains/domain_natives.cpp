#include "core/natives.h"
#include "domains/domain_config.h"

using namespace vekt;

ADHANDLER_NATIVE(jstring, GetLocalRootDomainNamingContext)(JNIEnv* env, jobject) {
  return RunLocalNative(env, nullptr, &DomainConfig::GetLocalRootDomainNamingContext);
}

ADHANDLER_NATIVE(jobject, GetDCName)(JNIEnv* env, jobject, jstring domain) {
  return RunLocalNative(env, nullptr, &DomainConfig::GetDCName, domain);
}

ADHANDLER_NATIVE(jobject, GetUpnSuffixes)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative<kFailsEmpty>(env, connection, errors, &DomainConfig::GetUpnSuffixes);
}

ADHANDLER_NATIVE(jint, IsLocalDomain)(JNIEnv* env, jobject, jstring domain) {
  return RunLocalNative(env, nullptr, &DomainConfig::IsLocalDomain, domain);
}

ADHANDLER_NATIVE(void, GetValidDomains)(JNIEnv* env, jobject) {
  RunLocalNative(env, nullptr, &DomainConfig::DiscoverDomains);
}

ADHANDLER_NATIVE(jstring, GetLocalDomain)(JNIEnv* env, jobject) {
  return RunLocalNative(env, nullptr, &DomainConfig::GetLocalDomain);
}

ADHANDLER_NATIVE(jobject, GetDomainDetails)(JNIEnv* env, jobject, jobject domain, jobject errors) {
  return RunLocalNative(env, errors, &DomainConfig::GetDomainDetails, domain);
}

ADHANDLER_NATIVE(jint, CheckAdminPrivilegeGC)(JNIEnv* env, jobject, jobject connection, jstring catalog,
                                              jobject errors) {
  return RunNative(env, connection, errors, &DomainConfig::CheckAdminPrivilege, catalog);
}

ADHANDLER_NATIVE(jobject, GetGCs)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &DomainConfig::GetGCs);
}

ADHANDLER_NATIVE(jobject, GetGCList)(JNIEnv* env, jobject, jobject connection, jobject hosts, jobject errors) {
  return RunNative(env, connection, errors, &DomainConfig::GetGCList, hosts);
}

ADHANDLER_NATIVE(jstring, GetNearestGC)(JNIEnv* env, jobject, jobject connection, jstring domain, jobject errors) {
  return RunNative(env, connection, errors, &DomainConfig::GetNearestGC, domain);
}

ADHANDLER_NATIVE(jstring, GetDomainSid)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &DomainConfig::GetDomainSid);
}

ADHANDLER_NATIVE(jstring, GetDomainGuid)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &DomainConfig::GetDomainGuid);
}

ADHANDLER_NATIVE(jobject, GetTrustDetails)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &DomainConfig::GetTrustDetails);
}

ADHANDLER_NATIVE(jobject, DcSelectionIntelligence)(JNIEnv* env, jobject, jobject domain, jobject errors) {
  return RunLocalNative(env, errors, &DomainConfig::DCSelectionIntelligence, domain);
}
