#include "core/natives.h"
#include "reports/policy_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(jobject, GetPasswordPolicy)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &PolicyReports::GetPasswordPolicy);
}

ADHANDLER_NATIVE(jobject, GetPasswordPolicyReport)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &PolicyReports::GetPasswordPolicyReport);
}

ADHANDLER_NATIVE(jobject, GetAccountLockOutPolicy)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &PolicyReports::GetAccountLockOutPolicy);
}

ADHANDLER_NATIVE(jobject, GetAccountLockOutPolicyReport)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &PolicyReports::GetAccountLockOutPolicyReport);
}

ADHANDLER_NATIVE(jobject, GetPasswordSettingObjects)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &PolicyReports::GetPasswordSettingObjects);
}
