#include "core/natives.h"
#include "reports/contact_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetAllContacts)(JNIEnv* env, jobject, jobject connection, jstring container, jobject attributes,
                                       jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ContactReports::GetAllContacts, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetMailEnabledContacts)(JNIEnv* env, jobject, jobject connection, jstring container,
                                               jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ContactReports::GetMailEnabledContacts, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetRecentlyModifiedContacts)(JNIEnv* env, jobject, jobject connection, jstring filter,
                                                    jstring container, jobject attributes, jobject listener,
                                                    jobject errors) {
  RunNative(env, connection, errors, &ContactReports::GetRecentlyModifiedContacts, filter, container, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetRecentlyCreatedContacts)(JNIEnv* env, jobject, jobject connection, jstring filter,
                                                   jstring container, jobject attributes, jobject listener,
                                                   jobject errors) {
  RunNative(env, connection, errors, &ContactReports::GetRecentlyCreatedContacts, filter, container, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetRecentlyDeletedContacts)(JNIEnv* env, jobject, jobject connection, jstring filter, jstring,
                                                   jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ContactReports::GetRecentlyDeletedContacts, filter, attributes, listener);
}
