#include "core/natives.h"
#include "reports/user_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetUsersWithMultiGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsersWithMultiGroups, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetDisabledAccounts)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetDisabledAccounts, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetSmartCardEnabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                 jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetSmartCardEnabledUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetLogonHourReports)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jobject criteria, jint mode,
                                            jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetLogonHourReports, container, attributes, listener, criteria,
            mode);
}

ADHANDLER_NATIVE(void, GetLockedOutAccounts)(JNIEnv* env, jobject, jobject connection, jstring container,
                                             jobject attributes, jobject policies, jlong domainDuration,
                                             jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetLockedOutAccounts, container, attributes, policies,
            domainDuration, listener);
}

ADHANDLER_NATIVE(void, GetCannotChangPwdUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                               jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetCannotChangPwdUsers, container, attributes, listener);
}
