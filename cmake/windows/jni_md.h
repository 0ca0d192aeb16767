// What <jni.h> needs to know about 64-bit Windows. The JDK that builds us only describes its own platform.
#pragma once

#define JNIEXPORT __declspec(dllexport)
#define JNIIMPORT __declspec(dllimport)
#define JNICALL

using jbyte = signed char;
using jint = int;
using jlong = long long;
