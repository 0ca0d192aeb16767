#include "core/natives.h"
#include "reports/exchange_reports.h"

using namespace vekt;

ADHANDLER_NATIVE(void, GetMailBoxEnabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                               jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetMailBoxEnabledUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUsersWithoutMailBox)(JNIEnv* env, jobject, jobject connection, jstring container,
                                               jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetUsersWithoutMailBox, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetMailEnabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetMailEnabledUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetMailEnabledGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                             jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetMailEnabledGroups, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetDynamicDistributionGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                     jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetDynamicDistributionGroups, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUsersHideFromExchAddresslist)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                        jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetUsersHideFromExchAddresslist, container, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetForwardToBasedUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                               jstring recipient, jobject attributes, jobject listener,
                                               jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetForwardToBasedUsers, container, recipient, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetProxyAddressBasedUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                  jstring ending, jobject attributes, jobject listener,
                                                  jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetProxyAddressBasedUsers, container, ending, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetProxyAddressBasedGroups)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                   jstring ending, jobject attributes, jobject listener,
                                                   jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetProxyAddressBasedGroups, container, ending, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetOWADisabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetOWADisabledUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetOWAEnabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                           jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetOWAEnabledUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetPOP3DisabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                             jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetPOP3DisabledUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetPOP3EnabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetPOP3EnabledUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetIMAP4DisabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                              jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetIMAP4DisabledUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetIMAP4EnabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                             jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetIMAP4EnabledUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetOMAEnabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                           jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetOMAEnabledUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetOMADisabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetOMADisabledUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetSyncDisabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                             jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetSyncDisabledUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetSyncEnabledUsers)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetSyncEnabledUsers, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUsersWithoutDefaultStorageLimit)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                           jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetUsersWithoutDefaultStorageLimit, container, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetUsersWithDefaultStorageLimit)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                        jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetUsersWithDefaultStorageLimit, container, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetUsersWithDefaultSendingLimit)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                        jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetUsersWithDefaultSendingLimit, container, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetUsersWithRestrictedSendingLimit)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                           jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetUsersWithRestrictedSendingLimit, container, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetUsersWithDefaultReceivingLimit)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                          jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetUsersWithDefaultReceivingLimit, container, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetUsersWithRestrictedReceivingLimit)(JNIEnv* env, jobject, jobject connection,
                                                             jstring container, jobject attributes, jobject listener,
                                                             jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetUsersWithRestrictedReceivingLimit, container, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetUsersWithDefaultRecipLimit)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                      jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetUsersWithDefaultRecipLimit, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetUsersWithRestrictedRecipLimit)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                         jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetUsersWithRestrictedRecipLimit, container, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetUsersWithMessageRestrictions)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                        jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetUsersWithMessageRestrictions, container, attributes,
            listener);
}

ADHANDLER_NATIVE(void, GetUsersWithoutMessageRestrictions)(JNIEnv* env, jobject, jobject connection, jstring container,
                                                           jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetUsersWithoutMessageRestrictions, container, attributes,
            listener);
}

ADHANDLER_NATIVE(jobject, GetMailBoxRights)(JNIEnv* env, jobject, jobject connection, jobject, jobject errors) {
  return RunNative(env, connection, errors, &ExchangeReports::GetMailBoxRights);
}

ADHANDLER_NATIVE(void, GetDistributionlist)(JNIEnv* env, jobject, jobject connection, jstring container,
                                            jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetDistributionlist, container, attributes, listener);
}

ADHANDLER_NATIVE(void, GetNonDistributionlist)(JNIEnv* env, jobject, jobject connection, jstring container,
                                               jobject attributes, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &ExchangeReports::GetNonDistributionlist, container, attributes, listener);
}
