#include "core/natives.h"
#include "grouppolicy/gpo_management.h"

using namespace vekt;

ADHANDLER_GPO_NATIVE(jobject, GetLinkedGPODetails)(JNIEnv* env, jobject, jobject connection, jstring locationGuid,
                                                   jobject connections, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GetLinkedGPODetails, locationGuid, connections);
}

ADHANDLER_GPO_NATIVE(jobject, GetGPODetails)(JNIEnv* env, jobject, jobject connection, jstring gpoDn, jint inSites,
                                             jobject domainConnection, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GetGPODetails, gpoDn, inSites, domainConnection);
}

ADHANDLER_GPO_NATIVE(jobject, GetAllGPOEnabledObjects)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GetAllGPOEnabledObjects);
}

ADHANDLER_GPO_NATIVE(jobject, UpdateGPOLinkOrder)(JNIEnv* env, jobject, jobject connection, jstring locationGuid,
                                                  jstring gpLink, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::UpdateGPLinks, locationGuid, gpLink);
}

ADHANDLER_GPO_NATIVE(jobject, GPOLinkDisable)(JNIEnv* env, jobject, jobject connection, jstring locationGuid,
                                              jobject gpoPaths, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GPOLinkMod, locationGuid, gpoPaths, LinkMode::Disable);
}

ADHANDLER_GPO_NATIVE(jobject, GPOLinkEnable)(JNIEnv* env, jobject, jobject connection, jstring locationGuid,
                                             jobject gpoPaths, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GPOLinkMod, locationGuid, gpoPaths, LinkMode::Enable);
}

ADHANDLER_GPO_NATIVE(jobject, GPOLinkEnforce)(JNIEnv* env, jobject, jobject connection, jstring locationGuid,
                                              jobject gpoPaths, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GPOLinkMod, locationGuid, gpoPaths, LinkMode::Enforce);
}

ADHANDLER_GPO_NATIVE(jobject, GPOLinkRemoveEnforce)(JNIEnv* env, jobject, jobject connection, jstring locationGuid,
                                                    jobject gpoPaths, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GPOLinkMod, locationGuid, gpoPaths,
                   LinkMode::RemoveEnforce);
}

ADHANDLER_GPO_NATIVE(jobject, GPOLinkDisableInLocs)(JNIEnv* env, jobject, jobject connection, jobject gpoPaths,
                                                    jobject locationGuids, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GPOLinkModInLocs, gpoPaths, locationGuids,
                   LinkMode::Disable);
}

ADHANDLER_GPO_NATIVE(jobject, GPOLinkEnableInLocs)(JNIEnv* env, jobject, jobject connection, jobject gpoPaths,
                                                   jobject locationGuids, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GPOLinkModInLocs, gpoPaths, locationGuids,
                   LinkMode::Enable);
}

ADHANDLER_GPO_NATIVE(jobject, GPOLinkEnforceInLocs)(JNIEnv* env, jobject, jobject connection, jobject gpoPaths,
                                                    jobject locationGuids, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GPOLinkModInLocs, gpoPaths, locationGuids,
                   LinkMode::Enforce);
}

ADHANDLER_GPO_NATIVE(jobject, GPOLinkRemoveEnforceInLocs)(JNIEnv* env, jobject, jobject connection, jobject gpoPaths,
                                                          jobject locationGuids, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GPOLinkModInLocs, gpoPaths, locationGuids,
                   LinkMode::RemoveEnforce);
}

ADHANDLER_GPO_NATIVE(jobject, GPOLinkRemove)(JNIEnv* env, jobject, jobject connection, jstring locationGuid,
                                             jobject gpoPaths, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GPOLinkRemove, locationGuid, gpoPaths);
}

ADHANDLER_GPO_NATIVE(jobject, GPORemoveLinksFrom)(JNIEnv* env, jobject, jobject connection, jstring gpoDn,
                                                  jobject locationGuids, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GPORemoveLinksFrom, gpoDn, locationGuids);
}

ADHANDLER_GPO_NATIVE(jobject, LinkGPOs)(JNIEnv* env, jobject, jobject connection, jstring locationGuid, jobject gpoDns,
                                        jstring option, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::LinkGPOs, locationGuid, gpoDns, option);
}
