#include "core/natives.h"
#include "domains/replication_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetReplicationStatus)(JNIEnv* env, jobject, jobject connection, jobject controllers,
                                             jobject dnsNames, jobject, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ReplicationReports::GetReplicationStatus, controllers, dnsNames, listener);
}

ADHANDLER_NATIVE(void, GetObjectReplicationStatus)(JNIEnv* env, jobject, jobject connection, jobject controllers,
                                                   jobject objects, jobject, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ReplicationReports::GetObjectReplicationStatus, controllers, objects, listener);
}

ADHANDLER_NATIVE(void, TriggerReplication)(JNIEnv* env, jobject, jobject connection, jstring destination,
                                           jstring dnsName, jobject namingContexts, jstring sourceDsaGuid,
                                           jboolean force, jobject errors) {
  RunNative(env, connection, errors, &ReplicationReports::TriggerReplication, destination, dnsName, namingContexts,
            sourceDsaGuid, force);
}

ADHANDLER_NATIVE(jobject, GetSystemTime)(JNIEnv* env, jobject, jobject connection, jstring controller, jobject errors) {
  return RunNative<kAfterFailedInit>(env, connection, errors, &ReplicationReports::GetDCSystemTime, controller);
}

ADHANDLER_NATIVE(void, SyncDCTime)(JNIEnv* env, jobject, jobject connection, jstring controller, jint flags,
                                   jobject errors) {
  RunNative(env, connection, errors, &ReplicationReports::SyncDCTime, controller, flags);
}

ADHANDLER_NATIVE(void, TriggerLingeringObjects)(JNIEnv* env, jobject, jobject connection, jobject checks,
                                                jobject errors) {
  RunNative(env, connection, errors, &ReplicationReports::TriggerLingeringObjects, checks);
}

ADHANDLER_NATIVE(void, GetLingeringObjects)(JNIEnv* env, jobject, jobject connection, jobject details, jobject errors) {
  RunNative(env, connection, errors, &ReplicationReports::GetLingeringObjects, details);
}

ADHANDLER_NATIVE(void, GetLingeringObjectCompletionStatus)(JNIEnv* env, jobject, jobject connection, jobject details,
                                                           jobject errors) {
  RunNative(env, connection, errors, &ReplicationReports::GetLingeringObjectCompletionStatus, details);
}

ADHANDLER_NATIVE(void, DeleteLingeringObject)(JNIEnv* env, jobject, jobject connection, jstring controller,
                                              jstring value, jobject errors) {
  RunNative(env, connection, errors, &ReplicationReports::DeleteLingeringObject, controller, value);
}
