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

  /**
   * Changes the user with this SID or, without one, this GUID, and sends it back as a row with the attributes of
   * {@code names}. {@code winNTName} is the account's sAMAccountName, through which the WinNT records are written:
   * without it they are passed over, and a name of the form "DOMAIN\name" fails with 0x800708ad. Its WinNT records may
   * name {@code userFlags}, {@code PasswordExpired}, {@code PrimaryGroupID} and {@code MaxStorage}; another property is
   * refused with 0x80005006 and a warning, and the other records are still written. Takes <a
   * href="records.md#attribute-records">attribute records</a>, <a href="records.md#flag-records">flag records</a> and
   * <a href="records.md#winnt-records">WinNT records</a>.
   */
  public native long ModifyUser(Properties connection, String sid, String guid, String winNTName,
      ArrayList<?> attributes, ArrayList<?> flags, ArrayList<?> winNT, ArrayList<?> names, NativeListener listener,
      NativeError errors);

  /** Sends the user as a row, and reports one that cannot be opened. */
  public native long UpdateUserProperties(
      Properties connection, String sid, ArrayList<?> names, NativeListener listener, NativeError errors);

  /** Sends each user as a row, passing over those that cannot be opened. */
  public native void UpdateUsers(
      Properties connection, ArrayList<?> sids, ArrayList<?> names, NativeListener listener, NativeError errors);

  /** Sends the user as a row, if it can be opened. */
  public native void UpdateUser(
      Properties connection, String sid, ArrayList<?> names, NativeListener listener, NativeError errors);

  /** Resets a user's password, over a sealed or TLS connection only. */
  public native long SetPassword(Properties connection, String sid, String password, NativeError errors);

  /** Moves an object into the target container. An empty DN is refused with 0x80070057. */
  public native long MoveObject(Properties connection, String dn, String target, NativeError errors);

  /**
   * Renames an object and sends it back as a row. The type is "OU" for an organizational unit. An empty DN is refused
   * with 0x80070057.
   */
  public native long ModifyUserFullName(Properties connection, String dn, String newName, ArrayList<?> names,
      NativeListener listener, String type, NativeError errors);

  /**
   * Deletes an object with everything below it. An empty DN, which would mean the domain, is refused with 0x80070057.
   */
  public native long DeleteUser(Properties connection, String dn, NativeError errors);

  /** 1 when the user must change the password at the next logon; otherwise, and after any failure, 0. */
  public native int CheckUserMustChangePassword(Properties connection, String sid, NativeError errors);

  /** 1 when the user may not change the password; otherwise, and after any failure, 0. */
  public native int CheckCantChangePassword(Properties connection, String accountName, NativeError errors);

  /** 1 when the user's password never expires; otherwise, and after any failure, 0. */
  public native int CheckPasswordNeverExpires(Properties connection, String sid, NativeError errors);

  /**
   * Writes the first 21 bytes, one bit for each hour of the week, and sends the user back as a row. A shorter array is
   * refused with 0x80070057.
   */
  public native void SetLogonHours(
      Properties connection, String sid, byte[] hours, ArrayList<?> names, NativeListener listener, NativeError errors);

  // ---- Management of contacts, groups, computers and organizational units ----

  /**
   * Writes attributes of a group. Then it leaves and joins what the options name or, without them, joins the groups.
   * Takes <a href="records.md#attribute-records">attribute records</a>. The <a
   * href="records.md#options-of-bulk-changes">options</a> are described with the bulk changes.
   */
  public native long ModifyGroup(Properties connection, String sid, ArrayList<?> attributes, ArrayList<?> groups,
      Properties options, NativeError errors);

  /** Adds every member to every group, or removes it. */
  public native long ModifyGroupsWithUserDNList(
      Properties connection, ArrayList<?> groupSids, ArrayList<?> memberDns, boolean remove, NativeError errors);

  /** Restores a deleted object under the given DN. Returns 0, or the server's LDAP result code. */
  public native long RestoreDeletedObject(
      Properties connection, String deletedDn, String restoreDn, NativeError errors);

  // ---- File servers: permissions, DFS, folders and shares ----

  /**
   * Puts each row's entry in front of the folder's DACL. Returns 1 on success. The rows are <a
   * href="records.md#permission-rows">permission rows</a>, each naming its trustee by "SID" or "DN".
   * A row whose GUID cannot be read adds no entry, as a zero GUID in its place would widen or empty what it grants or
   * denies.
   */
  public native int AddACEs(Properties connection, ArrayList<?> aceRows, String path, NativeError errors);

  /**
   * Makes a folder whose DACL is the rows' entries alone, protected against inheritance, or that inherits when there
   * are none. Returns 1 when it did. The rows are <a href="records.md#permission-rows">permission rows</a>, each naming
   * its trustee by "SID" or "DN".
   */
  public native int CreateFolderAll(
      Properties connection, String path, ArrayList<?> aceRows, int unused, NativeError errors);

  /** Deletes a folder tree, into the recycle bin where there is one. */
  public native void RemoveFolder(Properties connection, String path, NativeError errors);

  /** Removes a share and, if that succeeds, its folder tree. */
  public native void RemoveSharedFolder(
      Properties connection, String server, String share, String path, NativeError errors);

  /** Copies a folder's own files and keeps the source. Returns 0 on success, otherwise 1. */
  public native int MoveFilesOnly(Properties connection, String source, String destination, NativeError errors);

  /** Copies a folder tree and keeps the source. Returns 1 on success, otherwise 0. */
  public native int MoveFolder(Properties connection, String source, String destination, NativeError errors);

  /**
   * Protects a directory object's DACL (0x1000) or lets it inherit (0). Returns the outcome's code. Any other flag is
   * error 87; after a failed connection or a refused argument it returns 0, and only the error entry tells.
   */
  public native long ModifyInheritanceFlag(Properties connection, String dn, int flag, NativeError errors);

  /**
   * Protects a folder's DACL (0x80000000) or lets it inherit (0x20000000). Returns 1 on success. Flags for the owner,
   * the group or the SACL are refused with error 87.
   */
  public native int SetFolderPermission(
      Properties connection, Object unused, long flags, String path, NativeError errors);
}
