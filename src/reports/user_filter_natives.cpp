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

ADHANDLER_NATIVE(void, GetUsersWithEmptyAttributes)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                    jstring filter, jobject attributes, jobject listener,
                                                    jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsersWithEmptyAttributes, container, filter, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetManagerBasedUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                             jstring manager, jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetManagerBasedUsers, container, manager, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUnManagedUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                          jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUnManagedUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetAllManagerUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                           jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetAllManagerUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetPwdNeverExpireUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                               jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetPwdNeverExpireUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetPwdNotRequiredUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                               jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetPwdNotRequiredUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUsersWithScriptPath)(JNIEnv* env, jobject, jobject connection, jstring container,
                                               jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsersWithScriptPath, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUsersWithoutScriptPath)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                  jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsersWithoutScriptPath, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetMustChangePwdUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                              jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetMustChangePwdUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetLyncEnabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jobject errors, jboolean enabled) {
  RunNative(env, connection, errors, &UserReports::GetLyncEnabledUsers, container, attributes, listener, enabled);
}

ADHANDLER_NATIVE(void, GetLogonRestrictionUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                 jstring computer, jobject attributes, jobject listener,
                                                 jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetLogonRestrictionUsers, container, computer, attributes, listener);
}

ADHANDLER_NATIVE(void, GetAllPrinters)(JNIEnv* env, jobject, jobject connection, jstring container, jobject attributes,
                                       jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetAllPrinters, container, attributes, listener);
}
