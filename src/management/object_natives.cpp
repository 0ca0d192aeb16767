#include "core/natives.h"
#include "management/computer_management.h"
#include "management/contact_management.h"
#include "management/group_management.h"
#include "management/ou_management.h"

using namespace vekt;

ADHANDLER_NATIVE(jlong, AddContact)(JNIEnv* env, jobject, jobject connection, jstring container, jstring name,
                                    jobject attributes, jobject flags, jobject groups, jobject errors) {
  return RunNative(env, connection, errors, &ContactManagement::AddContact, container, name, attributes, flags, groups);
}

ADHANDLER_NATIVE(jlong, SearchAndModifyContact)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                jstring filter, jobject attributes, jobject groups, jobject errors,
                                                jboolean leaveGroups) {
  return RunNative(env, connection, errors, &ContactManagement::SearchAndModifyContact, container, filter, attributes,
                   groups, leaveGroups);
}

ADHANDLER_NATIVE(jlong, SearchAndModifyContactCSV)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                   jstring filter, jobject attributes, jobject groups, jobject errors,
                                                   jobject options) {
  return RunNative(env, connection, errors, &ContactManagement::SearchAndModifyContactCSV, container, filter,
                   attributes, groups, options);
}

ADHANDLER_NATIVE(jlong, ModifyContact)(JNIEnv* env, jobject, jobject connection, jstring guid, jobject attributes,
                                       jobject names, jobject listener, jobject errors) {
  return RunNative(env, connection, errors, &ContactManagement::ModifyContact, guid, attributes, names, listener);
}

ADHANDLER_NATIVE(void, UpdateContact)(JNIEnv* env, jobject, jobject connection, jstring guid, jobject names,
                                      jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ContactManagement::UpdateContact, guid, names, listener);
}

ADHANDLER_NATIVE(jlong, DeleteContact)(JNIEnv* env, jobject, jobject connection, jstring dn, jobject errors) {
  return RunNative(env, connection, errors, &ContactManagement::DeleteContact, dn);
}

ADHANDLER_NATIVE(jlong, AddGroup)(JNIEnv* env, jobject, jobject connection, jstring container, jstring name,
                                  jobject attributes, jobject groups, jobject errors) {
  return RunNative(env, connection, errors, &GroupManagement::AddGroup, container, name, attributes, groups);
}

ADHANDLER_NATIVE(jlong, AddDLGroup)(JNIEnv* env, jobject, jobject connection, jstring container, jstring name,
                                    jobject attributes, jobject errors) {
  return RunNative(env, connection, errors, &GroupManagement::AddDLGroup, container, name, attributes);
}

ADHANDLER_NATIVE(jlong, SearchAndModifyGroup)(JNIEnv* env, jobject, jobject connection, jstring container,
                                              jstring filter, jobject attributes, jobject groups, jobject errors,
                                              jboolean clearGroups) {
  return RunNative(env, connection, errors, &GroupManagement::SearchAndModifyGroup, container, filter, attributes,
                   groups, clearGroups);
}

ADHANDLER_NATIVE(jlong, SearchAndModifyGroupCSV)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                 jstring filter, jobject attributes, jobject groups, jobject errors,
                                                 jobject options) {
  return RunNative(env, connection, errors, &GroupManagement::SearchAndModifyGroupCSV, container, filter, attributes,
                   groups, options);
}

ADHANDLER_MGMT_NATIVE(jlong, ModifyGroup)(JNIEnv* env, jobject, jobject connection, jstring sid, jobject attributes,
                                          jobject groups, jobject options, jobject errors) {
  return RunNative(env, connection, errors, &GroupManagement::ModifyGroup, sid, attributes, groups, options);
}

ADHANDLER_MGMT_NATIVE(jlong, ModifyGroupsWithUserDNList)(JNIEnv* env, jobject, jobject connection, jobject groupSids,
                                                         jobject memberDns, jboolean remove, jobject errors) {
  return RunNative(env, connection, errors, &GroupManagement::ModifyGroupsWithUserDNList, groupSids, memberDns, remove);
}

ADHANDLER_NATIVE(jlong, DeleteGroup)(JNIEnv* env, jobject, jobject connection, jstring dn, jobject errors) {
  return RunNative(env, connection, errors, &GroupManagement::DeleteGroup, dn);
}

ADHANDLER_NATIVE(jlong, AddCrossForestMembers)(JNIEnv* env, jobject, jobject connection, jstring groupDn,
                                               jobject memberSids, jboolean remove, jobject errors) {
  return RunNative(env, connection, errors, &GroupManagement::AddCrossForestMembers, groupDn, memberSids, remove);
}

ADHANDLER_NATIVE(jlong, AddToCrossForestGroups)(JNIEnv* env, jobject, jobject connection, jstring memberSid,
                                                jobject groupDns, jobject errors) {
  return RunNative(env, connection, errors, &GroupManagement::AddToCrossForestGroups, memberSid, groupDns);
}

ADHANDLER_NATIVE(jlong, AddComputer)(JNIEnv* env, jobject, jobject connection, jstring container, jstring name,
                                     jstring accountName, jstring password, jobject attributes, jobject flags,
                                     jobject groups, jobject errors) {
  return RunNative(env, connection, errors, &ComputerManagement::AddComputer, container, name, accountName, password,
                   attributes, flags, groups);
}

ADHANDLER_NATIVE(void, UpdateComputer)(JNIEnv* env, jobject, jobject connection, jstring sid, jobject names,
                                       jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerManagement::UpdateComputer, sid, names, listener);
}

ADHANDLER_NATIVE(jlong, SearchAndModifyComputer)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                 jstring filter, jobject attributes, jobject groups, jobject errors,
                                                 jboolean clearGroups) {
  return RunNative(env, connection, errors, &ComputerManagement::SearchAndModifyComputer, container, filter, attributes,
                   groups, clearGroups);
}

ADHANDLER_NATIVE(jlong, SearchAndModifyComputerCSV)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                    jstring filter, jobject attributes, jobject groups, jobject errors,
                                                    jobject options) {
  return RunNative(env, connection, errors, &ComputerManagement::SearchAndModifyComputerCSV, container, filter,
                   attributes, groups, options);
}

ADHANDLER_NATIVE(jlong, CheckOU)(JNIEnv* env, jobject, jobject connection, jstring dn, jobject errors) {
  return RunNative(env, connection, errors, &OUManagement::CheckOU, dn);
}

ADHANDLER_NATIVE(jlong, CreateOU)(JNIEnv* env, jobject, jobject connection, jstring className, jstring name,
                                  jstring parent, jobject attributes, jobject errors) {
  return RunNative(env, connection, errors, &OUManagement::CreateOU, className, name, parent, attributes);
}

ADHANDLER_NATIVE(jlong, CreateObject)(JNIEnv* env, jobject, jobject connection, jstring className, jstring name,
                                      jstring parent, jobject errors) {
  return RunNative(env, connection, errors, &OUManagement::CreateObject, className, name, parent);
}

ADHANDLER_NATIVE(jlong, SearchAndModifyOU)(JNIEnv* env, jobject, jobject connection, jstring container, jstring filter,
                                           jobject attributes, jobject errors) {
  return RunNative(env, connection, errors, &OUManagement::SearchAndModifyOU, container, filter, attributes);
}

ADHANDLER_MGMT_NATIVE(jlong, RestoreDeletedObject)(JNIEnv* env, jobject, jobject connection, jstring deletedDn,
                                                   jstring restoreDn, jobject errors) {
  return RunNative(env, connection, errors, &OUManagement::RestoreDeletedObject, deletedDn, restoreDn);
}
