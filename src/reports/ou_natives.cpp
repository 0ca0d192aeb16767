/*
 * Gives Java its entry points to the OU reports. Each function passes the JNI environment, the
 * connection and the error object to RunNative, with a pointer to the OUReports method and the
 * arguments in that method's own order. The reports return nothing and are given a listener for
 * their rows, while GetOUs takes no listener and returns its result. The functions keep no state
 * between calls.
 */
#include "core/natives.h"
#include "reports/ou_reports.h"

using namespace vekt;

// `errors` is last in the parameter list but goes ahead of the method in RunNative, since it is
// not an argument of the report. The unnamed jobject is the receiver that JNI passes, which is not
// needed.
ADHANDLER_NATIVE(void, GetAllOUs)(JNIEnv* env, jobject, jobject connection, jstring container, jobject attributes,
                                  jobject listener, jobject errors) {
  RunNative(env, connection, errors, &OUReports::GetAllOUs, container, attributes, listener);
}

ADHANDLER_GPO_NATIVE(void, GetGPOLinkedOUs)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &OUReports::GetGPOLinkedOUs, container, attributes, listener);
}

ADHANDLER_GPO_NATIVE(void, GetGPOBlockedInheritanceOUs)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                        jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &OUReports::GetGPOBlockedInheritanceOUs, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetEmptyOUs)(JNIEnv* env, jobject, jobject connection, jstring container, jobject attributes,
                                    jobject listener, jobject errors) {
  RunNative(env, connection, errors, &OUReports::GetEmptyOUs, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUserObjectsOU)(JNIEnv* env, jobject, jobject connection, jstring container,
                                         jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &OUReports::GetUserObjectsOU, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetComputerObjectsOU)(JNIEnv* env, jobject, jobject connection, jstring container,
                                             jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &OUReports::GetComputerObjectsOU, container, attributes, listener);
}

// The filter comes between the listener and the errors. The JVM does not check this list against
// the Java declaration, so a change of order on one side only would go unnoticed until the call.
ADHANDLER_NATIVE(void, GetRecentlyCreatedOUs)(JNIEnv* env, jobject, jobject connection, jstring container,
                                              jobject attributes, jobject listener, jstring filter, jobject errors) {
  RunNative(env, connection, errors, &OUReports::GetRecentlyCreatedOUs, container, attributes, listener, filter);
}

ADHANDLER_NATIVE(void, GetRecentlyModifiedOUs)(JNIEnv* env, jobject, jobject connection, jstring container,
                                               jobject attributes, jobject listener, jstring filter, jobject errors) {
  RunNative(env, connection, errors, &OUReports::GetRecentlyModifiedOUs, container, attributes, listener, filter);
}

// Takes no container, because the search begins at the domain's default naming context.
ADHANDLER_NATIVE(jobject, GetOUs)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &OUReports::GetOUs);
}
