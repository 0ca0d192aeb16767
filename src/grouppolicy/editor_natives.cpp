#include "core/natives.h"
#include "grouppolicy/gpo_management.h"

using namespace vekt;

ADHANDLER_GPO_NATIVE(void, CreateGPO)(JNIEnv* env, jobject, jobject connection, jstring nameForProgram,
                                      jstring displayName, jobject result, jobject errors) {
  RunNative(env, connection, errors, &GPOManagement::CreateGPO, nameForProgram, displayName, result);
}

ADHANDLER_GPO_NATIVE(void, DeleteGPO)(JNIEnv* env, jobject, jobject connection, jstring gpoDn, jobject errors) {
  RunNative(env, connection, errors, &GPOManagement::DeleteGPO, gpoDn);
}

ADHANDLER_GPO_NATIVE(void, GetRegSettingsState)(JNIEnv* env, jobject, jobject connection, jstring gpoDn,
                                                jboolean isMachine, jobject settings, jobject valueMap,
                                                jobject checkBoxMap, jobject comboBoxMap, jobject rows,
                                                jobject errors) {
  RunNative(env, connection, errors, &GPOManagement::GetRegSettingsState, gpoDn, isMachine, settings, valueMap,
            checkBoxMap, comboBoxMap, rows);
}

ADHANDLER_GPO_NATIVE(jobject, UpdateGpoRegSetting)(JNIEnv* env, jobject, jobject connection, jstring gpoDn,
                                                   jobject components, jobject lists, jint state, jboolean isMachine,
                                                   jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::UpdateGpoRegSetting, gpoDn, components, lists, state,
                   isMachine);
}

ADHANDLER_GPO_NATIVE(jint, GetRegSettingDetails)(JNIEnv* env, jobject, jobject connection, jstring gpoDn,
                                                 jboolean isMachine, jobject components, jobject lists,
                                                 jobject valueMap, jobject checkBoxMap, jobject comboBoxMap,
                                                 jobject componentKeys, jobject listKeys, jobject errors) {
  return RunNative<FailsWith(-1)>(env, connection, errors, &GPOManagement::GetRegSettingDetails, gpoDn, isMachine,
                                  components, lists, valueMap, checkBoxMap, comboBoxMap, componentKeys, listKeys);
}

ADHANDLER_GPO_NATIVE(jobject, GetAllRegSettingDetails)(JNIEnv* env, jobject, jobject connection, jstring gpoDn,
                                                       jobject userIds, jobject machineIds, jobject components,
                                                       jobject lists, jobject valueMaps, jobject checkBoxMaps,
                                                       jobject comboBoxMaps, jobject componentKeys, jobject listKeys,
                                                       jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GetAllRegSettingDetails, gpoDn, userIds, machineIds,
                   components, lists, valueMaps, checkBoxMaps, comboBoxMaps, componentKeys, listKeys);
}

ADHANDLER_GPO_NATIVE(jobject, SetObjectPermissions)(JNIEnv* env, jobject, jstring dn, jobject permissions,
                                                    jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::SetObjectPermissions, dn, permissions);
}

ADHANDLER_GPO_NATIVE(jint, SetSDDLPermissions)(JNIEnv* env, jobject, jobject request, jobject editor,
                                               jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::RemoveAceBySDDL, request, editor);
}

ADHANDLER_NATIVE(jobject, GetObjectPermissions)(JNIEnv* env, jobject, jstring dn, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GetObjectPermissions, dn);
}

ADHANDLER_NATIVE(void, WriteToFile)(JNIEnv* env, jobject, jobject connection, jstring source, jstring destination,
                                    jobject errors) {
  RunNative(env, connection, errors, &GPOManagement::WriteToFile, source, destination);
}

ADHANDLER_NATIVE(void, RemoveFile)(JNIEnv* env, jobject, jobject connection, jstring path, jobject errors) {
  RunNative(env, connection, errors, &GPOManagement::RemoveFile, path);
}

ADHANDLER_NATIVE(jstring, GetNewGuid)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &GPOManagement::GetNewGuid);
}
