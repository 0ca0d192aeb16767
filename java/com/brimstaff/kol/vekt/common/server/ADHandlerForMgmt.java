package com.brimstaff.kol.vekt.common.server;

import com.brimstaff.kol.vekt.common.server.model.NativeListener;
import java.util.ArrayList;
import java.util.Properties;

/** Further natives for management. They follow the conventions of {@link ADHandler}. */
public class ADHandlerForMgmt {
  static {
    ADHandler.loadLibrary();
  }

  // ---- Management of users ----

  public native long ModifyUser(Properties connection, String text1, String text2, String text3, ArrayList<?> list1,
      ArrayList<?> list2, ArrayList<?> list3, ArrayList<?> list4, NativeListener listener, NativeError errors);

  public native long UpdateUserProperties(
      Properties connection, String text, ArrayList<?> list, NativeListener listener, NativeError errors);

  public native void UpdateUsers(
      Properties connection, ArrayList<?> list1, ArrayList<?> list2, NativeListener listener, NativeError errors);

  public native void UpdateUser(
      Properties connection, String text, ArrayList<?> list, NativeListener listener, NativeError errors);

  public native long SetPassword(Properties connection, String text1, String text2, NativeError errors);

  public native long MoveObject(Properties connection, String text1, String text2, NativeError errors);

  public native long ModifyUserFullName(Properties connection, String text1, String text2, ArrayList<?> list,
      NativeListener listener, String text3, NativeError errors);

  public native long DeleteUser(Properties connection, String text, NativeError errors);

  public native int CheckUserMustChangePassword(Properties connection, String text, NativeError errors);

  public native int CheckCantChangePassword(Properties connection, String text, NativeError errors);

  public native int CheckPasswordNeverExpires(Properties connection, String text, NativeError errors);

  public native void SetLogonHours(
      Properties connection, String text, byte[] bytes, ArrayList<?> list, NativeListener listener, NativeError errors);

  // ---- Management of contacts, groups, computers and organizational units ----

  public native long ModifyGroup(Properties connection, String text, ArrayList<?> list1, ArrayList<?> list2,
      Properties properties, NativeError errors);

  public native long ModifyGroupsWithUserDNList(
      Properties connection, ArrayList<?> list1, ArrayList<?> list2, boolean flag, NativeError errors);

  public native long RestoreDeletedObject(Properties connection, String text1, String text2, NativeError errors);

  // ---- File servers: permissions, DFS, folders and shares ----

  public native int AddACEs(Properties connection, ArrayList<?> list, String text, NativeError errors);

  public native int CreateFolderAll(
      Properties connection, String text, ArrayList<?> list, int number, NativeError errors);

  public native void RemoveFolder(Properties connection, String text, NativeError errors);

  public native void RemoveSharedFolder(
      Properties connection, String text1, String text2, String text3, NativeError errors);

  public native int MoveFilesOnly(Properties connection, String text1, String text2, NativeError errors);

  public native int MoveFolder(Properties connection, String text1, String text2, NativeError errors);

  public native long ModifyInheritanceFlag(Properties connection, String text, int number, NativeError errors);

  public native int SetFolderPermission(
      Properties connection, Object object, long number, String text, NativeError errors);
}
