#include "core/natives.h"
#include "reports/user_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetUsers)(JNIEnv* env, jobject, jobject connection, jstring container, jobject attributes,
                                 jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetEnabledAccounts)(JNIEnv* env, jobject, jobject connection, jstring container,
                                           jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetEnabledAccounts, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetDialInAccessAllowedUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                    jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetDialInAccessAllowedUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetDialInAccessDeniedUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                   jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetDialInAccessDeniedUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUsersOfDomainUsersGroupOnly)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                       jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsersOfDomainUsersGroupOnly, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUsersWithFilter)(JNIEnv* env, jobject, jobject connection, jstring container,
                                           jobject attributes, jobject listener, jstring filter, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsersWithFilter, container, attributes, listener, filter);
}

ADHANDLER_NATIVE(void, GetUsersWithPhoto)(JNIEnv* env, jobject, jobject connection, jstring container,
                                          jobject attributes, jstring filter, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsersWithPhoto, container, attributes, filter, listener);
}
