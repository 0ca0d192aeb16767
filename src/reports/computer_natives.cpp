#include "core/natives.h"
#include "reports/computer_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetAllComputers)(JNIEnv* env, jobject, jobject connection, jstring container, jstring controller,
                                        jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetAllComputers, container, controller, attributes, listener);
}

ADHANDLER_NATIVE(void, GetComputersOfDuplicateAttributes)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                          jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetComputersOfDuplicateAttributes, container, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetActiveComputers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                           jstring controller, jstring filter, jobject attributes, jobject listener,
                                           jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetActiveComputers, container, controller, filter, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetInActiveObjects)(JNIEnv* env, jobject, jobject connection, jstring container,
                                           jstring controller, jstring filter, jobject attributes, jobject listener,
                                           jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetInActiveObjects, container, controller, filter, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetInActiveComputers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                             jstring filter, jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetInActiveComputers, container, filter, attributes, listener);
}

ADHANDLER_NATIVE(void, GetManagedComputers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetManagedComputers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUnManagedComputers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                              jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetUnManagedComputers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetRecentlyModifiedComputers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                     jobject attributes, jobject listener, jstring filter,
                                                     jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetRecentlyModifiedComputers, container, attributes, listener,
            filter);
}

ADHANDLER_NATIVE(void, GetRecentlyCreatedComputers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                    jobject attributes, jobject listener, jstring filter,
                                                    jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetRecentlyCreatedComputers, container, attributes, listener,
            filter);
}

ADHANDLER_NATIVE(void, GetRecentlyDeletedComputers)(JNIEnv* env, jobject, jobject connection, jstring filter,
                                                    jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetRecentlyDeletedComputers, filter, attributes, listener);
}

ADHANDLER_NATIVE(void, GetOSBasedComputers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jstring system, jstring servicePack,
                                            jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetOSBasedComputers, container, attributes, listener, system,
            servicePack);
}

ADHANDLER_NATIVE(void, GetComputersNotInGroup)(JNIEnv* env, jobject, jobject connection, jstring container,
                                               jstring group, jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetComputersNotInGroup, container, group, attributes, listener);
}

ADHANDLER_NATIVE(void, GetEnabledObjects)(JNIEnv* env, jobject, jobject connection, jstring container,
                                          jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetEnabledObjects, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetDisabledObjects)(JNIEnv* env, jobject, jobject connection, jstring container,
                                           jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetDisabledObjects, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetTrustedObjects)(JNIEnv* env, jobject, jobject connection, jstring container,
                                          jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetTrustedObjects, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetComputerObjects)(JNIEnv* env, jobject, jobject connection, jstring container,
                                           jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetComputerObjects, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetDomainControllerObjects)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                   jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetDomainControllerObjects, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetBitlockerObjects)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetBitlockerObjects, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetComputersBasedOnBitlockerStatus)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                           jobject attributes, jboolean allComputers, jobject listener,
                                                           jobject errors) {
  RunNative(env, connection, errors, &ComputerReports::GetComputersBasedOnBitlockerStatus, container, attributes,
            allComputers, listener);
}
