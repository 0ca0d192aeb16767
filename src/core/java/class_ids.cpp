#include "core/java/class_ids.h"

#include <cstdio>
#include <string>
#include <vector>

namespace vekt::java {

ClassIDTable classIDs;

namespace {

const std::string kServerPackage = "com/brimstaff/kol/vekt/common/server/";

std::vector<jobject> globalReferences;

void PrintUnless(const void* found, const char* message) {
  if (found != nullptr) return;
  std::fputs(message, stdout);
  std::fflush(stdout);
}

/// A class that stays loaded until CleanupClassIDs, and the lookups in it. A missing class has no members.
class PinnedClass {
 public:
  PinnedClass(JNIEnv& env, const std::string& name) : env_(env) {
    jclass local = Cleared(env.FindClass(name.c_str()));
    if (local == nullptr) return;
    type_ = static_cast<jclass>(env.NewGlobalRef(local));
    env.DeleteLocalRef(local);
    globalReferences.push_back(type_);
  }

  jclass type() const { return type_; }

  Method Instance(const char* name, const char* signature) const {
    return {type_, type_ == nullptr ? nullptr : Cleared(env_.GetMethodID(type_, name, signature))};
  }

  Method Static(const char* name, const char* signature) const {
    return {type_, type_ == nullptr ? nullptr : Cleared(env_.GetStaticMethodID(type_, name, signature))};
  }

  jfieldID StaticField(const char* name, const char* signature) const {
    return type_ == nullptr ? nullptr : Cleared(env_.GetStaticFieldID(type_, name, signature));
  }

 private:
  template <class T>
  T Cleared(T found) const {
    env_.ExceptionClear();
    return found;
  }

