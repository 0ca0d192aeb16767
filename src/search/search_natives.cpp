#include "core/natives.h"
#include "search/object_search.h"

using namespace vekt;

constexpr jobject kNoListener = nullptr;

ADHANDLER_NATIVE(void, GetObjects)(JNIEnv* env, jobject, jobject connection, jstring container, jobject attributes,
                                   jstring filter, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ObjectSearch::GetObjects, container, attributes, filter, listener);
}

ADHANDLER_NATIVE(jobject, GetObjectsWithListener)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                  jobject attributes, jstring filter, jobject listener,
                                                  jobject errors) {
  return RunNative(env, connection, errors, &ObjectSearch::GetObjects, container, attributes, filter, listener);
}

ADHANDLER_NATIVE(jobject, GetObjectsWithOutListener)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                     jobject attributes, jstring filter, jobject errors) {
  return RunNative(env, connection, errors, &ObjectSearch::GetObjects, container, attributes, filter, kNoListener);
}

ADHANDLER_NATIVE(void, GetUser)(JNIEnv* env, jobject, jobject connection, jstring container, jobject attributes,
                                jstring clause, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ObjectSearch::GetUser, container, attributes, clause, listener);
}

ADHANDLER_NATIVE(jobject, GetObjectsWithOutListenerFromGCUsingDN)(JNIEnv* env, jobject, jobject connection, jstring dn,
                                                                  jobject attributes, jstring filter, jobject errors) {
  return RunNative(env, connection, errors, &ObjectSearch::GetObjectsFromGC, dn, attributes, filter);
}

ADHANDLER_NATIVE(jobject, GetObjectsWithOutListenerFromGC)(JNIEnv* env, jobject, jobject connection, jstring,
                                                           jobject attributes, jstring filter, jobject errors) {
  return RunNative(env, connection, errors, &ObjectSearch::GetForestObjectsFromGC, attributes, filter);
}

ADHANDLER_NATIVE(void, GetDeletedObjects)(JNIEnv* env, jobject, jobject connection, jobject attributes, jstring filter,
                                          jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ObjectSearch::GetDeletedObjects, attributes, filter, listener);
}

ADHANDLER_NATIVE(jobject, GetDeletedObjectsWithOutListener)(JNIEnv* env, jobject, jobject connection,
                                                            jobject attributes, jstring filter, jobject errors) {
  return RunNative(env, connection, errors, &ObjectSearch::GetDeletedObjects, attributes, filter, kNoListener);
}

ADHANDLER_NATIVE(void, SearchUser)(JNIEnv* env, jobject, jobject connection, jstring clause, jobject listener,
                                   jobject errors) {
  RunNative(env, connection, errors, &ObjectSearch::SearchUser, clause, listener);
}

ADHANDLER_NATIVE(void, SearchSIDs)(JNIEnv* env, jobject, jobject connection, jstring container, jstring filter,
                                   jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ObjectSearch::SearchSIDs, container, filter, listener);
}

ADHANDLER_NATIVE(jobject, GetSecurityPrincipals)(JNIEnv* env, jobject, jobject connection, jobject listener,
                                                 jobject errors) {
  return RunNative(env, connection, errors, &ObjectSearch::GetSecurityPrincipals, listener);
}

ADHANDLER_NATIVE(void, SearchADObjects)(JNIEnv* env, jobject, jobject connection, jstring container, jstring text,
                                        jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ObjectSearch::SearchADObjects, container, text, listener);
}

ADHANDLER_NATIVE(void, Search)(JNIEnv* env, jobject, jobject connection, jstring container, jstring trusteeSid,
                               jobject templates, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ObjectSearch::SearchACE, container, trusteeSid, templates, listener);
}

ADHANDLER_NATIVE(jint, GetCount)(JNIEnv* env, jobject, jobject connection, jstring container, jstring filter,
                                 jobject errors) {
  return RunNative(env, connection, errors, &ObjectSearch::GetCount, container, filter);
}

ADHANDLER_NATIVE(jint, GetOneLevelCount)(JNIEnv* env, jobject, jobject connection, jstring container, jstring filter,
                                         jobject errors) {
  return RunNative(env, connection, errors, &ObjectSearch::GetOneLevelCount, container, filter);
}

ADHANDLER_NATIVE(jobject, GetMultiDCCount)(JNIEnv* env, jobject, jobject connection, jstring container,
                                           jstring controller, jstring filter, jboolean oneLevel, jobject errors) {
  return RunNative(env, connection, errors, &ObjectSearch::GetMultiDCCount, container, controller, filter, oneLevel);
}

ADHANDLER_NATIVE(jint, GetRecentlyDeletedObjectCount)(JNIEnv* env, jobject, jobject connection, jstring, jstring filter,
                                                      jstring objectClass, jobject errors) {
  return RunNative(env, connection, errors, &ObjectSearch::GetDeletedMembers, filter, objectClass);
}
