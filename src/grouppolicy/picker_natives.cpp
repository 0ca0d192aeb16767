#include "core/natives.h"
#include "grouppolicy/gpo_management.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetSubKeysAndValueDetails)(JNIEnv* env, jobject, jobject requests, jobject results, jstring mode,
                                                  jstring server, jobject connection, jobject errors) {
  RunNative(env, connection, errors, &GPOManagement::GetSubKeysAndValueDetails, requests, results, mode, server);
}

ADHANDLER_NATIVE(jstring, GetRegistryKeyValue)(JNIEnv* env, jobject, jstring rootName, jstring path, jstring valueName,
                                               jstring server, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GetRegistryKeyValue, rootName, path, valueName, server);
}

ADHANDLER_NATIVE(void, GetFilesAndDirectories)(JNIEnv* env, jobject, jstring folder, jobject connection, jobject result,
                                               jobject errors) {
  RunNative(env, connection, errors, &GPOManagement::GetFilesAndDirectories, folder, result);
}

ADHANDLER_NATIVE(void, GetServicesInDC)(JNIEnv* env, jobject, jstring machine, jobject result, jobject connection,
                                        jobject errors) {
  RunNative(env, connection, errors, &GPOManagement::GetServicesInDC, machine, result);
}

ADHANDLER_NATIVE(jstring, GetRemoteComputerDateTime)(JNIEnv* env, jobject, jobject connection, jstring machine,
                                                     jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GetRemoteComputerDateTime, machine);
}
