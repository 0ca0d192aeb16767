/*
 * Exports the JNI entry points through which Java runs the share, folder and NTFS reports. Each
 * names a handler method and passes it to RunNative with the connection, the error object and its
 * own arguments; no report logic lives here. The void exports hand over a listener for their
 * results, while the others return what RunNative gives back. The arguments after the method
 * pointer follow that method's parameter list, not the order of the Java signature.
 */
#include "core/natives.h"
#include "permissions/folders/folder_permission_reports.h"
#include "permissions/folders/ntfs_reports.h"
#include "permissions/permission_reports.h"

using namespace vekt;

// Takes errors ahead of server, whereas the other exports with a listener take errors last. JNI
// passes arguments by position, so this order has to match the Java declaration.
ADHANDLER_NATIVE(void, GetAllShares)(JNIEnv* env, jobject, jobject connection, jobject listener, jobject errors,
                                     jstring server, jobject criteria, jobject showOnly, jobject exclude) {
  RunNative(env, connection, errors, &PermissionReports::GetAllShares, listener, server, criteria, showOnly, exclude);
}

ADHANDLER_NATIVE(jobject, GetSharesForServer)(JNIEnv* env, jobject, jobject connection, jobject errors,
                                              jstring server) {
  return RunNative(env, connection, errors, &PermissionReports::GetSharesForServer, server);
}

ADHANDLER_NATIVE(jobject, GetAllSubnets)(JNIEnv* env, jobject, jobject connection, jobject errors) {
  return RunNative(env, connection, errors, &PermissionReports::GetAllSubnets);
}

// Here criteria comes after showOnly and exclude, where GetAllShares has it first. All three are
// plain jobject, so the compiler does not notice when the two orders are mixed up.
ADHANDLER_NATIVE(void, GetFilesAndFolderPermissions)(JNIEnv* env, jobject, jobject connection, jstring folder,
                                                     jstring parentFolder, jint depth, jobject listener,
                                                     jobject showOnly, jobject exclude, jobject criteria,
                                                     jobject errors) {
  RunNative(env, connection, errors, &PermissionReports::GetFilesAndFolderPermissions, folder, parentFolder, depth,
            listener, showOnly, exclude, criteria);
}

// Two handlers have a GetSharePermissions. This export calls the one of PermissionReports, which
// takes a listener; the export that is itself named GetSharePermissions calls the one of
// FolderPermissionReports, which returns a list.
ADHANDLER_NATIVE(void, GetSharePermissionsForFolders)(JNIEnv* env, jobject, jobject connection, jstring share,
                                                      jobject listener, jobject criteria, jobject errors) {
  RunNative(env, connection, errors, &PermissionReports::GetSharePermissions, share, listener, criteria);
}

ADHANDLER_NATIVE(void, GetNTFSPermissionsForFolders)(JNIEnv* env, jobject, jobject connection, jstring folder,
                                                     jint depth, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &PermissionReports::GetNTFSPermissionsForFolders, folder, depth, listener);
}

ADHANDLER_NATIVE(void, GetPermissionsDetails)(JNIEnv* env, jobject, jobject connection, jstring path, jobject listener,
                                              jobject errors) {
  RunNative(env, connection, errors, &PermissionReports::GetPermissionsDetails, path, listener);
}

ADHANDLER_NATIVE(jobject, LookupSID)(JNIEnv* env, jobject, jobject connection, jstring sid, jstring server,
                                     jobject errors) {
  return RunNative(env, connection, errors, &PermissionReports::LookupSID, sid, server);
}

ADHANDLER_NATIVE(jobject, GetFolderPermissions)(JNIEnv* env, jobject, jobject connection, jstring folder,
                                                jobject errors) {
  return RunNative(env, connection, errors, &FolderPermissionReports::GetFolderPermissions, folder);
}

// Runs the same handler method as GetFolderPermissions and differs in the kAfterFailedInit
// argument alone, so a change to that method shows in both exports.
ADHANDLER_NATIVE(jobject, GetFolderPermissionsFromLocal)(JNIEnv* env, jobject, jobject connection, jstring folder,
                                                         jobject errors) {
  return RunNative<kAfterFailedInit>(env, connection, errors, &FolderPermissionReports::GetFolderPermissions, folder);
}

ADHANDLER_NATIVE(jboolean, BelongsToClusterSharedVolume)(JNIEnv* env, jobject, jobject connection, jstring path,
                                                         jobject errors) {
  return RunNative(env, connection, errors, &FolderPermissionReports::BelongsToClusterSharedVolume, path);
}

ADHANDLER_NATIVE(jobject, GetSharePermissions)(JNIEnv* env, jobject, jobject connection, jstring share,
                                               jobject errors) {
  return RunNative(env, connection, errors, &FolderPermissionReports::GetSharePermissions, share);
}

// The unnamed jobject after root is not read but holds its place: without it, includesShare and
// all that follows would receive the wrong arguments.
ADHANDLER_NATIVE(void, GetNonInheritableFiles)(JNIEnv* env, jobject, jobject connection, jstring root, jobject,
                                               jboolean includesShare, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &NTFSReports::GetNonInheritableFiles, root, includesShare, listener);
}

// Neither a permission nor a depth is passed, since the handler itself sets the mask to full
// control and walks the whole tree.
ADHANDLER_NATIVE(void, GetFilesOverFullControl)(JNIEnv* env, jobject, jobject connection, jstring root,
                                                jstring trusteeDn, jobject, jobject listener, jobject errors) {
  RunNative(env, connection, errors, &NTFSReports::GetFilesOverFullControl, root, trusteeDn, listener);
}

// The permission crosses as text because it may be the key of full control or a number, which
// MaskOf tells apart. The depth counts the root as its first level, unlike the depth of the folder
// walk.
ADHANDLER_NATIVE(void, GetFilesOverAnyControl)(JNIEnv* env, jobject, jobject connection, jstring root,
                                               jstring trusteeDn, jobject trusteeSids, jobject, jstring permission,
                                               jint depth, jboolean includesShare, jobject options, jobject listener,
                                               jobject errors) {
  RunNative(env, connection, errors, &NTFSReports::GetFilesOverAnyControl, root, trusteeDn, trusteeSids, permission,
            depth, includesShare, options, listener);
}

// Without a listener, the rows of the whole tree are gathered in one list before Java sees the
// first of them.
ADHANDLER_NATIVE(jobject, GetFilesForShare)(JNIEnv* env, jobject, jobject connection, jobject errors, jstring root) {
  return RunNative(env, connection, errors, &NTFSReports::GetFilesForShare, root);
}

ADHANDLER_NATIVE(jobject, GetMemberOfForTrustee)(JNIEnv* env, jobject, jobject connection, jobject trusteeSids,
                                                 jobject errors) {
  return RunNative(env, connection, errors, &NTFSReports::GetMemberOfForTrustee, trusteeSids);
}
