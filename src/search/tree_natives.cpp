#include "core/natives.h"
#include "search/tree_browser.h"

using namespace vekt;

ADHANDLER_NATIVE(jobject, GetADObjects)(JNIEnv* env, jobject, jobject connection, jstring root, jboolean rootIsGuid,
                                        jobject classes, jboolean skipLeafTest, jobject errors) {
  return RunNative(env, connection, errors, &ADTreeBrowser::GetChildObjects, root, rootIsGuid, classes, skipLeafTest);
}

ADHANDLER_NATIVE(jobject, GetADObjectsGPM)(JNIEnv* env, jobject, jobject connection, jstring domainDn, jobject errors) {
  return RunNative(env, connection, errors, &ADTreeBrowser::GetObjectsGPM, domainDn);
}
