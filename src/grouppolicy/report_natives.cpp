#include "core/natives.h"
#include "grouppolicy/gpo_reports.h"

using namespace vekt;

ADHANDLER_GPO_NATIVE(void, GetGPOBlockedInheritanceContainers)(JNIEnv* env, jobject, jobject connection,
                                                               jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &GPOReports::GetBlockedInheritanceContainers, attributes, listener);
}

ADHANDLER_GPO_NATIVE(void, GetAllGPOLinks)(JNIEnv* env, jobject, jstring namingContext, jobject connections,
                                           jobject attributes, jobject containerDns, jboolean walksUp,
                                           jboolean includesDisabled, jboolean putsEnforcedFirst, jobject listener,
                                           jobject errors) {
  RunLocalNative(env, errors, &GPOReports::GetAllGPOLinks, namingContext, connections, attributes, containerDns,
                 walksUp, includesDisabled, putsEnforcedFirst, listener);
}

ADHANDLER_GPO_NATIVE(void, GetDomainLinkedGPOs)(JNIEnv* env, jobject, jobject connection, jobject attributes,
                                                jobject listener, jobject errors) {
  RunNative(env, connection, errors, &GPOReports::GetDomainLinkedGPOs, attributes, listener);
}

ADHANDLER_GPO_NATIVE(void, GetOULinkedGPOs)(JNIEnv* env, jobject, jobject connection, jobject attributes,
                                            jobject listener, jobject errors) {
  RunNative(env, connection, errors, &GPOReports::GetOULinkedGPOs, attributes, listener);
}

ADHANDLER_GPO_NATIVE(void, GetSiteLinkedGPOs)(JNIEnv* env, jobject, jobject connection, jobject attributes,
                                              jobject listener, jobject errors) {
  RunNative(env, connection, errors, &GPOReports::GetSiteLinkedGPOs, attributes, listener);
}

ADHANDLER_GPO_NATIVE(void, GetUnusedGPOs)(JNIEnv* env, jobject, jobject connection, jobject attributes,
                                          jobject listener, jobject errors) {
  RunNative(env, connection, errors, &GPOReports::GetUnusedGPOs, attributes, listener);
}

ADHANDLER_GPO_NATIVE(void, GetGPOsWithScript)(JNIEnv* env, jobject, jobject connection, jobject attributes,
                                              jobject listener, jobject errors) {
  RunNative(env, connection, errors, &GPOReports::GetGPOsWithScript, attributes, listener);
}

ADHANDLER_GPO_NATIVE(void, GetGPOVersionComp)(JNIEnv* env, jobject, jobject connection, jobject attributes,
                                              jobject controllers, jobject gpoDns, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &GPOReports::GetGPOVersionComp, attributes, controllers, gpoDns, listener);
}

ADHANDLER_GPO_NATIVE(void, GetEmptyOUsWithGPOS)(JNIEnv* env, jobject, jobject connection, jobject listener,
                                                jobject attributes, jobject errors) {
  RunNative(env, connection, errors, &GPOReports::GetEmptyOUsWithGPOS, attributes, listener);
}

ADHANDLER_GPO_NATIVE(void, GetLinkedGPOs)(JNIEnv* env, jobject, jobject connection, jobject attributes,
                                          jobject containerGuids, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &GPOReports::GetLinkedGPOS, attributes, containerGuids, listener);
}

ADHANDLER_GPO_NATIVE(void, GetGPOsWithListener)(JNIEnv* env, jobject, jobject connection, jstring filter,
                                                jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &GPOReports::GetGPOsWithListener, filter, attributes, listener);
}

ADHANDLER_GPO_NATIVE(jobject, GetGPOsWithoutListener)(JNIEnv* env, jobject, jobject connection, jstring filter,
                                                      jobject attributes, jobject errors) {
  return RunNative(env, connection, errors, &GPOReports::GetGPOsWithoutListener, filter, attributes);
}

ADHANDLER_GPO_NATIVE(void, GetGPOPermissions)(JNIEnv* env, jobject, jstring filter, jobject connection,
                                              jobject listener, jobject attributes, jobject errors) {
  RunNative(env, connection, errors, &GPOReports::GetGPOAcls, filter, attributes, listener);
}
