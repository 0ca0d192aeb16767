/*
 * Forwards the two JNI calls that set up and clean up the class IDs; until these are ready,
 * frame::Enter runs nothing.
 */
#include "core/java/class_ids.h"
#include "core/natives.h"

using namespace vekt;

ADHANDLER_NATIVE(void, InitializeClassIDs)(JNIEnv* env, jobject) { java::InitializeClassIDs(*env); }

ADHANDLER_NATIVE(void, CleanupClassIDs)(JNIEnv* env, jobject) { java::CleanupClassIDs(*env); }
