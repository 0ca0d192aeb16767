#include "core/natives.h"
#include "grouppolicy/gpo_management.h"

using namespace vekt;

ADHANDLER_GPO_NATIVE(jobject, GPOInheritance)(JNIEnv* env, jobject, jobject connection, jstring locationGuid,
                                              jint gpOptions, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GPOInheritance, locationGuid, gpOptions);
}

ADHANDLER_GPO_NATIVE(jobject, GPOEnableDisable)(JNIEnv* env, jobject, jobject connection, jint flags, jobject gpoGuids,
                                                jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GPOEnableDisable, flags, gpoGuids);
}

ADHANDLER_GPO_NATIVE(void, SetGPOProperties)(JNIEnv* env, jobject, jobject connection, jstring gpoDn, jobject attribute,
                                             jobject errors) {
  RunNative(env, connection, errors, &GPOManagement::SetGPOProperties, gpoDn, attribute);
}

ADHANDLER_GPO_NATIVE(void, RenameGPO)(JNIEnv* env, jobject, jobject connection, jstring gpoDn, jstring displayName,
                                      jobject errors) {
  RunNative(env, connection, errors, &GPOManagement::RenameGPO, gpoDn, displayName);
}

ADHANDLER_NATIVE(jobject, searchAndGetGPOdetails)(JNIEnv* env, jobject, jobject connection, jstring displayName,
                                                  jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::SearchGPOByName, displayName);
}

ADHANDLER_GPO_NATIVE(void, GetValidGPOsList)(JNIEnv* env, jobject, jobject connection, jobject gpoDns, jobject found,
                                             jobject notFound, jobject errors) {
  RunNative(env, connection, errors, &GPOManagement::GetValidGPOsList, gpoDns, found, notFound);
}

ADHANDLER_GPO_NATIVE(jobject, GetWMIFilters)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GetWMIFilters);
}

ADHANDLER_GPO_NATIVE(jobject, GetAppliedWMIFilter)(JNIEnv* env, jobject, jstring gpoDn, jobject connection,
                                                   jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GetAppliedWMIFilter, gpoDn);
}

ADHANDLER_GPO_NATIVE(void, SetWMIFilter)(JNIEnv* env, jobject, jstring gpoDn, jobject filter, jobject connection,
                                         jobject errors) {
  RunNative(env, connection, errors, &GPOManagement::SetWMIFilter, gpoDn, filter);
}
