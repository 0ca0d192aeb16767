#include "core/natives.h"
#include "groups/detailed_group_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetAdvGrpMembers)(JNIEnv* env, jobject, jobject connection, jstring group, jobject attributes,
                                         jobject classes, jobject criteria, jobject domains, jboolean directOnly,
                                         jobject listener, jobject errors) {
  RunNative(env, connection, errors, &DetailedGroupReports::GetAdvGrpMembers, group, attributes, classes, criteria,
            domains, directOnly, listener);
}

ADHANDLER_NATIVE(void, GetAdvGrpMembersByDC)(JNIEnv* env, jobject, jobject connection, jstring group,
                                             jstring controller, jboolean otherDomainRows, jobject attributes,
                                             jobject classes, jobject criteria, jobject domains, jboolean directOnly,
                                             jobject listener, jobject errors) {
  RunNative(env, connection, errors, &DetailedGroupReports::GetAdvGrpMembersByDC, group, controller, otherDomainRows,
            attributes, classes, criteria, domains, directOnly, listener);
}

ADHANDLER_NATIVE(void, GetAdvGrpMembersCrossForest)(JNIEnv* env, jobject, jobject connection, jobject sids,
                                                    jstring controller, jboolean otherDomainRows, jobject attributes,
                                                    jobject classes, jobject criteria, jobject domains,
                                                    jboolean directOnly, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &DetailedGroupReports::GetAdvGrpMembersCrossForest, sids, controller,
            otherDomainRows, attributes, classes, criteria, domains, directOnly, listener);
}

ADHANDLER_NATIVE(void, GetQueryDLMembers)(JNIEnv* env, jobject, jobject connection, jstring list, jobject attributes,
                                          jobject classes, jobject criteria, jboolean directOnly, jobject listener,
                                          jobject errors) {
  RunNative(env, connection, errors, &DetailedGroupReports::GetQueryDLMembers, list, attributes, classes, criteria,
            directOnly, listener);
}

ADHANDLER_NATIVE(void, GetQueryDLMembersByDC)(JNIEnv* env, jobject, jobject connection, jstring list,
                                              jstring controller, jboolean otherDomainRows, jobject attributes,
                                              jobject classes, jobject criteria, jboolean directOnly, jobject listener,
                                              jobject errors) {
  RunNative(env, connection, errors, &DetailedGroupReports::GetQueryDLMembersByDC, list, controller, otherDomainRows,
            attributes, classes, criteria, directOnly, listener);
}

ADHANDLER_NATIVE(void, GetBulkMigNestedMembers)(JNIEnv* env, jobject, jobject connection, jobject groups,
                                                jobject attributes, jobject classes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &DetailedGroupReports::GetBulkMigNestedMembers, groups, attributes, classes,
            listener);
}

ADHANDLER_NATIVE(void, GetUserMemberOfAssociation)(JNIEnv* env, jobject, jobject connection, jobject users,
                                                   jobject attributes, jobject classes, jobject listener,
                                                   jobject errors) {
  RunNative(env, connection, errors, &DetailedGroupReports::GetUserMemberOfAssociation, users, attributes, classes,
            listener);
}
