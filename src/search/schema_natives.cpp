#include "core/natives.h"
#include "search/schema_reader.h"

using namespace vekt;

ADHANDLER_NATIVE(jobject, GetSchemaObjects)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &SchemaReader::GetSchemaObjects);
}

ADHANDLER_NATIVE(jobject, GetDisplaySpecifiers)(JNIEnv* env, jobject, jobject connection, jlong locale,
                                                jobject errors) {
  return RunNative(env, connection, errors, &SchemaReader::GetDisplaySpecifiers, locale);
}

ADHANDLER_NATIVE(jobject, GetPermissions)(JNIEnv* env, jobject, jobject connection, jstring classDn,
                                          jstring schemaIdGuid, jobject errors) {
  return RunNative(env, connection, errors, &SchemaReader::GetPermissions, classDn, schemaIdGuid);
}

ADHANDLER_NATIVE(jobject, GetExtendedRights)(JNIEnv* env, jobject, jobject connection, jstring schemaIdGuid,
                                             jobject errors) {
  return RunNative<kFailsEmpty>(env, connection, errors, &SchemaReader::GetExtendedRights, schemaIdGuid);
}