  JNIEnv& env_;
  jclass type_ = nullptr;
};

void LookUpValues(JNIEnv& env) {
  classIDs.string = PinnedClass(env, "java/lang/String").type();
  classIDs.byteArray = PinnedClass(env, "[B").type();
  classIDs.object = {PinnedClass(env, "java/lang/Object").Instance("clone", "()Ljava/lang/Object;")};
  classIDs.real = {PinnedClass(env, "java/lang/Double").Instance("<init>", "(D)V")};

  const PinnedClass longInteger(env, "java/lang/Long");
  classIDs.longInteger = {longInteger.type(), longInteger.Instance("<init>", "(J)V"),
                          longInteger.Instance("longValue", "()J")};
  const PinnedClass integer(env, "java/lang/Integer");
  classIDs.integer = {integer.type(), integer.Instance("<init>", "(I)V"), integer.Instance("intValue", "()I")};
  const PinnedClass byte(env, "java/lang/Byte");
  classIDs.byte = {byte.type(), byte.Instance("byteValue", "()B")};
  const PinnedClass boolean(env, "java/lang/Boolean");
  classIDs.boolean = {boolean.type(), boolean.Instance("booleanValue", "()Z")};
}

void LookUpCollections(JNIEnv& env) {
  const PinnedClass properties(env, "java/util/Properties");
  classIDs.properties = {
      .type = properties.type(),
      .construct = properties.Instance("<init>", "()V"),
      .put = properties.Instance("put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;"),
      .putAll = properties.Instance("putAll", "(Ljava/util/Map;)V"),
      .getProperty = properties.Instance("getProperty", "(Ljava/lang/String;)Ljava/lang/String;"),
      .get = properties.Instance("get", "(Ljava/lang/Object;)Ljava/lang/Object;"),
      .containsKey = properties.Instance("containsKey", "(Ljava/lang/Object;)Z"),
  };

  const PinnedClass list(env, "java/util/ArrayList");
  classIDs.arrayList = {
      .type = list.type(),
      .size = list.Instance("size", "()I"),
      .get = list.Instance("get", "(I)Ljava/lang/Object;"),
      .construct = list.Instance("<init>", "()V"),
      .add = list.Instance("add", "(Ljava/lang/Object;)Z"),
      .addAll = list.Instance("addAll", "(Ljava/util/Collection;)Z"),
      .insert = list.Instance("add", "(ILjava/lang/Object;)V"),
      .remove = list.Instance("remove", "(I)Ljava/lang/Object;"),
      .contains = list.Instance("contains", "(Ljava/lang/Object;)Z"),
      .toArray = list.Instance("toArray", "()[Ljava/lang/Object;"),
  };
}

void LookUpCallbacks(JNIEnv& env) {
  const PinnedClass listener(env, kServerPackage + "model/NativeListener");
  classIDs.listener = {
      .type = listener.type(),
      .addRow = listener.Instance("addRow", "(Ljava/util/Properties;)V"),
      .isCompleted = listener.Instance("isCompleted", "()Z"),
      .isExcludeChildOU = listener.Instance("isExcludeChildOU", "()Z"),
      .isReturnData = listener.Instance("isReturnData", "()Z"),
      .isDuplicateResultRow = listener.Instance("isDuplicateResultRow", "(Ljava/util/Properties;)Z"),
  };

  const PinnedClass error(env, kServerPackage + "NativeError");
  classIDs.nativeError = {
      .type = error.type(),
      .setErrorList = error.Instance(
          "setErrorList",
          "(Ljava/lang/Object;Ljava/lang/String;Ljava/lang/Object;Ljava/lang/Object;Ljava/lang/Object;)V"),
      .setErrorListWithDetail = error.Instance(
          "setErrorList",
          "(Ljava/lang/Object;Ljava/lang/String;Ljava/lang/Object;Ljava/lang/Object;Ljava/lang/Object;Ljava/lang/String;)V"),
      .getAttrList = error.Instance("getAttrList", "()Ljava/util/ArrayList;"),
      .setAttrVals = error.Instance("setAttrVals", "(Ljava/util/Properties;)V"),
  };

  const PinnedClass details(env, kServerPackage + "replication/NativeLingeringObjectDetails");
  classIDs.lingeringObjectDetails = {
      .type = details.type(),
      .getBindingDC = details.Instance("getBindingDC", "()Ljava/lang/String;"),
      .getEvtPath = details.Instance("getEvtPath", "()Ljava/lang/String;"),
      .getNamingContext = details.Instance("getNamingContext", "()Ljava/lang/String;"),
      .getSourceDCGuid = details.Instance("getSourceDCGuid", "()Ljava/lang/String;"),
      .getValuePathList = details.Instance("getValuePathList", "()Ljava/util/ArrayList;"),
      .setTimeStarted = details.Instance("setTimeStarted", "(J)V"),
      .setError = details.Instance("setError", "(Z)V"),
      .getEvtQueryComplete = details.Instance("getEvtQueryComplete", "()Ljava/lang/String;"),
      .getEvtQueryAll = details.Instance("getEvtQueryAll", "()Ljava/lang/String;"),
      .addEvent = details.Instance("addEvent", "(Ljava/util/Properties;)V"),
      .getDnsName = details.Instance("getDnsName", "()Ljava/lang/String;"),
  };
}

void LookUpTreeNode(JNIEnv& env) {
  const PinnedClass node(env, kServerPackage + "model/DirectoryObject");
  classIDs.directoryObject = {
      .construct = node.Instance("<init>", "()V"),
      .setGuid = node.Instance("setGuid", "(Ljava/lang/String;)V"),
      .setRelativeName = node.Instance("setRelativeName", "(Ljava/lang/String;)V"),
      .setObjectClass = node.Instance("setObjectClass", "(Ljava/lang/String;)V"),
      .setName = node.Instance("setName", "(Ljava/lang/String;)V"),
      .setIsLeaf = node.Instance("setIsLeaf", "(Z)V"),
      .setIsContainer = node.Instance("setIsContainer", "(Z)V"),
      .setChildObjects = node.Instance("setChildObjects", "(Ljava/util/Properties;)V"),
      .getID = node.Instance("getID", "()Ljava/lang/String;"),
  };
}

void LookUpServices(JNIEnv& env) {
  const PinnedClass domainHandler(env, kServerPackage + "DomainHandler");
  classIDs.domainHandler = {domainHandler.Static("addDomain", "(Ljava/lang/String;Ljava/util/ArrayList;)V")};

  const PinnedClass util(env, kServerPackage + "util/NativeUtil");
  classIDs.nativeUtil = {
      .getCNFromDN = util.Static("getCNFromDN", "(Ljava/lang/String;)Ljava/lang/String;"),
      .removeParentOus = util.Static("removeParentOus", "(Ljava/lang/String;Ljava/util/ArrayList;)V"),
      .sortOUPropList =
          util.Static("sortOUPropList", "(Ljava/util/ArrayList;Ljava/util/Properties;)Ljava/util/ArrayList;"),
      .callAnyListenerMethod = util.Static(
          "callAnyListenerMethod", "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
  };

  const PinnedClass cache(env, kServerPackage + "cache/LRUCache");
  classIDs.lruCache = {
      .type = cache.type(),
      .construct = cache.Instance("<init>", "(I)V"),
      .get = cache.Instance("get", "(Ljava/lang/Object;)Ljava/lang/Object;"),
      .put = cache.Instance("put", "(Ljava/lang/Object;Ljava/lang/Object;)V"),
  };

  const PinnedClass domainInfo(env, kServerPackage + "DomainInfoCache");
  classIDs.domainInfoCache = {
      .getInstance = domainInfo.Static("getInstance", "()Lcom/brimstaff/kol/vekt/common/server/DomainInfoCache;"),
      .setDomainStatus = domainInfo.Instance("setDomainStatus", "(Ljava/lang/String;I)V"),
  };
  PrintUnless(domainInfo.type(), "\n\nLRefDomainInfoCache is NULL\n\n");
  PrintUnless(domainInfo.type(), "\n\nDomainInfoCacheClass is NULL\n\n");
  PrintUnless(classIDs.domainInfoCache.getInstance.id, "\n\nLgetDomainInfoCacheInstanceID is NULL\n\n");
  PrintUnless(classIDs.domainInfoCache.setDomainStatus.id, "\n\nsetLookupStatusID is NULL\n\n");
}

/// The log is not to be had yet, so a server that cannot log is told on its standard output.
void LookUpLogging(JNIEnv& env) {
  const PinnedClass logger(env, "java/util/logging/Logger");
  PrintUnless(logger.type(), "Could not find class java.util.logging.Logger!\n");
  PrintUnless(logger.Instance("info", "(Ljava/lang/String;)V").id,
              "Could not find method 'void fine(String)' method in java.util.logging.Logger!\n");

  const PinnedClass handler(env, kServerPackage + "ADHandler");
  PrintUnless(handler.type(), "Could not find class com/brimstaff/kol/vekt/security/server/ADHandler!\n");
  jfieldID field = handler.StaticField("nativeLogger", "Ljava/util/logging/Logger;");
  PrintUnless(field, "Could not find field 'java.util.logging.Logger nativeLogger'!\n");
  if (field != nullptr) PrintUnless(env.GetStaticObjectField(handler.type(), field), "Could not get logger object!\n");

  classIDs.adHandler = {
      .log = handler.Static("log", "(ILjava/lang/String;)V"),
      .pelvanlog = handler.Static("pelvanlog", "(ILjava/lang/String;)V"),
      .deleglog = handler.Static("deleglog", "(ILjava/lang/String;)V"),
      .isdebugLogLevel = handler.Static("isdebugLogLevel", "()Z"),
  };
}

}  // namespace

void InitializeClassIDs(JNIEnv& env) {
  CleanupClassIDs(env);
  LookUpValues(env);
  LookUpCollections(env);
  LookUpCallbacks(env);
  LookUpTreeNode(env);
  LookUpServices(env);
  LookUpLogging(env);
  classIDs.ready = true;
}

void CleanupClassIDs(JNIEnv& env) {
  classIDs = {};
  for (jobject reference : globalReferences) env.DeleteGlobalRef(reference);
  globalReferences.clear();
}

}  // namespace vekt::java
