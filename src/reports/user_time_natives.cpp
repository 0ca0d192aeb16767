#include "core/natives.h"
#include "reports/user_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetRecentlyModifiedUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                 jobject attributes, jobject listener, jstring filter, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetRecentlyModifiedUsers, container, attributes, listener, filter);
}

ADHANDLER_NATIVE(void, GetRecentlyCreatedUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                jobject attributes, jobject listener, jstring filter, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetRecentlyCreatedUsers, container, attributes, listener, filter);
}

ADHANDLER_NATIVE(void, GetRecentlyDeletedUsers)(JNIEnv* env, jobject, jobject connection, jstring filter,
                                                jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetRecentlyDeletedUsers, filter, attributes, listener);
}

ADHANDLER_NATIVE(void, GetRecentlyPwdChangedUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                   jstring filter, jobject attributes, jobject listener,
                                                   jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetRecentlyPwdChangedUsers, container, filter, attributes, listener);
}

ADHANDLER_NATIVE(void, GetRecentlyPwdUnChangedUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                     jstring filter, jobject attributes, jobject listener,
                                                     jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetRecentlyPwdUnChangedUsers, container, filter, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetRecentlyExpiredUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                jobject attributes, jstring filter, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetRecentlyExpiredUsers, container, attributes, filter, listener);
}

ADHANDLER_NATIVE(void, GetSoonToExpireUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                             jobject attributes, jstring filter, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetSoonToExpireUserAccs, container, attributes, filter, listener);
}

ADHANDLER_NATIVE(void, GetSoonToPasswordExpireUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                     jlong from, jlong to, jobject attributes, jobject listener,
                                                     jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetSoonToPasswordExpireUsers, container, from, to, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetPasswordExpiredUsers)(JNIEnv* env, jobject, jobject connection, jstring container, jlong time,
                                                jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetPasswordExpiredUsers, container, time, attributes, listener);
}

ADHANDLER_NATIVE(void, GetAccountExpiredUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                               jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetAccountExpiredUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetAccountNeverExpiredUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                    jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetAccountNeverExpiredUsers, container, attributes, listener);
}
