#include "core/natives.h"
#include "management/remote_access.h"
#include "management/sid_migration.h"
#include "management/user_management.h"

using namespace vekt;

ADHANDLER_NATIVE(jlong, AddUser)(JNIEnv* env, jobject, jobject connection, jstring container, jstring name,
                                 jstring logonName, jstring password, jobject attributes, jobject flags,
                                 jobject terminal, jobject winNT, jobject groups, jobject displayName,
                                 jobject /*mailbox*/, jstring dialIn, jstring principalName, jobject errors) {
  return RunNative<kMultithreaded>(env, connection, errors, &UserManagement::AddUser, container, name, logonName,
                                   password, attributes, flags, terminal, winNT, groups, displayName, dialIn,
                                   principalName);
}

ADHANDLER_NATIVE(jlong, SearchAndModifyUser)(JNIEnv* env, jobject, jobject connection, jstring container,
                                             jstring filter, jstring password, jobject attributes, jobject flags,
                                             jobject terminal, jobject winNT, jobject groups, jobject errors,
                                             jboolean clearGroups, jboolean skipDialIn) {
  return RunNative<kMultithreaded>(env, connection, errors, &UserManagement::SearchAndModifyUser, container, filter,
                                   password, attributes, flags, terminal, winNT, groups, clearGroups, skipDialIn);
}

ADHANDLER_NATIVE(jlong, SearchAndModifyUserCSV)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                jstring filter, jstring password, jobject attributes, jobject flags,
                                                jobject terminal, jobject winNT, jobject groups, jobject errors,
                                                jobject options) {
  return RunNative<kMultithreaded>(env, connection, errors, &UserManagement::SearchAndModifyUserCSV, container, filter,
                                   password, attributes, flags, terminal, winNT, groups, options);
}

ADHANDLER_MGMT_NATIVE(jlong, ModifyUser)(JNIEnv* env, jobject, jobject connection, jstring sid, jstring guid,
                                         jstring winNTName, jobject attributes, jobject flags, jobject winNT,
                                         jobject names, jobject listener, jobject errors) {
  return RunNative(env, connection, errors, &UserManagement::ModifyUser, sid, guid, winNTName, attributes, flags, winNT,
                   names, listener);
}

ADHANDLER_MGMT_NATIVE(jlong, UpdateUserProperties)(JNIEnv* env, jobject, jobject connection, jstring sid, jobject names,
                                                   jobject listener, jobject errors) {
  return RunNative(env, connection, errors, &UserManagement::UpdateUserProperties, sid, names, listener);
}

ADHANDLER_MGMT_NATIVE(void, UpdateUsers)(JNIEnv* env, jobject, jobject connection, jobject sids, jobject names,
                                         jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserManagement::UpdateUsers, sids, names, listener);
}

ADHANDLER_MGMT_NATIVE(void, UpdateUser)(JNIEnv* env, jobject, jobject connection, jstring sid, jobject names,
                                        jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserManagement::UpdateUser, sid, names, listener);
}

ADHANDLER_MGMT_NATIVE(jlong, SetPassword)(JNIEnv* env, jobject, jobject connection, jstring sid, jstring password,
                                          jobject errors) {
  return RunNative(env, connection, errors, &UserManagement::SetPassword, sid, password);
}

ADHANDLER_MGMT_NATIVE(jlong, MoveObject)(JNIEnv* env, jobject, jobject connection, jstring dn, jstring target,
                                         jobject errors) {
  return RunNative(env, connection, errors, &UserManagement::MoveObject, dn, target);
}

ADHANDLER_MGMT_NATIVE(jlong, ModifyUserFullName)(JNIEnv* env, jobject, jobject connection, jstring dn, jstring newName,
                                                 jobject names, jobject listener, jstring type, jobject errors) {
  return RunNative(env, connection, errors, &UserManagement::ModifyUserFullName, dn, newName, names, listener, type);
}

ADHANDLER_MGMT_NATIVE(jlong, DeleteUser)(JNIEnv* env, jobject, jobject connection, jstring dn, jobject errors) {
  return RunNative(env, connection, errors, &UserManagement::DeleteUser, dn);
}

