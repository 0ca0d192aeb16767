/*
 * The JNI entry points through which Java reaches FileServerManagement. Each passes the
 * connection, the error object and a member function to RunNative, followed by the arguments in
 * the order that the member takes them. That order often differs from Java's, and unnamed
 * parameters are those that the member has no use for.
 */
#include "core/natives.h"
#include "permissions/servers/file_server_management.h"

using namespace vekt;

// `sixthField` becomes an optional in the member, where its presence also selects UTF-16 for the
// result file.
ADHANDLER_NATIVE(void, GetSubDirectoryList)(JNIEnv* env, jobject, jobject connection, jstring firstField,
                                            jstring folder, jstring resultPath, jstring sixthField, jstring separator,
                                            jobject errors) {
  RunNative(env, connection, errors, &FileServerManagement::GetSubDirectoryList, firstField, folder, resultPath,
            sixthField, separator);
}

// All five forwarded arguments are of type jstring, so the compiler cannot notice two that are
// swapped. Their order has to be checked against the member's declaration.
ADHANDLER_NATIVE(void, GetShares)(JNIEnv* env, jobject, jobject connection, jstring firstField, jstring server,
                                  jstring resultPath, jstring sixthField, jstring separator, jobject errors) {
  RunNative(env, connection, errors, &FileServerManagement::GetShares, firstField, server, resultPath, sixthField,
            separator);
}

// The unnamed object after `resultPath` is not forwarded, but it must stay in the signature. JNI
// passes arguments by position, so without it `listener`, `errors` and the ones after them would
// each receive the wrong value.
ADHANDLER_NATIVE(void, ModifyPermissions)(JNIEnv* env, jobject, jobject connection, jstring firstField,
                                          jobject permissions, jobject folder, jobject options, jint depth,
                                          jstring resultPath, jobject, jobject listener, jobject errors, jobject utf16,
                                          jstring separator) {
  RunNative(env, connection, errors, &FileServerManagement::ModifyPermissions, firstField, permissions, folder, options,
            depth, resultPath, listener, utf16, separator);
}

// Takes the same parameters as ModifyPermissions and differs only in the member it runs.
ADHANDLER_NATIVE(void, ModifyDFSPermissions)(JNIEnv* env, jobject, jobject connection, jstring firstField,
                                             jobject permissions, jobject folder, jobject options, jint depth,
                                             jstring resultPath, jobject, jobject listener, jobject errors,
                                             jobject utf16, jstring separator) {
  RunNative(env, connection, errors, &FileServerManagement::ModifyDFSPermissions, firstField, permissions, folder,
            options, depth, resultPath, listener, utf16, separator);
}

// Here `errors` comes before `listener`, the reverse of the two functions above. Both are of type
// jobject, so a mix-up would compile.
ADHANDLER_NATIVE(void, SetFolderPermissions)(JNIEnv* env, jobject, jobject connection, jobject permissions,
                                             jobject folder, jint depth, jobject options, jobject errors,
                                             jobject listener) {
  RunNative(env, connection, errors, &FileServerManagement::SetFolderPermissions, permissions, folder, depth, options,
            listener);
}

// The native name spells DFS in capitals and the member does not. The native one has to match the
// Java declaration, so the two cannot be renamed together from this side alone.
ADHANDLER_NATIVE(jobject, ListDFSNamespaces)(JNIEnv* env, jobject, jobject connection, jobject errors, jstring domain) {
  return RunNative(env, connection, errors, &FileServerManagement::ListDfsNamespaces, domain);
}

ADHANDLER_NATIVE(jobject, getServerNameOfDFSPath)(JNIEnv* env, jobject, jobject connection, jobject errors,
                                                  jstring path) {
  return RunNative(env, connection, errors, &FileServerManagement::getServerNameOfDFSPath, path);
}

// The unnamed jobject and jint stand where ModifyDFSPermissions has its options and depth. The
// removal works on the named folder alone and needs neither.
ADHANDLER_NATIVE(void, RemoveDFSPermissions)(JNIEnv* env, jobject, jobject connection, jstring firstField,
                                             jobject permissions, jobject folder, jobject, jint, jstring resultPath,
                                             jobject, jobject listener, jobject errors, jobject utf16,
                                             jstring separator) {
  RunNative(env, connection, errors, &FileServerManagement::RemoveDFSPermissions, firstField, permissions, folder,
            resultPath, listener, utf16, separator);
}
