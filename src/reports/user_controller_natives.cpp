#include "core/natives.h"
#include "reports/user_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetRecentlyBadLoginUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                 jstring controller, jstring filter, jobject attributes,
                                                 jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetRecentlyBadLoginUsers, container, controller, filter, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetInActiveUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                         jstring controller, jstring filter, jobject attributes, jobject listener,
                                         jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetInActiveUsers, container, controller, filter, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetRecentlyLoggedOnUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                 jstring controller, jobject attributes, jstring filter,
                                                 jobject listener, jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetRecentlyLoggedOnUsers, container, controller, attributes, filter,
            listener);
}

ADHANDLER_NATIVE(void, GetSearchObjects)(JNIEnv* env, jobject, jobject connection, jstring container,
                                         jstring controller, jstring filter, jobject attributes, jobject listener,
                                         jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetSearchObjects, container, controller, filter, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetNeverLoggedInUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                              jstring controller, jobject attributes, jobject listener,
                                              jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetNeverLoggedInUsers, container, controller, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUsersRealLastLogon)(JNIEnv* env, jobject, jobject connection, jstring container,
                                              jstring controller, jobject dns, jobject attributes, jobject listener,
                                              jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsersRealLastLogon, container, controller, dns, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetRealLastLogon)(JNIEnv* env, jobject, jobject connection, jstring container,
                                         jstring controller, jobject dns, jobject attributes, jobject listener,
                                         jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetUsersRealLastLogon, container, controller, dns, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetOtherDomainObjects)(JNIEnv* env, jobject, jobject connection, jstring container,
                                              jstring controller, jobject dns, jobject attributes, jobject listener,
                                              jobject errors) {
  RunNative(env, connection, errors, &UserReports::GetOtherDomainObjects, container, controller, dns, attributes,
            listener);
}