ADHANDLER_MGMT_NATIVE(jint, CheckUserMustChangePassword)(JNIEnv* env, jobject, jobject connection, jstring sid,
                                                         jobject errors) {
  return RunNative(env, connection, errors, &UserManagement::CheckUserMustChangePassword, sid);
}

ADHANDLER_MGMT_NATIVE(jint, CheckCantChangePassword)(JNIEnv* env, jobject, jobject connection, jstring accountName,
                                                     jobject errors) {
  return RunNative(env, connection, errors, &UserManagement::CantChangePassword, accountName);
}

ADHANDLER_MGMT_NATIVE(jint, CheckPasswordNeverExpires)(JNIEnv* env, jobject, jobject connection, jstring sid,
                                                       jobject errors) {
  return RunNative(env, connection, errors, &UserManagement::PasswordNeverExpires, sid);
}

ADHANDLER_NATIVE(jlong, GetUserFlags)(JNIEnv* env, jobject, jobject connection, jstring accountName, jobject errors) {
  return RunNative(env, connection, errors, &UserManagement::GetUserFlags, accountName);
}

ADHANDLER_NATIVE(jlong, GetUserCantChangePwd)(JNIEnv* env, jobject, jobject connection, jstring dn, jobject errors) {
  return RunNative(env, connection, errors, &UserManagement::GetUserCantChangePwd, dn);
}

ADHANDLER_NATIVE(jlong, RestoreDefaultSecurityDescriptor)(JNIEnv* env, jobject, jobject connection, jstring sid,
                                                          jobject errors) {
  return RunNative(env, connection, errors, &UserManagement::RestoreDefaultSecurityDescriptor, sid);
}

ADHANDLER_NATIVE(void, SetDialInProps)(JNIEnv* env, jobject, jobject connection, jstring userName, jstring value,
                                       jobject errors) {
  RunNative<kMultithreaded>(env, connection, errors, &SetDialInProps, userName, value);
}

ADHANDLER_NATIVE(void, SetTerminalServiceProps)(JNIEnv* env, jobject, jobject connection, jstring userName,
                                                jobject settings, jstring sid, jobject errors) {
  RunNative<kMultithreaded>(env, connection, errors, &SetTerminalServiceProps, userName, settings, sid);
}

ADHANDLER_MGMT_NATIVE(void, SetLogonHours)(JNIEnv* env, jobject, jobject connection, jstring sid, jbyteArray hours,
                                           jobject names, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserManagement::SetLogonHours, sid, hours, names, listener);
}

ADHANDLER_NATIVE(void, SetUserPhoto)(JNIEnv* env, jobject, jobject connection, jstring sid, jbyteArray photo,
                                     jint length, jstring attribute, jobject errors) {
  RunNative(env, connection, errors, &UserManagement::SetPhoto, sid, photo, length, attribute);
}

ADHANDLER_NATIVE(jstring, SetConsistencyGuid)(JNIEnv* env, jobject, jobject connection, jstring container,
                                              jstring filter, jobject errors) {
  return RunNative<kMultithreaded>(env, connection, errors, &UserManagement::SetConsistencyGuid, container, filter);
}

ADHANDLER_NATIVE(void, CreateMailBox)(JNIEnv* env, jobject, jobject connection, jstring sid, jobject /*mailbox*/,
                                      jobject errors) {
  RunNative(env, connection, errors, &UserManagement::CreateMailBox, sid);
}

ADHANDLER_NATIVE(void, DeleteMailBox2003)(JNIEnv* env, jobject, jobject connection, jstring sid, jobject errors) {
  RunNative(env, connection, errors, &UserManagement::DeleteMailBox2003, sid);
}

ADHANDLER_NATIVE(void, MigrateSIDHistory)(JNIEnv* env, jobject, jobject source, jstring sourceController,
                                          jobject target, jstring sourceAccount, jstring targetAccount,
                                          jobject errors) {
  RunNative(env, source, errors, &MigrateSIDHistory, source, sourceController, target, sourceAccount, targetAccount);
}
