/*
 * Gives Java its entry points to the group reports. Each one passes the connection, the errors
 * object, a pointer to a GroupReports method and the Java arguments to RunNative, and holds no
 * logic of its own. The arguments after the pointer stand in the order of the C++ method, which
 * need not be that of the Java signature.
 */
#include "core/natives.h"
#include "groups/group_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetAllGroups)(JNIEnv* env, jobject, jobject connection, jstring container, jobject attributes,
                                     jboolean allMembers, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &GroupReports::GetAllGroups, container, attributes, allMembers, listener);
}

ADHANDLER_NATIVE(void, GetManagedGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                         jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &GroupReports::GetManagedGroups, container, attributes, listener);
}

// Has the same signature as GetManagedGroups, so a mix-up of the two method pointers would compile
// and return the opposite groups.
ADHANDLER_NATIVE(void, GetUnManagedGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                           jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &GroupReports::GetUnManagedGroups, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetRecentlyCreatedGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                 jobject attributes, jobject listener, jstring filter, jobject errors) {
  // The filter comes from Java and must be a complete one, since GetRecentlyCreatedGroups adds
  // nothing to it.
  RunNative(env, connection, errors, &GroupReports::GetRecentlyCreatedGroups, container, attributes, listener, filter);
}

ADHANDLER_NATIVE(void, GetRecentlyModifiedGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                  jobject attributes, jobject listener, jstring filter,
                                                  jobject errors) {
  RunNative(env, connection, errors, &GroupReports::GetRecentlyModifiedGroups, container, attributes, listener, filter);
}

// The string here is a filter, in the place where the other reports have their container. Both are
// `jstring`, so the compiler does not catch an exchange.
ADHANDLER_NATIVE(void, GetRecentlyDeletedGroups)(JNIEnv* env, jobject, jobject connection, jstring filter,
                                                 jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &GroupReports::GetRecentlyDeletedGroups, filter, attributes, listener);
}

// Takes no container and no listener: it covers the whole domain and returns its rows in one list.
ADHANDLER_NATIVE(jobject, GetGroups)(JNIEnv* env, jobject, jobject connection, jobject attributes, jobject errors) {
  // `kFailsEmpty` is given here alone. GetTopBigGroups also returns an optional list but uses the
  // default, so do not assume that Java sees a failure of both in the same way.
  return RunNative<kFailsEmpty>(env, connection, errors, &GroupReports::GetGroups, attributes);
}

ADHANDLER_NATIVE(jobject, GetTopBigGroups)(JNIEnv* env, jobject, jobject connection, jstring container, jint count,
                                           jobject attributes, jobject listener, jobject errors) {
  // `count` is signed and passed on unchecked; GetTopBigGroups itself turns a negative one into
  // zero.
  return RunNative(env, connection, errors, &GroupReports::GetTopBigGroups, container, count, attributes, listener);
}

ADHANDLER_NATIVE(void, GetEmptyGroups)(JNIEnv* env, jobject, jobject connection, jstring container, jobject attributes,
                                       jobject listener, jobject errors) {
  // The attributes must include `distinguishedName`, or IsEmptyGroup turns down every row.
  RunNative(env, connection, errors, &GroupReports::GetEmptyGroups, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetSecurityGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                          jobject attributes, jboolean allMembers, jobject listener, jobject errors) {
  // The attributes must include `groupType`, or no group is selected.
  RunNative(env, connection, errors, &GroupReports::GetSecurityGroups, container, attributes, allMembers, listener);
}

ADHANDLER_NATIVE(void, GetDistributionGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                              jobject attributes, jboolean allMembers, jobject listener,
                                              jobject errors) {
  // Needs `groupType` as well: a group whose type is not known does not count as a distribution
  // group.
  RunNative(env, connection, errors, &GroupReports::GetDistributionGroups, container, attributes, allMembers, listener);
}

ADHANDLER_NATIVE(void, GetScopeBasedGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jstring type, jstring scope,
                                            jobject errors) {
  // Type and scope are both strings, and their order matters. Exchanged, "Security" and "Global"
  // would be read as a distribution group of domain local scope, without any error.
  RunNative(env, connection, errors, &GroupReports::GetScopeBasedGroups, container, attributes, listener, type, scope);
}

ADHANDLER_NATIVE(void, GetNestedGroups)(JNIEnv* env, jobject, jobject connection, jstring container, jobject attributes,
                                        jobject listener, jstring object, jobject errors, jboolean directOnly) {
  // `directOnly` follows `errors` in the Java signature, but goes last among the method's own
  // arguments here.
  RunNative(env, connection, errors, &GroupReports::GetNestedgroups, container, attributes, listener, object,
            directOnly);
}
