#include "core/natives.h"
#include "domains/agent_installer.h"
#include "domains/local_services.h"
#include "domains/service_starter.h"
#include "platform/windows_version.h"

using namespace vekt;

ADHANDLER_NATIVE(jboolean, StartService)(JNIEnv* env, jobject, jstring machine, jstring service) {
  return RunLocalNative<kWithoutCom>(env, nullptr, &ServiceStarter::startService, machine, service);
}

ADHANDLER_NATIVE(jboolean, StartServiceWithAuthentication)(JNIEnv* env, jobject, jstring machine, jstring service,
                                                           jstring user, jstring password) {
  return RunLocalNative<kWithoutCom>(env, nullptr, &ServiceStarter::startServiceAs, machine, service, user, password);
}

ADHANDLER_NATIVE(void, SetServiceStartupType)(JNIEnv* env, jobject, jstring service, jboolean automatic) {
  RunLocalNative<kWithoutCom>(env, nullptr, &SetServiceStartupType, service, automatic);
}

ADHANDLER_NATIVE(jstring, GetServiceStartupType)(JNIEnv* env, jobject, jstring service, jobject) {
  return RunLocalNative<kWithoutCom>(env, nullptr, &GetServiceStartupType, service);
}

ADHANDLER_NATIVE(jboolean, IsWin8orLater)(JNIEnv*, jobject) {
  return frame::ToJava(LocalWindowsVersion() >= kWindows8);
}

ADHANDLER_NATIVE(jint, InstallAgent)(JNIEnv* env, jobject, jstring machine, jstring user, jstring password,
                                     jstring source, jstring destination, jstring systemFolder, jobject errors) {
  return RunLocalNative<kWithoutCom>(env, errors, &AgentInstaller::InstallKolAgent, machine, user, password, source,
                                     destination, systemFolder);
}

ADHANDLER_NATIVE(jint, UninstallAgent)(JNIEnv* env, jobject, jstring machine, jstring user, jstring password,
                                       jstring folder) {
  return RunLocalNative<kWithoutCom>(env, nullptr, &AgentInstaller::UninstallKolAgent, machine, user, password, folder);
}
