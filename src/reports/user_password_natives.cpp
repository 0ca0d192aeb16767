#include "core/natives.h"
#include "reports/user_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetSoonToPasswordExpireUsersForW2K8)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                            jobject attributes, jobject policies, jlong domainAge,
                                                            jlong window, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetSoonToPasswordExpireUsersForW2K8, container, attributes, policies,
            domainAge, window, listener);
}

ADHANDLER_NATIVE(void, GetPasswordExpiredUsersForW2K8)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                       jobject attributes, jobject policies, jlong domainAge,
                                                       jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetPasswordExpiredUsersForW2K8, container, attributes, policies,
            domainAge, listener);
}

ADHANDLER_NATIVE(void, GetPwdNeverExpireUsersForW2K8)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                      jobject attributes, jobject neverExpiring, jint domainRule,
                                                      jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetPwdNeverExpireUsersForW2K8, container, attributes, neverExpiring,
            domainRule, listener);
}

ADHANDLER_NATIVE(jint, GetSoonToPasswordExpireCountForW2K8)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                            jboolean oneLevel, jobject policies, jlong domainAge,
                                                            jlong window, jstring filter, jobject errors) {
  return RunNative(env, connection, errors, &UserReports::GetSoonToPasswordExpireCountForW2K8, container, oneLevel,
                   policies, domainAge, window, filter);
}

ADHANDLER_NATIVE(jint, GetPasswordExpiredCountForW2K8)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                       jboolean oneLevel, jobject policies, jlong domainAge,
                                                       jstring filter, jobject errors) {
  return RunNative(env, connection, errors, &UserReports::GetPasswordExpiredCountForW2K8, container, oneLevel, policies,
                   domainAge, filter);
}

ADHANDLER_NATIVE(jint, GetPwdNeverExpireCountForW2K8)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                      jboolean oneLevel, jobject neverExpiring, jint domainRule,
                                                      jobject errors) {
  return RunNative(env, connection, errors, &UserReports::GetPwdNeverExpireCountForW2K8, container, oneLevel,
                   neverExpiring, domainRule);
}
