// The process-wide table of Java classes and methods. InitializeClassIDs writes it; every native reads it unlocked.
#pragma once

#include <jni.h>

namespace vekt::java {

struct Method {
  jclass type = nullptr;
  /// Null when the server lacks the method.
  jmethodID id = nullptr;
};

struct ClassIDTable {
  bool ready = false;

  jclass string = nullptr;
  jclass byteArray = nullptr;
  struct {
    Method clone;
  } object;
  struct {
    jclass type = nullptr;
    Method construct, put, putAll, getProperty, get, containsKey;
  } properties;
  struct {
    Method construct;
  } real;
  struct {
    jclass type = nullptr;
    Method construct, longValue;
  } longInteger;
  struct {
    jclass type = nullptr;
    Method construct, intValue;
  } integer;
  struct {
    jclass type = nullptr;
    Method byteValue;
  } byte;
  struct {
    jclass type = nullptr;
    Method booleanValue;
  } boolean;
  struct {
    jclass type = nullptr;
    Method size, get, construct, add, addAll, insert, remove, contains, toArray;
  } arrayList;
  struct {
    Method addDomain;
  } domainHandler;
  struct {
    jclass type = nullptr;
    Method addRow, isCompleted, isExcludeChildOU, isReturnData, isDuplicateResultRow;
  } listener;
  struct {
    Method getCNFromDN, removeParentOus, sortOUPropList, callAnyListenerMethod;
  } nativeUtil;
  struct {
    jclass type = nullptr;
    Method setErrorList, setErrorListWithDetail, getAttrList, setAttrVals;
  } nativeError;
  struct {
    Method getInstance, setDomainStatus;
  } domainInfoCache;
  struct {
    Method log, pelvanlog, deleglog, isdebugLogLevel;
  } adHandler;
  struct {
    jclass type = nullptr;
    Method getBindingDC, getEvtPath, getNamingContext, getSourceDCGuid, getValuePathList, setTimeStarted, setError,
        getEvtQueryComplete, getEvtQueryAll, addEvent, getDnsName;
  } lingeringObjectDetails;
  struct {
    jclass type = nullptr;
    Method construct, get, put;
  } lruCache;
  struct {
    Method construct, setGuid, setRelativeName, setObjectClass, setName, setIsLeaf, setIsContainer, setChildObjects,
        getID;
  } directoryObject;
};

extern ClassIDTable classIDs;

/// A lookup that fails leaves its entry null and no exception pending. A repeated call releases the earlier table.
void InitializeClassIDs(JNIEnv& env);
void CleanupClassIDs(JNIEnv& env);

}  // namespace vekt::java
