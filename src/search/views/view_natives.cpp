/*
 * Gives Java its entry points for reading directory objects by tabs or attributes. Each one only
 * forwards: `RunNative` receives the environment, the connection, the error object and a pointer
 * to the function that does the reading, followed by that function's own arguments in their order.
 * Conversions or checks are not made here, so a new entry point needs no more than the same single
 * call.
 */
#include "core/natives.h"
#include "search/views/group_view.h"
#include "search/views/object_views.h"
#include "search/views/person_views.h"

using namespace vekt;

// `connection`, `tabs` and `errors` all have the type `jobject`, so the compiler does not notice
// when two of them change places. The order here has to match the Java declaration, where `errors`
// comes last, while `RunNative` takes it ahead of the function.
ADHANDLER_NATIVE(jobject, GetObject)(JNIEnv* env, jobject, jobject connection, jstring guid, jobject tabs,
                                     jobject errors) {
  return RunNative(env, connection, errors, &GetObjectTabs, guid, tabs);
}

// Unlike its neighbours this one passes on a collection of attributes, not of tabs.
ADHANDLER_NATIVE(jobject, GetObjectFromGUID)(JNIEnv* env, jobject, jobject connection, jstring guid, jobject attributes,
                                             jobject errors) {
  return RunNative(env, connection, errors, &GetObjectFromGUID, guid, attributes);
}

ADHANDLER_NATIVE(jobject, GetUserObject)(JNIEnv* env, jobject, jobject connection, jstring guid, jobject tabs,
                                         jobject errors) {
  return RunNative(env, connection, errors, &GetUserObject, guid, tabs);
}

// The only call with `kFailsEmpty`, and the only one that finds its object by an NT name. The
// template argument changes how `RunNative` treats a failure, so it must not get lost when this
// wrapper is copied or brought into line with the others.
ADHANDLER_NATIVE(jobject, GetUserObjectForNTFormat)(JNIEnv* env, jobject, jobject connection, jstring ntName,
                                                    jobject tabs, jobject errors) {
  return RunNative<kFailsEmpty>(env, connection, errors, &GetUserObjectForNTFormat, ntName, tabs);
}

ADHANDLER_NATIVE(jobject, GetContactObject)(JNIEnv* env, jobject, jobject connection, jstring guid, jobject tabs,
                                            jobject errors) {
  return RunNative(env, connection, errors, &GetContactObject, guid, tabs);
}

ADHANDLER_NATIVE(jobject, GetComputerObject)(JNIEnv* env, jobject, jobject connection, jstring guid, jobject tabs,
                                             jobject errors) {
  return RunNative(env, connection, errors, &GetComputerObject, guid, tabs);
}

ADHANDLER_NATIVE(jobject, GetGroupObject)(JNIEnv* env, jobject, jobject connection, jstring guid, jobject tabs,
                                          jobject errors) {
  return RunNative(env, connection, errors, &GetGroupObject, guid, tabs);
}

// The text is a SID here, not a GUID. Both arrive as `jstring`, so only the choice of the function
// tells them apart.
ADHANDLER_NATIVE(jobject, GetGroupObjectWithSID)(JNIEnv* env, jobject, jobject connection, jstring sid, jobject tabs,
                                                 jobject errors) {
  return RunNative(env, connection, errors, &GetGroupObjectWithSID, sid, tabs);
}

ADHANDLER_NATIVE(jobject, GetOUObject)(JNIEnv* env, jobject, jobject connection, jstring guid, jobject tabs,
                                       jobject errors) {
  return RunNative(env, connection, errors, &GetOUObject, guid, tabs);
}

ADHANDLER_NATIVE(jobject, GetSharedFolderObject)(JNIEnv* env, jobject, jobject connection, jstring guid, jobject tabs,
                                                 jobject errors) {
  return RunNative(env, connection, errors, &GetSharedFolderObject, guid, tabs);
}

ADHANDLER_NATIVE(jobject, GetPrinterObject)(JNIEnv* env, jobject, jobject connection, jstring guid, jobject tabs,
                                            jobject errors) {
  return RunNative(env, connection, errors, &GetPrinterObject, guid, tabs);
}

ADHANDLER_NATIVE(jobject, GetDomainDNSObject)(JNIEnv* env, jobject, jobject connection, jstring guid, jobject tabs,
                                              jobject errors) {
  return RunNative(env, connection, errors, &GetDomainDNSObject, guid, tabs);
}
