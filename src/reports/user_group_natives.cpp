#include "core/natives.h"
#include "reports/user_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetGroupListBasedUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                               jobject groups, jobject attributes, jstring directOnly,
                                               jstring memberType, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetGroupListBasedUsers, container, groups, attributes, directOnly,
            memberType, listener);
}

ADHANDLER_NATIVE(void, GetGroupBasedUsers)(JNIEnv* env, jobject, jobject connection, jstring container, jstring group,
                                           jobject attributes, jstring directOnly, jstring memberType, jobject listener,
                                           jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetGroupBasedUsers, container, group, attributes, directOnly,
            memberType, listener);
}

ADHANDLER_NATIVE(void, GetGroupBasedMembers)(JNIEnv* env, jobject, jobject connection, jstring container, jstring group,
                                             jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetGroupBasedMembers, container, group, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUsersNotInGroup)(JNIEnv* env, jobject, jobject connection, jstring container, jstring group,
                                           jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsersNotInGroup, container, group, attributes, listener);
}

ADHANDLER_NATIVE(void, getGroupUsersCrossForest)(JNIEnv* env, jobject, jobject connection, jobject sids,
                                                 jobject attributes, jstring directOnly, jobject listener,
                                                 jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetGroupUsers, sids, attributes, directOnly, listener);
}

ADHANDLER_NATIVE(void, GetUsersWithSecurityGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                   jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsersWithSecurityGroups, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUsersWithDistributionGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                       jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsersWithDistributionGroups, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUsersWithScopeBasedGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                     jobject attributes, jobject listener, jstring type, jstring scope,
                                                     jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsersWithScopeBasedGroups, container, attributes, listener, type,
            scope);
}
