/*
 * Connects native methods of a Java class to the C++ classes that do the work. A function here
 * only chooses a handler's method and gives RunNative the JNI environment, the connection, Java's
 * errors object and that method's arguments. The order of the parameters is Java's and can differ
 * from the handler's, so the calls list the arguments in the handler's order. Parameters without a
 * name are received and not used.
 */
#include "core/natives.h"
#include "permissions/ad_security_handler.h"
#include "permissions/permission_reports.h"
#include "permissions/security_delegation.h"

using namespace vekt;

ADHANDLER_NATIVE(jobject, GetACLsFromDN)(JNIEnv* env, jobject, jobject connection, jstring dn, jlong locale,
                                         jobject errors) {
  // kFailsEmpty is given for this method and for GetACLs below; the other calls take RunNative's
  // default.
  return RunNative<kFailsEmpty>(env, connection, errors, &ADSecurityHandler::GetACLsFromDN, dn, locale);
}

ADHANDLER_NATIVE(jobject, GetACLs)(JNIEnv* env, jobject, jobject connection, jstring guid, jlong locale,
                                   jobject errors) {
  return RunNative<kFailsEmpty>(env, connection, errors, &ADSecurityHandler::GetACLs, guid, locale);
}

ADHANDLER_NATIVE(jint, GetACEsFromDN)(JNIEnv* env, jobject, jobject connection, jstring dn, jstring trustee,
                                      jstring question, jobject errors) {
  return RunNative(env, connection, errors, &ADSecurityHandler::GetACEsFromDN, dn, trustee, question);
}

ADHANDLER_NATIVE(jobject, DelegateTemplate)(JNIEnv* env, jobject, jobject connection, jobject rows, jobject trustees,
                                            jstring dn, jobject errors) {
  return RunNative(env, connection, errors, &SecurityDelegation::Delegation, rows, trustees, dn);
}

ADHANDLER_NATIVE(void, GetUsersWithFullControl)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ADPermissionReports::GetUsersWithFullControl, container, listener);
}

// The unnamed object before the listener has to stay although nothing reads it. Java passes its
// arguments by position, so without it the listener would receive that object.
ADHANDLER_NATIVE(void, GetUsersWithPermission)(JNIEnv* env, jobject, jobject connection, jobject, jobject listener,
                                               jobject errors, jstring dn) {
  // Java sends dn last, even after errors, but it is the first argument of the report.
  RunNative(env, connection, errors, &ADPermissionReports::GetUsersWithPermission, dn, listener);
}

ADHANDLER_NATIVE(void, GetObjectsWithFullPermission)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                     jobject attributes, jobject listener, jstring trustee,
                                                     jobject errors) {
  RunNative(env, connection, errors, &ADPermissionReports::GetObjectsWithFullPermission, container, attributes,
            listener, trustee);
}

ADHANDLER_NATIVE(void, GetObjectsWithPermission)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                 jobject attributes, jstring permission, jstring checksBase,
                                                 jobject objectTypes, jobject, jobject listener, jstring trustee,
                                                 jobject errors) {
  // permission and checksBase are both jstring, and attributes, objectTypes and listener are all
  // jobject, so the compiler would not notice if two of a kind changed places. The order here has
  // to follow GetObjectsWithPermission by hand.
  RunNative(env, connection, errors, &ADPermissionReports::GetObjectsWithPermission, container, attributes, permission,
            checksBase, objectTypes, listener, trustee);
}

ADHANDLER_NATIVE(void, GetNonInheritableobjects)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                 jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ADPermissionReports::GetNonInheritableobjects, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetServersWithPermission)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                 jobject attributes, jobject listener, jobject errors,
                                                 jstring trustee) {
  // This report and the next come from PermissionReports, not from ADPermissionReports as those
  // above do.
  RunNative(env, connection, errors, &PermissionReports::GetServersWithPermission, container, attributes, listener,
            trustee);
}

ADHANDLER_NATIVE(jobject, GetTrusteesForObjects)(JNIEnv* env, jobject, jobject connection, jstring dn, jobject,
                                                 jlong locale, jobject, jobject errors) {
  // Only dn and locale reach the report. The unnamed objects on either side of locale are dropped.
  return RunNative(env, connection, errors, &PermissionReports::GetTrusteesForObjects, dn, locale);
}
