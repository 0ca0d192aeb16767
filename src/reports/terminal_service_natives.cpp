#include "core/natives.h"
#include "reports/terminal_service_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetUsersTerminalServiceProperties)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                          jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &TerminalServiceReports::GetUsersTerminalServiceReports, container, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetUsersWithTerminalServerAccess)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                         jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &TerminalServiceReports::GetUsersWithTerminalServerAccess, container, attributes,
            listener);
}
