#include "core/natives.h"
#include "permissions/provisioning/provisioning.h"

using namespace vekt;

ADHANDLER_NATIVE(jint, CreateFolder)(JNIEnv* env, jobject, jobject connection, jstring path, jobject errors) {
  return RunNative(env, connection, errors, &Provisioning::CreateFolder, path);
}

ADHANDLER_MGMT_NATIVE(jint, CreateFolderAll)(JNIEnv* env, jobject, jobject connection, jstring path, jobject rows, jint,
                                             jobject errors) {
  return RunNative<kAfterFailedInit>(env, connection, errors, &Provisioning::CreateFolderAll, path, rows);
}

ADHANDLER_MGMT_NATIVE(void, RemoveFolder)(JNIEnv* env, jobject, jobject connection, jstring path, jobject errors) {
  RunNative<kAfterFailedInit>(env, connection, errors, &Provisioning::RemoveFolder, path);
}

ADHANDLER_MGMT_NATIVE(void, RemoveSharedFolder)(JNIEnv* env, jobject, jobject connection, jstring server, jstring share,
                                                jstring path, jobject errors) {
  RunNative<kAfterFailedInit>(env, connection, errors, &Provisioning::RemoveSharedFolder, server, share, path);
}

ADHANDLER_MGMT_NATIVE(jint, MoveFilesOnly)(JNIEnv* env, jobject, jobject connection, jstring source,
                                           jstring destination, jobject errors) {
  return RunNative<FailsWith(Provisioning::kFilesNotCopied)>(env, connection, errors, &Provisioning::MoveFilesOnly,
                                                             source, destination);
}

ADHANDLER_MGMT_NATIVE(jint, MoveFolder)(JNIEnv* env, jobject, jobject connection, jstring source, jstring destination,
                                        jobject errors) {
  return RunNative(env, connection, errors, &Provisioning::MoveFolder, source, destination);
}

ADHANDLER_NATIVE(jint, IsFolderExists)(JNIEnv* env, jobject, jobject connection, jstring path, jobject errors) {
  return RunNative(env, connection, errors, &Provisioning::IsFolderExists, path);
}

ADHANDLER_NATIVE(void, ShareFolder)(JNIEnv* env, jobject, jobject connection, jstring server, jstring share,
                                    jstring localPath, jobject rows, jobject errors) {
  RunNative(env, connection, errors, &Provisioning::ShareFolder, server, share, localPath, rows);
}

ADHANDLER_NATIVE(jobject, GetShareFolderInfo)(JNIEnv* env, jobject, jobject connection, jstring server, jstring share,
                                              jobject errors) {
  return RunNative(env, connection, errors, &Provisioning::GetShareFolderInfo, server, share);
}

ADHANDLER_MGMT_NATIVE(jint, AddACEs)(JNIEnv* env, jobject, jobject connection, jobject rows, jstring path,
                                     jobject errors) {
  return RunNative<kMultithreaded>(env, connection, errors, &Provisioning::AddACEs, rows, path);
}

ADHANDLER_MGMT_NATIVE(jint, SetFolderPermission)(JNIEnv* env, jobject, jobject connection, jobject, jlong flags,
                                                 jstring path, jobject errors) {
  return RunNative(env, connection, errors, &Provisioning::SetFolderPermission, flags, path);
}

ADHANDLER_NATIVE(void, SetMailBoxPermission)(JNIEnv* env, jobject, jobject connection, jobject rows, jstring dn,
                                             jobject errors) {
  RunNative(env, connection, errors, &Provisioning::SetMailboxPermission, rows, dn);
}

ADHANDLER_NATIVE(void, SetMailBoxRights)(JNIEnv* env, jobject, jobject connection, jobject, jobject, jobject errors) {
  RunNative(env, connection, errors, &Provisioning::SetMailboxRights);
}

ADHANDLER_MGMT_NATIVE(jlong, ModifyInheritanceFlag)(JNIEnv* env, jobject, jobject connection, jstring dn, jint flag,
                                                    jobject errors) {
  return RunNative<FailsWith(0)>(env, connection, errors, &Provisioning::ModifyInheritanceFlag, dn, flag);
}
