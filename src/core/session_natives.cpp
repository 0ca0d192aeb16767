#include "core/credential_check.h"
#include "core/local_machine.h"
#include "core/natives.h"
#include "core/object_properties.h"
#include "core/ranged_members.h"
#include "core/session_queries.h"

using namespace vekt;

namespace {

Properties ReadWithNames(const Session& session, const Text& dn, const Names& attributes) {
  return GetObjectProperties(session, dn, attributes);
}

Properties ReadWithOptions(const Session& session, const Text& dn, const Names& attributes, bool resolveNames,
                           bool allValues, const std::optional<ArrayList>& forests) {
  return GetObjectProperties(session, dn, attributes,
                             {.resolveNames = resolveNames, .allValues = allValues, .forests = forests});
}

}  // namespace

ADHANDLER_NATIVE(jobject, GetMoreMembers)(JNIEnv* env, jobject, jobject connection, jstring group, jobject errors) {
  return RunNative<kFailsEmpty>(env, connection, errors, &GetMoreMembers, group);
}

ADHANDLER_NATIVE(jobject, GetObjectProperties)(JNIEnv* env, jobject, jobject connection, jstring dn, jobject attributes,
                                               jobject errors) {
  return RunNative(env, connection, errors, &ReadWithNames, dn, attributes);
}

ADHANDLER_NATIVE(jobject, GetObjectPropertiesWithMemberOfDN)(JNIEnv* env, jobject, jobject connection, jstring dn,
                                                             jobject attributes, jobject errors, jboolean resolveNames,
                                                             jboolean allValues, jobject forests) {
  return RunNative(env, connection, errors, &ReadWithOptions, dn, attributes, resolveNames, allValues, forests);
}

ADHANDLER_NATIVE(jobject, GetObjectPropertiesFromSid)(JNIEnv* env, jobject, jobject connection, jstring sid,
                                                      jobject errors) {
  return RunNative(env, connection, errors, &GetObjectPropertiesFromSid, sid);
}

ADHANDLER_NATIVE(jobject, GetGroupsForUser)(JNIEnv* env, jobject, jobject connection, jobject sids, jobject errors) {
  return RunNative(env, connection, errors, &GetGroupsForUser, sids);
}

ADHANDLER_NATIVE(jint, CheckObjectExist)(JNIEnv* env, jobject, jobject connection, jstring filter, jstring base,
                                         jobject errors) {
  return RunNative(env, connection, errors, &CheckObjectExist, filter, base);
}

ADHANDLER_NATIVE(jint, CheckServerStatus)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &CheckServerStatus);
}

ADHANDLER_NATIVE(jstring, GetValidDcName)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &GetValidDcName);
}

ADHANDLER_NATIVE(jobject, GetDcCurrentTime)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &GetDcCurrentTimeValue);
}

ADHANDLER_NATIVE(jint, IsObjectReplicated)(JNIEnv* env, jobject, jobject connection, jobject catalogs, jstring dn,
                                           jobject errors) {
  return RunNative(env, connection, errors, &IsObjectReplicated, catalogs, dn);
}

ADHANDLER_NATIVE(jint, GetLocaleID)(JNIEnv* env, jobject, jint primaryLanguage, jint sublanguage, jobject) {
  return RunLocalNative<kWithoutCom>(env, nullptr, &LocalMachine::GetLocaleID, primaryLanguage, sublanguage);
}

ADHANDLER_NATIVE(jlong, GetTimeZoneBias)(JNIEnv* env, jobject, jobject) {
  return RunLocalNative(env, nullptr, &LocalMachine::GetTimeZoneBias);
}

ADHANDLER_NATIVE(jobject, GetDotNetFrameworkRegValue)(JNIEnv* env, jobject) {
  return RunLocalNative(env, nullptr, &LocalMachine::GetDotNetFrameworkRegValue);
}

ADHANDLER_NATIVE(jboolean, AuthenticateUser)(JNIEnv* env, jobject, jstring server, jstring domain, jstring user,
                                             jstring password, jstring ssl, jstring dn) {
  return RunLocalNative<kWithoutCom>(env, nullptr, &CredentialCheck::AuthenticateUser, server, domain, user, password,
                                     ssl, dn);
}

ADHANDLER_NATIVE(jboolean, adsOpenObjectAuthenticate)(JNIEnv* env, jobject, jstring server, jstring domain,
                                                      jstring user, jstring password, jstring ssl, jstring dn) {
  return RunLocalNative<kWithoutCom>(env, nullptr, &CredentialCheck::AdsOpenObjectAuthentication, server, domain, user,
                                     password, ssl, dn);
}
