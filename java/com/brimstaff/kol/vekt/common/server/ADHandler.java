package com.brimstaff.kol.vekt.common.server;

import com.brimstaff.kol.vekt.common.server.model.DirectoryObject;
import com.brimstaff.kol.vekt.common.server.model.NativeListener;
import com.brimstaff.kol.vekt.common.server.replication.NativeLingeringObjectDetails;
import java.util.ArrayList;
import java.util.Properties;
import java.util.logging.Level;
import java.util.logging.Logger;

/**
 * The natives for directory, file-server and domain-controller work, and the library's way into the log.
 *
 * <p>Call {@link #InitializeClassIDs} once; after that any number of threads may call natives at once. A native works
 * on the calling thread and throws nothing of its own: {@code connection} names the domain, its controllers and the
 * account, rows go to {@code listener}, and failures go to {@code errors}.
 */
public class ADHandler {
  /** Receives the library's lines: the course of an operation at FINE, its details at FINER and FINEST. */
  public static final Logger nativeLogger = Logger.getLogger("vekt.native");

  /** Receives the lines of object management. */
  public static final Logger managementLogger = Logger.getLogger("vekt.native.management");

  /** Receives the lines of permission changes and file-server work. */
  public static final Logger delegationLogger = Logger.getLogger("vekt.native.delegation");

  static {
    loadLibrary();
  }

  static void loadLibrary() {
    System.loadLibrary("vekt_native");
  }

  public static void log(int level, String text) {
    nativeLogger.log(loggingLevel(level), text);
  }

  public static void pelvanlog(int level, String text) {
    managementLogger.log(loggingLevel(level), text);
  }

  public static void deleglog(int level, String text) {
    delegationLogger.log(loggingLevel(level), text);
  }

  public static boolean isdebugLogLevel() {
    return nativeLogger.isLoggable(Level.FINEST);
  }

  private static Level loggingLevel(int level) {
    return level <= 1 ? Level.FINE : level == 2 ? Level.FINER : Level.FINEST;
  }

  // ---- Library set-up and basic user reports ----

  /** Looks up the classes that the library calls back into. Must precede every other native. */
  public native void InitializeClassIDs();

  /** Releases what {@link #InitializeClassIDs} holds. No other native may be running. */
  public native void CleanupClassIDs();

  /** Reports every user under the container. */
  public native void GetUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the users whose account is not disabled. */
  public native void GetEnabledAccounts(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the users who are expressly allowed to dial in. */
  public native void GetDialInAccessAllowedUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the users who are expressly forbidden to dial in. */
  public native void GetDialInAccessDeniedUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the users whose only group is Domain Users. */
  public native void GetUsersOfDomainUsersGroupOnly(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the objects that match an LDAP filter, which is used as given. */
  public native void GetUsersWithFilter(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String filter, NativeError errors);

  /** Runs the photo report, on an LDAP filter that is used as given. */
  public native void GetUsersWithPhoto(Properties connection, String container, ArrayList<?> attributes, String filter,
      NativeListener listener, NativeError errors);

  // ---- Single objects, the session and credential checks ----

  /**
   * Returns all members of a group, however many, with those whose primary group it is. The group is named by its SID,
   * not its DN: a DN gives null and no entry.
   */
  public native ArrayList<?> GetMoreMembers(Properties connection, String group, NativeError errors);

  /** Reads attributes of one object, with the objects that it refers to resolved to names. */
  public native Properties GetObjectProperties(
      Properties connection, String distinguishedName, ArrayList<?> attributes, NativeError errors);

  /**
   * Reads attributes of one object; its groups are also sought in the <a href="records.md#forests">forests</a>, which
   * may be null.
   */
  public native Properties GetObjectPropertiesWithMemberOfDN(Properties connection, String distinguishedName,
      ArrayList<?> attributes, NativeError errors, boolean resolveNames, boolean allValues, ArrayList<?> forests);

  /** Returns the name, classes and GUID of the object that has this SID. */
  public native Properties GetObjectPropertiesFromSid(Properties connection, String sid, NativeError errors);

  /** Returns the groups of the users that have these SIDs. */
  public native Properties GetGroupsForUser(Properties connection, ArrayList<?> sids, NativeError errors);

  /**
   * Tells whether an object matches the filter; {@code base} may be null. A filter that the server refuses, or a search
   * that breaks off, makes an error entry as well as 0.
   */
  public native int CheckObjectExist(Properties connection, String filter, String base, NativeError errors);

  /** Returns 1 when one of the connection's domain controllers accepts a bind, else 0. */
  public native int CheckServerStatus(Properties connection, NativeError errors);

  /** Returns the domain controller that accepted the bind, or null. */
  public native String GetValidDcName(Properties connection, NativeError errors);

  /** Returns the domain controller's time, or the local time if it will not tell; null without a connection. */
  public native Long GetDcCurrentTime(Properties connection, NativeError errors);

  /** Returns 1 when any of the global catalogs holds the object, else 0. */
  public native int IsObjectReplicated(
      Properties connection, ArrayList<?> globalCatalogs, String distinguishedName, NativeError errors);

  /** Returns the Windows locale identifier of a language. */
  public native int GetLocaleID(int primaryLanguage, int sublanguage, Object unused);

  /** Returns the minutes to add to local time to get UTC. */
  public native long GetTimeZoneBias(Object unused);

  /** Returns the "Install" registry value of each .NET Framework version on this machine. */
  public native Properties GetDotNetFrameworkRegValue();

  /** Checks a password with an NTLM logon and, if that fails, with a directory bind. */
  public native boolean AuthenticateUser(
      String server, String domain, String user, String password, String ssl, String distinguishedName);

  /** Checks a password with a directory bind. */
  public native boolean adsOpenObjectAuthenticate(
      String server, String domain, String user, String password, String ssl, String distinguishedName);

  // ---- Group membership and group reports ----

  /**
   * Reports the members of the group with this DN, with their nesting path; {@code domains} holds the logons for other
   * domains, and may be null. {@code criteria} may be an empty {@code Properties}, but not null. Only members whose
   * class is in {@code classes}, in any case, get a row, so an empty list gives none. Besides the attributes a row has
   * "HEIRARCHY", the common names of the groups from this one down to the member's, "MEMBER_VIA_GROUP", the DN of the
   * member's own group, and "MEETS_ZUL_FILTER". The <a href="records.md#member-criteria">member criteria</a> choose
   * members, and the <a href="records.md#connections-by-domain">connections by domain</a> open those of other domains.
   */
  public native void GetAdvGrpMembers(Properties connection, String group, ArrayList<?> attributes,
      ArrayList<?> classes, Properties criteria, Properties domains, boolean directOnly, NativeListener listener,
      NativeError errors);

  /** The same on a named controller; with {@code otherDomainRows}, members from elsewhere are only named. */
  public native void GetAdvGrpMembersByDC(Properties connection, String group, String controller,
      boolean otherDomainRows, ArrayList<?> attributes, ArrayList<?> classes, Properties criteria, Properties domains,
      boolean directOnly, NativeListener listener, NativeError errors);

  /**
   * Reports the objects with these SIDs, and the members of those that are groups. Rows also have
   * "CROSS_FOREST_ROOT_SID", the SID they came from.
   */
  public native void GetAdvGrpMembersCrossForest(Properties connection, ArrayList<?> sids, String controller,
      boolean otherDomainRows, ArrayList<?> attributes, ArrayList<?> classes, Properties criteria, Properties domains,
      boolean directOnly, NativeListener listener, NativeError errors);

  /** Reports each user's own groups, well-known ones aside, and their other members. */
  public native void GetUserMemberOfAssociation(Properties connection, ArrayList<?> users, ArrayList<?> attributes,
      ArrayList<?> classes, NativeListener listener, NativeError errors);

  /** Reports every group under the container; without {@code allMembers}, a large one with its first members only. */
  public native void GetAllGroups(Properties connection, String container, ArrayList<?> attributes, boolean allMembers,
      NativeListener listener, NativeError errors);

  /** Reports the groups that have a manager. */
  public native void GetManagedGroups(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the groups that have no manager. */
  public native void GetUnManagedGroups(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the groups that a filter on their creation time selects. */
  public native void GetRecentlyCreatedGroups(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String filter, NativeError errors);

  /** Reports the groups that a filter on their last change selects. */
  public native void GetRecentlyModifiedGroups(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String filter, NativeError errors);

  /** Reports the deleted objects that the filter selects; one that was no group gives an empty row. */
  public native void GetRecentlyDeletedGroups(
      Properties connection, String filter, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Returns every group of the domain, sorted by name. */
  public native ArrayList<?> GetGroups(Properties connection, ArrayList<?> attributes, NativeError errors);

  /** Returns the groups with the most members, the biggest first; the attributes must include member. */
  public native ArrayList<?> GetTopBigGroups(Properties connection, String container, int count,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the groups without members of any kind; the attributes must include distinguishedName. */
  public native void GetEmptyGroups(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the security groups; the attributes must include groupType. */
  public native void GetSecurityGroups(Properties connection, String container, ArrayList<?> attributes,
      boolean allMembers, NativeListener listener, NativeError errors);

  /** Reports the distribution groups; the attributes must include groupType. */
  public native void GetDistributionGroups(Properties connection, String container, ArrayList<?> attributes,
      boolean allMembers, NativeListener listener, NativeError errors);

  /** Reports the groups of a type ("Security", else distribution) and scope ("Universal", "Global", else local). */
  public native void GetScopeBasedGroups(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String type, String scope, NativeError errors);

  /** Reports the groups that an object belongs to, its primary group included. */
  public native void GetNestedGroups(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String object, NativeError errors, boolean directOnly);

  /**
   * Reports the objects that a dynamic distribution list's filter finds. As in {@link #GetAdvGrpMembers}, {@code
   * classes} and the <a href="records.md#member-criteria">member criteria</a> choose the members.
   */
  public native void GetQueryDLMembers(Properties connection, String list, ArrayList<?> attributes,
      ArrayList<?> classes, Properties criteria, boolean directOnly, NativeListener listener, NativeError errors);

  /** The same on a named controller; with {@code otherDomainRows}, members from elsewhere are only named. */
  public native void GetQueryDLMembersByDC(Properties connection, String list, String controller,
      boolean otherDomainRows, ArrayList<?> attributes, ArrayList<?> classes, Properties criteria, boolean directOnly,
      NativeListener listener, NativeError errors);

  /** Reports the nested members of each group, with their PARENT_DN and HIERARCHY. */
  public native void GetBulkMigNestedMembers(Properties connection, ArrayList<?> groups, ArrayList<?> attributes,
      ArrayList<?> classes, NativeListener listener, NativeError errors);

  // ---- Management of users ----

  /**
   * Removes the groups and proxy addresses that the options name, and then works as SearchAndModifyUser. Takes <a
   * href="records.md#attribute-records">attribute records</a>, <a href="records.md#flag-records">flag records</a>, <a
   * href="records.md#terminal-services-records">terminal-services records</a> and <a
   * href="records.md#winnt-records">WinNT records</a>. Its <a href="records.md#options-of-bulk-changes">options</a> ask
   * for a first pass.
   */
  public native long SearchAndModifyUserCSV(Properties connection, String container, String filter, String password,
      ArrayList<?> attributes, ArrayList<?> flags, ArrayList<?> terminal, ArrayList<?> winNT, ArrayList<?> groups,
      NativeError errors, Properties options);

  /**
   * Changes the one user that the filter matches. No match, or several, makes an entry and still returns 0, as does a
   * password that the domain refuses; a null password is left alone. {@code groups} are the DNs of groups to join; with
   * {@code clearGroups} the user also leaves every group that they do not name. Takes <a
   * href="records.md#attribute-records">attribute records</a>, <a href="records.md#flag-records">flag records</a>, <a
   * href="records.md#terminal-services-records">terminal-services records</a> and <a
   * href="records.md#winnt-records">WinNT records</a>.
   */
  public native long SearchAndModifyUser(Properties connection, String container, String filter, String password,
      ArrayList<?> attributes, ArrayList<?> flags, ArrayList<?> terminal, ArrayList<?> winNT, ArrayList<?> groups,
      NativeError errors, boolean clearGroups, boolean skipDialIn);

  /**
   * Creates a user. The password and principal name must not be null: the password is always set, and one that the
   * domain's policy refuses, even an empty one, has the user deleted again. {@code groups} are the DNs of the groups to
   * join. The mailbox request has no effect. The account stays disabled unless a flag record clears 0x2 of
   * userAccountControl. Takes <a href="records.md#attribute-records">attribute records</a>, <a
   * href="records.md#flag-records">flag records</a>, <a href="records.md#terminal-services-records">terminal-services
   * records</a>, <a href="records.md#winnt-records">WinNT records</a> and <a
   * href="records.md#display-name-records">display-name records</a>.
   */
  public native long AddUser(Properties connection, String container, String name, String logonName, String password,
      ArrayList<?> attributes, ArrayList<?> flags, ArrayList<?> terminal, ArrayList<?> winNT, ArrayList<?> groups,
      ArrayList<?> displayName, Object mailbox, String dialIn, String principalName, NativeError errors);

  /** The account's WinNT flags; 0 after any failure. */
  public native long GetUserFlags(Properties connection, String accountName, NativeError errors);

  /** 1 when the user's permissions deny a password change to Everyone and to SELF; otherwise 0. */
  public native long GetUserCantChangePwd(Properties connection, String dn, NativeError errors);

  /** Resets a user's permissions to the schema's default for users. */
  public native long RestoreDefaultSecurityDescriptor(Properties connection, String sid, NativeError errors);

  /** "TRUE" allows dial-in and "FALSE" denies it; any other value clears the permission. */
  public native void SetDialInProps(Properties connection, String userName, String value, NativeError errors);

  /**
   * Writes terminal-services settings up to the first that fails. With a SID, dial-in is written again first. The
   * settings are <a href="records.md#terminal-services-records">terminal-services records</a>.
   */
  public native void SetTerminalServiceProps(
      Properties connection, String userName, ArrayList<?> settings, String sid, NativeError errors);

  /**
   * Writes that many bytes of the photo into the attribute. The length 0 clears it; a length beyond the array is
   * refused.
   */
  public native void SetUserPhoto(
      Properties connection, String sid, byte[] photo, int length, String attribute, NativeError errors);

  /** Copies the objectGUID of the one match into ms-DS-ConsistencyGUID and returns it; null after any failure. */
  public native String SetConsistencyGuid(Properties connection, String container, String filter, NativeError errors);

  /** Only logs the request: no mailbox is created. */
  public native void CreateMailBox(Properties connection, String sid, Object mailbox, NativeError errors);

  /** Only logs the request: no mailbox is deleted. */
  public native void DeleteMailBox2003(Properties connection, String sid, NativeError errors);

  /** Adds the source account's SID to the target account's SID history. Each domain has its own connection. */
  public native void MigrateSIDHistory(Properties source, String sourceController, Properties target,
      String sourceAccount, String targetAccount, NativeError errors);

  // ---- Domains, global catalogs and trusts ----

  /** Returns the root naming context of this machine's forest, or null. */
  public native String GetLocalRootDomainNamingContext();

  /** Returns the host names of a domain's controllers, or null when none can be asked. */
  public native ArrayList<?> GetDCName(String domain);

  /** Returns the forest's further UPN suffixes: a String when there is exactly one, otherwise an ArrayList. */
  public native Object GetUpnSuffixes(Properties connection, NativeError errors);

  /** Returns 1 when this machine belongs to the domain of this flat name, or cannot tell; otherwise 0. */
  public native int IsLocalDomain(String domain);

  /** Hands this machine's domain, or else the first one that it can see, to {@link DomainHandler#addDomain}. */
  public native void GetValidDomains();

  /** Returns the flat name of this machine's domain or workgroup, or null. */
  public native String GetLocalDomain();

  /**
   * Checks a domain's controllers and account, and returns the other connection keys, to be added to the connection;
   * empty if the check fails. {@code domain} is a connection, which needs no naming context. The keys:
   * "DEFAULT_NAMING_CONTEXT", "ROOT_DOMAIN_NAMING_CONTEXT", "SCHEMA_NAMING_CONTEXT", "CONFIGURATION_NAMING_CONTEXT",
   * "DOMAIN_DNS_NAME", "DOMAIN_FLAT_NAME", "USER_DOMAIN_DNS_NAME" and "USER_DOMAIN_FLAT_NAME" ("-" when unknown),
   * "DOMAIN_SID", "DOMAIN_GUID", "DOMAIN_FUNCTIONAL_LEVEL" and "FOREST_FUNCTIONAL_LEVEL" (such as "Windows Server 2008
   * R2"), "FOREST_NAME", "FOREST_DN", "FOREST_DNS_ZONES" and "DOMAIN_DNS_ZONES" (empty when absent), and
   * "UPN_SUFFIXES".
   */
  public native Properties GetDomainDetails(Properties domain, NativeError errors);

  /** Returns 0 when the account is known to be no administrator, otherwise 1. {@code catalog} may be null. */
  public native int CheckAdminPrivilegeGC(Properties connection, String catalog, NativeError errors);

  /** Returns the host name of one global catalog, or an empty list. */
  public native ArrayList<?> GetGCs(Properties connection, NativeError errors);

  /** Returns those of the hosts that are ready to serve as global catalogs. */
  public native ArrayList<?> GetGCList(Properties connection, ArrayList<?> hosts, NativeError errors);

  /** Returns the locator's global catalog, with two leading backslashes, or null. {@code domain} may be null. */
  public native String GetNearestGC(Properties connection, String domain, NativeError errors);

  /** Returns the domain's SID, or null. */
  public native String GetDomainSid(Properties connection, NativeError errors);

  /** Returns the domain's GUID in braces, or null. */
  public native String GetDomainGuid(Properties connection, NativeError errors);

  /** Returns the name, attributes, direction and type of each of the domain's trusts. */
  public native ArrayList<?> GetTrustDetails(Properties connection, NativeError errors);

  /** Times a bind to each listed controller, in milliseconds; one that is down gets {@link Double#MAX_VALUE}. */
  public native ArrayList<?> DcSelectionIntelligence(Properties domain, NativeError errors);

  // ---- Permissions of directory objects ----

  /**
   * Gives a row for each entry of the object's DACL under "acls", or null, without an entry, when the object cannot be
   * opened. A descriptor that the server withholds gives no "acls" and no error entry. A row has "trustee" (the
   * account's name, or the SID), "sid", "domain", "aceType" (a message key), "accessMask" (decimal), "permission" (the
   * key of full control, or a list of keys), "objectTypeGUID" and "objectTypeStr" for an entry of one property or
   * right, and "appliesTo" (a key, or the name of the class that inherits it, when "appliesToObject" is "true"). The
   * locale, such as 0x409, chooses the display specifiers that name classes; one that the forest lacks leaves classes
   * unnamed.
   */
  public native Properties GetACLsFromDN(Properties connection, String dn, long locale, NativeError errors);

  /** The same for the object with this GUID. */
  public native Properties GetACLs(Properties connection, String guid, long locale, NativeError errors);

  /** Answers "preventDeletion", or "managerCanUpdateMembers" for the trustee, with 1, 0 or a negative HRESULT. */
  public native int GetACEsFromDN(
      Properties connection, String dn, String trusteeSid, String question, NativeError errors);

  /**
   * Applies the template, an ArrayList of rows, to the object's DACL, and gives the rows' codes for each trustee. The
   * template holds <a href="records.md#permission-rows">permission rows</a>.
   * A row whose GUID cannot be read gets code 4 and no entry, as a zero GUID in its place would widen or empty what it
   * grants or denies.
   */
  public native ArrayList<?> DelegateTemplate(
      Properties connection, Object template, ArrayList<?> trusteeSids, String dn, NativeError errors);

  /** Reports each full-control entry of the objects under the container, as trustee SID to canonical name. */
  public native void GetUsersWithFullControl(
      Properties connection, String container, NativeListener listener, NativeError errors);

  /** Reports each trustee that the object's DACL names. */
  public native void GetUsersWithPermission(
      Properties connection, Object unused, NativeListener listener, NativeError errors, String dn);

  /** Reports the objects under the container on which the trustee, or one of its groups, has full control. */
  public native void GetObjectsWithFullPermission(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String trusteeSid, NativeError errors);

  /**
   * Reports the objects of the chosen types on which the trustee has full control, or else any entry at all. The types
   * are <a href="records.md#options-of-permission-reports">options of permission reports</a>.
   */
  public native void GetObjectsWithPermission(Properties connection, String container, ArrayList<?> attributes,
      String permission, String checksContainer, Properties objectTypes, Properties unusedAceOptions,
      NativeListener listener, String trusteeSid, NativeError errors);

  /** Reports the objects under the container that have no inherited entry. */
  public native void GetNonInheritableobjects(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the computers under the container on which the trustee, or one of its groups, has any entry. */
  public native void GetServersWithPermission(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, NativeError errors, String trusteeSid);

  /** Gives a row for each entry of the object's DACL under "acls", in the words of the security reports. */
  public native Properties GetTrusteesForObjects(
      Properties connection, String dn, Object unused1, long locale, Object unused2, NativeError errors);

  // ---- Links, options, WMI filters and reports of Group Policy ----

  /** Gives "objGuid" and "dn" of the GPO with this display name, or neither. */
  public native Properties searchAndGetGPOdetails(Properties connection, String displayName, NativeError errors);

  // ---- Search, counts, the tree browser and the schema ----

  /** Sends the objects under the container that match the filter. */
  public native void GetObjects(Properties connection, String container, ArrayList<?> attributes, String filter,
      NativeListener listener, NativeError errors);

  /** Sends the matching objects, or returns them when the listener asks for that. */
  public native ArrayList<?> GetObjectsWithListener(Properties connection, String container, ArrayList<?> attributes,
      String filter, NativeListener listener, NativeError errors);

  /** Returns the objects under the container that match the filter. */
  public native ArrayList<?> GetObjectsWithOutListener(
      Properties connection, String container, ArrayList<?> attributes, String filter, NativeError errors);

  /** Sends the users under the container that match the filter clause. */
  public native void GetUser(Properties connection, String container, ArrayList<?> attributes, String clause,
      NativeListener listener, NativeError errors);

  /** Returns the matching objects under the DN, as the first global catalog has them. */
  public native ArrayList<?> GetObjectsWithOutListenerFromGCUsingDN(
      Properties connection, String dn, ArrayList<?> attributes, String filter, NativeError errors);

  /** Returns the matching objects of the whole forest, from the first global catalog. */
  public native ArrayList<?> GetObjectsWithOutListenerFromGC(
      Properties connection, String unused, ArrayList<?> attributes, String filter, NativeError errors);

  /** Sends the deleted objects that match the filter. */
  public native void GetDeletedObjects(
      Properties connection, ArrayList<?> attributes, String filter, NativeListener listener, NativeError errors);

  /** Returns the deleted objects that match the filter. */
  public native ArrayList<?> GetDeletedObjectsWithOutListener(
      Properties connection, ArrayList<?> attributes, String filter, NativeError errors);

  /** Sends the names and identifiers of the domain's users that match the filter clause. */
  public native void SearchUser(Properties connection, String clause, NativeListener listener, NativeError errors);

  /** Sends the names and identifiers of the matching objects under the container. */
  public native void SearchSIDs(
      Properties connection, String container, String filter, NativeListener listener, NativeError errors);

  /** Sends every user, group, computer and well-known principal. The returned list stays empty. */
  public native ArrayList<?> GetSecurityPrincipals(Properties connection, NativeListener listener, NativeError errors);

  /** Sends the objects whose cn, sAMAccountName or sn is the text, in which an asterisk is a wildcard. */
  public native void SearchADObjects(
      Properties connection, String container, String text, NativeListener listener, NativeError errors);

  /**
   * Sends the objects on which the trustee, or one of its groups, has an entry that fits all templates. The templates
   * are <a href="records.md#permission-rows">permission rows</a>, whose mask an entry holds whole; 0xFFFFFFFF fits
   * only an entry with all 32 bits. A row has
   * "distinguishedName" and "name", each a String, "objectClass", a list, and "FQDN", the canonical name.
   */
  public native void Search(Properties connection, String container, String trusteeSid, ArrayList<?> templates,
      NativeListener listener, NativeError errors);

  /** A node with its children, only those of the classes if any are given; null when it cannot be read. */
  public native DirectoryObject GetADObjects(Properties connection, String root, boolean rootIsGuid,
      ArrayList<?> classes, boolean skipLeafTest, NativeError errors);

  /** The domain's node and that of its Group Policy objects; either may be null. */
  public native ArrayList<?> GetADObjectsGPM(Properties connection, String domainDn, NativeError errors);

  /** The classes of the schema. */
  public native ArrayList<?> GetSchemaObjects(Properties connection, NativeError errors);

  /** The classes' display names in a locale, by the specifier's name in lower case. */
  public native Properties GetDisplaySpecifiers(Properties connection, long locale, NativeError errors);

  /** The extended rights, attributes and child classes of a class. */
  public native Properties GetPermissions(
      Properties connection, String classDn, String schemaIdGuid, NativeError errors);

  /** The extended rights that apply to a class; null when they cannot be read. */
  public native ArrayList<?> GetExtendedRights(Properties connection, String schemaIdGuid, NativeError errors);

  /**
   * Counts the matching objects of the container's subtree. A container that cannot be opened, or a malformed filter,
   * counts 0 without an entry, and a search that breaks off gives what it had counted.
   */
  public native int GetCount(Properties connection, String container, String filter, NativeError errors);

  /** Counts the container's matching children. */
  public native int GetOneLevelCount(Properties connection, String container, String filter, NativeError errors);

  /** The GUIDs of the matching objects on the named controller; null when it cannot be bound. */
  public native ArrayList<?> GetMultiDCCount(
      Properties connection, String container, String controller, String filter, boolean oneLevel, NativeError errors);

  /** Counts the matching deleted objects whose most specific class is the given one. */
  public native int GetRecentlyDeletedObjectCount(
      Properties connection, String unused, String filter, String objectClass, NativeError errors);

  /** The "Object" tab of an object of any class. */
  public native Properties GetObject(Properties connection, String guid, ArrayList<?> tabs, NativeError errors);

  /** Each of the attributes that the object has, with a list of its values. */
  public native Properties GetObjectFromGUID(
      Properties connection, String guid, ArrayList<?> attributes, NativeError errors);

  /**
   * The named tabs of a user's property pages. After a failed logon the "TerminalService" tab is empty; "LogonHours"
   * gives the hours at UTC+5, and is empty unless {@code logonHours} has 21 bytes.
   */
  public native Properties GetUserObject(Properties connection, String guid, ArrayList<?> tabs, NativeError errors);

  /** The tabs of the user DOMAIN\account; null when nobody has that name. */
  public native Properties GetUserObjectForNTFormat(
      Properties connection, String ntName, ArrayList<?> tabs, NativeError errors);

  /** The named tabs of a contact's property pages. */
  public native Properties GetContactObject(Properties connection, String guid, ArrayList<?> tabs, NativeError errors);

  /** The named tabs of a computer's property pages. */
  public native Properties GetComputerObject(Properties connection, String guid, ArrayList<?> tabs, NativeError errors);

  /** The named tabs of a group's property pages. */
  public native Properties GetGroupObject(Properties connection, String guid, ArrayList<?> tabs, NativeError errors);

  /** The tabs of the group with this SID. */
  public native Properties GetGroupObjectWithSID(
      Properties connection, String sid, ArrayList<?> tabs, NativeError errors);

  /** The named tabs of an organizational unit's property pages. */
  public native Properties GetOUObject(Properties connection, String guid, ArrayList<?> tabs, NativeError errors);

  /** The named tabs of a published shared folder's property pages. */
  public native Properties GetSharedFolderObject(
      Properties connection, String guid, ArrayList<?> tabs, NativeError errors);

  /** The named tabs of a published printer's property pages. */
  public native Properties GetPrinterObject(Properties connection, String guid, ArrayList<?> tabs, NativeError errors);

  /** The named tabs of the domain object's property pages. */
  public native Properties GetDomainDNSObject(
      Properties connection, String guid, ArrayList<?> tabs, NativeError errors);

  // ---- Permission reports of folders and shares ----

  /**
   * Sends a row for each entry of each disk share and its folder; the same row object each time. The <a
   * href="records.md#options-of-permission-reports">options of permission reports</a> choose the entries.
   */
  public native void GetAllShares(Properties connection, NativeListener listener, NativeError errors, String server,
      ArrayList<String> criteria, Properties showOnly, Properties exclude);

  /** The properties of each disk share of a server, under "shares". */
  public native Properties GetSharesForServer(Properties connection, NativeError errors, String server);

  /** The name, DN and GUID of each subnet of the forest. */
  public native ArrayList<?> GetAllSubnets(Properties connection, NativeError errors);

  /**
   * Sends the selected, merged entries of a folder and of {@code depth} levels below it; -1 is all. The <a
   * href="records.md#options-of-permission-reports">options of permission reports</a> select them.
   */
  public native void GetFilesAndFolderPermissions(Properties connection, String folder, String parentFolder, int depth,
      NativeListener listener, Properties showOnly, Properties exclude, ArrayList<String> criteria, NativeError errors);

  /** Sends the merged entries of a share. */
  public native void GetSharePermissionsForFolders(
      Properties connection, String share, NativeListener listener, ArrayList<String> criteria, NativeError errors);

  /** Sends all merged entries of a folder and of {@code depth} levels below it; -1 is all. */
  public native void GetNTFSPermissionsForFolders(
      Properties connection, String folder, int depth, NativeListener listener, NativeError errors);

  /** Sends each explicit entry of a folder and of every file and folder below it. */
  public native void GetPermissionsDetails(
      Properties connection, String path, NativeListener listener, NativeError errors);

  /** The name, domain and kind of a SID; an empty server is the domain controller. */
  public native Properties LookupSID(Properties connection, String sid, String server, NativeError errors);

  /** A row for each entry of a folder's DACL that has a named right. */
  public native ArrayList<?> GetFolderPermissions(Properties connection, String folder, NativeError errors);

  /** As {@link #GetFolderPermissions}, but also when no domain controller answers. */
  public native ArrayList<?> GetFolderPermissionsFromLocal(Properties connection, String folder, NativeError errors);

  /** Whether the path has a DACL that can be read. */
  public native boolean BelongsToClusterSharedVolume(Properties connection, String path, NativeError errors);

  /** A row for each entry of a share's DACL that has a named right. */
  public native ArrayList<?> GetSharePermissions(Properties connection, String share, NativeError errors);

  /** Sends the entries of the folders that are protected against inheritance. */
  public native void GetNonInheritableFiles(Properties connection, String root, Object unused, boolean includesShare,
      NativeListener listener, NativeError errors);

  /** Sends the entries of the subfolders on which a trustee, its groups or Everyone has full control. */
  public native void GetFilesOverFullControl(
      Properties connection, String root, String trusteeDn, Object unused, NativeListener listener, NativeError errors);

  /**
   * Sends the entries of the folders on which a SID has exactly this mask, or with 0 any; depth 1 is the root. Its <a
   * href="records.md#options-of-permission-reports">options</a> leave folders and entries out.
   */
  public native void GetFilesOverAnyControl(Properties connection, String root, String trusteeDn,
      ArrayList<String> trusteeSids, Object unused, String permission, int depth, boolean includesShare,
      Properties options, NativeListener listener, NativeError errors);

  /** A row for every folder below a path. */
  public native ArrayList<?> GetFilesForShare(Properties connection, NativeError errors, String root);

  /** From each SID to the SIDs of its groups, nested and primary ones too. */
  public native Properties GetMemberOfForTrustee(
      Properties connection, ArrayList<String> trusteeSids, NativeError errors);

  // ---- User reports ----

  /** Lists the users in more than one group; the attributes must include memberOf. */
  public native void GetUsersWithMultiGroups(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the disabled users; the attributes must include userAccountControl. */
  public native void GetDisabledAccounts(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users who need a smart card; the attributes must include userAccountControl. */
  public native void GetSmartCardEnabledUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /**
   * Lists the users who may log on in all (mode 1) or none of the hours, each a "dayByte" and a "timeBit", as the <a
   * href="records.md#password-policies-and-logon-hours">logon hours</a> say.
   */
  public native void GetLogonHourReports(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, ArrayList<?> criteria, int mode, NativeError errors);

  /**
   * Lists the locked-out users; each policy has "PSO_DIS_NAME" and "LOCK_OUT_DURATION", and durations count 100 ns. The
   * <a href="records.md#password-policies-and-logon-hours">password policies</a> say how they are read.
   */
  public native void GetLockedOutAccounts(Properties connection, String container, ArrayList<?> attributes,
      ArrayList<?> policies, long domainDuration, NativeListener listener, NativeError errors);

  /**
   * Lists the members of several groups, as GetGroupBasedUsers does for one. Also needs "objectClass" among the
   * attributes.
   */
  public native void GetGroupListBasedUsers(Properties connection, String container, ArrayList<?> groups,
      ArrayList<?> attributes, String directOnly, String memberType, NativeListener listener, NativeError errors);

  /**
   * Lists a group's members of the type "Users", "All" or "Groups"; directOnly "false" opens nested groups. Gives no
   * row unless "objectClass" is among the attributes, and opens no nested group without "distinguishedName".
   */
  public native void GetGroupBasedUsers(Properties connection, String container, String group, ArrayList<?> attributes,
      String directOnly, String memberType, NativeListener listener, NativeError errors);

  /** Lists the users, contacts and computers in a group, at any depth. */
  public native void GetGroupBasedMembers(Properties connection, String container, String group,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users who are neither in a group nor in one nested in it. */
  public native void GetUsersNotInGroup(Properties connection, String container, String group, ArrayList<?> attributes,
      NativeListener listener, NativeError errors);

  /** Lists the users with these SIDs and, when directOnly is "false", the users in the groups with these SIDs. */
  public native void getGroupUsersCrossForest(Properties connection, ArrayList<?> sids, ArrayList<?> attributes,
      String directOnly, NativeListener listener, NativeError errors);

  /**
   * Lists all users, with the terminal-services settings that follow sAMAccountName among the attributes. After a
   * failed logon nothing is searched, and a "SEVERE" entry carries the logon's code with
   * "tirn.reports.native.failure.authentication".
   */
  public native void GetUsersTerminalServiceProperties(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /**
   * Lists the users who may log on to terminal servers; the attributes must include sAMAccountName. A failed logon is
   * reported as for {@code GetUsersTerminalServiceProperties}.
   */
  public native void GetUsersWithTerminalServerAccess(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Runs the report on modified users; the filter says what is recent. */
  public native void GetRecentlyModifiedUsers(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String filter, NativeError errors);

  /** Runs the report on new users; the filter says what is recent. */
  public native void GetRecentlyCreatedUsers(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String filter, NativeError errors);

  /** Runs the report on changed passwords; the filter says what is recent. */
  public native void GetRecentlyPwdChangedUsers(Properties connection, String container, String filter,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Runs the report on unchanged passwords; the filter says what is recent. */
  public native void GetRecentlyPwdUnChangedUsers(Properties connection, String container, String filter,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Runs the report on expired accounts; the filter says what is recent. */
  public native void GetRecentlyExpiredUsers(Properties connection, String container, ArrayList<?> attributes,
      String filter, NativeListener listener, NativeError errors);

  /** Runs the report on expiring accounts; the filter says what is soon. */
  public native void GetSoonToExpireUsers(Properties connection, String container, ArrayList<?> attributes,
      String filter, NativeListener listener, NativeError errors);

  /** Lists the users whose expiring password was set after one time and by another, in milliseconds since 1970. */
  public native void GetSoonToPasswordExpireUsers(Properties connection, String container, long from, long to,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users whose expiring password was set by this time, in milliseconds since 1970. */
  public native void GetPasswordExpiredUsers(Properties connection, String container, long time,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users whose account has expired. */
  public native void GetAccountExpiredUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users whose account never expires. */
  public native void GetAccountNeverExpiredUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /**
   * Lists the users whose password expires within the window; age and window count 100 ns. The policies are <a
   * href="records.md#password-policies-and-logon-hours">password policies</a>.
   */
  public native void GetSoonToPasswordExpireUsersForW2K8(Properties connection, String container,
      ArrayList<?> attributes, ArrayList<?> policies, long domainAge, long window, NativeListener listener,
      NativeError errors);

  /**
   * Lists the users whose password has expired; each policy has "PSO_DIS_NAME" and "MAX_PWD_AGE", as the <a
   * href="records.md#password-policies-and-logon-hours">password policies</a> say.
   */
  public native void GetPasswordExpiredUsersForW2K8(Properties connection, String container, ArrayList<?> attributes,
      ArrayList<?> policies, long domainAge, NativeListener listener, NativeError errors);

  /**
   * Counts the users of the filter whose password expires within the window. A container that cannot be opened gives 0
   * and an error entry, as in the other two counts below; a search that breaks off gives what it had counted, with a
   * log line only. The policies are <a href="records.md#password-policies-and-logon-hours">password policies</a>.
   */
  public native int GetSoonToPasswordExpireCountForW2K8(Properties connection, String container, boolean oneLevel,
      ArrayList<?> policies, long domainAge, long window, String filter, NativeError errors);

  /**
   * Counts the users of the filter whose password has expired. The policies are <a
   * href="records.md#password-policies-and-logon-hours">password policies</a>.
   */
  public native int GetPasswordExpiredCountForW2K8(Properties connection, String container, boolean oneLevel,
      ArrayList<?> policies, long domainAge, String filter, NativeError errors);

  /** Runs the report on failed logons on one controller; the filter says what is recent. */
  public native void GetRecentlyBadLoginUsers(Properties connection, String container, String controller, String filter,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Runs the report on inactive users on one controller; the filter says what is inactive. */
  public native void GetInActiveUsers(Properties connection, String container, String controller, String filter,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the objects that match the filter on one controller. */
  public native void GetSearchObjects(Properties connection, String container, String controller, String filter,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Runs the report on logons on one controller; the filter says what is recent. */
  public native void GetRecentlyLoggedOnUsers(Properties connection, String container, String controller,
      ArrayList<?> attributes, String filter, NativeListener listener, NativeError errors);

  /** Lists the users who cannot change their password; the attributes must include sAMAccountName. */
  public native void GetCannotChangPwdUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the published print queues. */
  public native void GetAllPrinters(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users of each security group; the attributes must include groupType and distinguishedName. */
  public native void GetUsersWithSecurityGroups(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users of each distribution group; the attributes must include groupType and distinguishedName. */
  public native void GetUsersWithDistributionGroups(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users without a manager. */
  public native void GetUnManagedUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users who have direct reports. */
  public native void GetAllManagerUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users whose account flags say that the password never expires. */
  public native void GetPwdNeverExpireUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users of each group of a type ("Security" or other) and scope ("Universal", "Global" or other). */
  public native void GetUsersWithScopeBasedGroups(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String type, String scope, NativeError errors);

  /** Runs the report on empty attributes, on an LDAP filter that is used as given. */
  public native void GetUsersWithEmptyAttributes(Properties connection, String container, String filter,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users whose manager has this DN. */
  public native void GetManagerBasedUsers(Properties connection, String container, String manager,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /**
   * Counts the users whose password never expires, with those who must change it first. {@code neverExpiring} lists
   * the DNs of <a href="records.md#password-policies-and-logon-hours">password policies</a> that never expire.
   */
  public native int GetPwdNeverExpireCountForW2K8(Properties connection, String container, boolean oneLevel,
      ArrayList<?> neverExpiring, int domainRule, NativeError errors);

  /**
   * Lists the users whose password never expires: by flag, by a listed policy, or by a domain rule of 0. {@code
   * neverExpiring} lists the DNs of <a href="records.md#password-policies-and-logon-hours">password policies</a>.
   */
  public native void GetPwdNeverExpireUsersForW2K8(Properties connection, String container, ArrayList<?> attributes,
      ArrayList<?> neverExpiring, int domainRule, NativeListener listener, NativeError errors);

  /** Lists the users who need no password. */
  public native void GetPwdNotRequiredUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users with a logon script. */
  public native void GetUsersWithScriptPath(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users without a logon script. */
  public native void GetUsersWithoutScriptPath(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users who must change their password at the next logon. */
  public native void GetMustChangePwdUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the deleted users that match the filter; the attributes must include objectClass. */
  public native void GetRecentlyDeletedUsers(
      Properties connection, String filter, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users who are enabled for instant messaging, or all others. */
  public native void GetLyncEnabledUsers(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, NativeError errors, boolean enabled);

  /** Lists the users who are restricted to workstations other than this computer. */
  public native void GetLogonRestrictionUsers(Properties connection, String container, String computer,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Lists the users of whom one controller knows no logon. */
  public native void GetNeverLoggedInUsers(Properties connection, String container, String controller,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reads the users with these DNs from one controller; an empty list reads all. */
  public native void GetUsersRealLastLogon(Properties connection, String container, String controller, ArrayList<?> dns,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reads the users and computers with these DNs from one controller; an empty list reads all. */
  public native void GetOtherDomainObjects(Properties connection, String container, String controller, ArrayList<?> dns,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** The same as GetUsersRealLastLogon. */
  public native void GetRealLastLogon(Properties connection, String container, String controller, ArrayList<?> dns,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  // ---- Computer, contact, OU, password-policy and mail-recipient reports ----

  /** Reports every contact. */
  public native void GetAllContacts(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the contacts that have a mail nickname and a target address. */
  public native void GetMailEnabledContacts(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports modified contacts; the filter says what is recent. */
  public native void GetRecentlyModifiedContacts(Properties connection, String filter, String container,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports new contacts; the filter says what is recent. */
  public native void GetRecentlyCreatedContacts(Properties connection, String filter, String container,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the deleted contacts that match. Needs objectClass; an object of another class gives an empty row. */
  public native void GetRecentlyDeletedContacts(Properties connection, String filter, String unused,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports every OU of the subtree. */
  public native void GetAllOUs(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the OUs without children. Needs distinguishedName. */
  public native void GetEmptyOUs(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the OUs that hold users and nothing else. Needs distinguishedName. */
  public native void GetUserObjectsOU(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the OUs that hold computers and nothing else. Needs distinguishedName. */
  public native void GetComputerObjectsOU(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports new OUs; the filter says what is recent. */
  public native void GetRecentlyCreatedOUs(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String filter, NativeError errors);

  /** Reports modified OUs; the filter says what is recent. */
  public native void GetRecentlyModifiedOUs(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String filter, NativeError errors);

  /** Lists the OUs, containers and builtin domains of the whole domain. */
  public native ArrayList<?> GetOUs(Properties connection, NativeError errors);

  /** Reports every computer, as the named controller holds it. */
  public native void GetAllComputers(Properties connection, String container, String controller,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports inactive computers; the filter says what is inactive. */
  public native void GetInActiveComputers(Properties connection, String container, String filter,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the computers that belong neither to the group nor to one nested in it. */
  public native void GetComputersNotInGroup(Properties connection, String container, String group,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports every computer, for the caller to find the duplicates. */
  public native void GetComputersOfDuplicateAttributes(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the computers that have a manager. */
  public native void GetManagedComputers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the computers that have no manager. */
  public native void GetUnManagedComputers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the deleted computers that match. Needs objectClass; an object of another class gives an empty row. */
  public native void GetRecentlyDeletedComputers(
      Properties connection, String filter, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports modified computers; the filter says what is recent. */
  public native void GetRecentlyModifiedComputers(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String filter, NativeError errors);

  /** Reports new computers; the filter says what is recent. */
  public native void GetRecentlyCreatedComputers(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String filter, NativeError errors);

  /** Reports the computers of one system whose service pack begins as given; an empty one means none. */
  public native void GetOSBasedComputers(Properties connection, String container, ArrayList<?> attributes,
      NativeListener listener, String system, String servicePack, NativeError errors);

  /** Reports active computers from the named controller; the filter says what is active. */
  public native void GetActiveComputers(Properties connection, String container, String controller, String filter,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports inactive computers from the named controller; the filter says what is inactive. */
  public native void GetInActiveObjects(Properties connection, String container, String controller, String filter,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the enabled computers. */
  public native void GetEnabledObjects(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the disabled computers. Needs userAccountControl. */
  public native void GetDisabledObjects(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the computers that are trusted for delegation. Needs userAccountControl. */
  public native void GetTrustedObjects(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the workstations and member servers. Needs userAccountControl. */
  public native void GetComputerObjects(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the domain controllers. Needs userAccountControl. */
  public native void GetDomainControllerObjects(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /**
   * Reports the BitLocker recovery objects. Without child OUs it keeps those of the computers directly in the
   * container, which lie two levels down, where a one-level search would find none.
   */
  public native void GetBitlockerObjects(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /**
   * Reports the computer of each recovery object, with "bitlockerstatus", and then if asked every computer. Without
   * child OUs it keeps the recovery objects of the computers directly in the container, where a one-level search would
   * find none.
   */
  public native void GetComputersBasedOnBitlockerStatus(Properties connection, String container,
      ArrayList<?> attributes, boolean allComputers, NativeListener listener, NativeError errors);

  /** The domain's password policy as Strings, with ages in days. */
  public native Properties GetPasswordPolicy(Properties connection, NativeError errors);

  /** The domain's password policy as a result row. */
  public native Properties GetPasswordPolicyReport(Properties connection, NativeError errors);

  /** The domain's lockout policy as Strings, with intervals in units of 100 nanoseconds. */
  public native Properties GetAccountLockOutPolicy(Properties connection, NativeError errors);

  /** The domain's lockout policy as a result row. */
  public native Properties GetAccountLockOutPolicyReport(Properties connection, NativeError errors);

  /** Lists the password settings objects, with their intervals as stored. */
  public native ArrayList<?> GetPasswordSettingObjects(Properties connection, NativeError errors);

  /** Reports the users who have a mailbox. */
  public native void GetMailBoxEnabledUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the users who have no mailbox. */
  public native void GetUsersWithoutMailBox(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the users who have a mail nickname and a target address. */
  public native void GetMailEnabledUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the groups that have a mail nickname. */
  public native void GetMailEnabledGroups(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the dynamic distribution groups. */
  public native void GetDynamicDistributionGroups(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes without web access. */
  public native void GetOWADisabledUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes with web access. */
  public native void GetOWAEnabledUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes without POP3. */
  public native void GetPOP3DisabledUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes with POP3. */
  public native void GetPOP3EnabledUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes without IMAP4. */
  public native void GetIMAP4DisabledUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes with IMAP4. */
  public native void GetIMAP4EnabledUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes with mobile browsing, of those that have no msExchVersion. */
  public native void GetOMAEnabledUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes without mobile browsing. */
  public native void GetOMADisabledUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes without device synchronisation, of those that have an msExchVersion. */
  public native void GetSyncDisabledUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes with device synchronisation, of those that have an msExchVersion. */
  public native void GetSyncEnabledUsers(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the users who have storage limits of their own. */
  public native void GetUsersWithoutDefaultStorageLimit(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the users who have their store's limits. */
  public native void GetUsersWithDefaultStorageLimit(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes without a size limit of their own for sending. */
  public native void GetUsersWithDefaultSendingLimit(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes with a size limit of their own for sending. */
  public native void GetUsersWithRestrictedSendingLimit(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the recipients without a size limit of their own for receiving. */
  public native void GetUsersWithDefaultReceivingLimit(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the recipients with a size limit of their own for receiving. */
  public native void GetUsersWithRestrictedReceivingLimit(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes without a limit of their own on the number of recipients. */
  public native void GetUsersWithDefaultRecipLimit(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the mailboxes with a limit of their own on the number of recipients. */
  public native void GetUsersWithRestrictedRecipLimit(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the recipients who accept or refuse particular senders or groups. */
  public native void GetUsersWithMessageRestrictions(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the recipients who accept mail from anybody. */
  public native void GetUsersWithoutMessageRestrictions(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the recipients who are hidden from the address lists. */
  public native void GetUsersHideFromExchAddresslist(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the users whose mail is forwarded to the object with this DN. */
  public native void GetForwardToBasedUsers(Properties connection, String container, String recipient,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the users with a proxy address that ends as given. */
  public native void GetProxyAddressBasedUsers(Properties connection, String container, String ending,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the groups with a proxy address that ends as given. */
  public native void GetProxyAddressBasedGroups(Properties connection, String container, String ending,
      ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Checks the connection and returns an empty list. */
  public native ArrayList<?> GetMailBoxRights(Properties connection, Object unused, NativeError errors);

  /**
   * Reports the users and contacts who are direct members of a mail-enabled distribution group. When the search for the
   * groups breaks off it goes on with those it found, and only logs it.
   */
  public native void GetDistributionlist(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /**
   * Reports the users and contacts who are direct members of no mail-enabled distribution group. When the search for
   * the groups breaks off it sends no row, since members of a missed group would pass for non-members, and makes an
   * entry for the domain.
   */
  public native void GetNonDistributionlist(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  // ---- Management of contacts, groups, computers and organizational units ----

  /**
   * Creates a contact. It stays when its groups, attributes or flags cannot be written. Takes <a
   * href="records.md#attribute-records">attribute records</a> and <a href="records.md#flag-records">flag records</a>.
   */
  public native long AddContact(Properties connection, String container, String name, ArrayList<?> attributes,
      ArrayList<?> flags, ArrayList<?> groups, NativeError errors);

  /**
   * Changes the one contact that the filter matches. It joins the groups, or leaves them. Takes <a
   * href="records.md#attribute-records">attribute records</a>.
   */
  public native long SearchAndModifyContact(Properties connection, String container, String filter,
      ArrayList<?> attributes, ArrayList<?> groups, NativeError errors, boolean leaveGroups);

  /**
   * Removes the groups and proxy addresses that the options name, and then works as SearchAndModifyContact. Takes <a
   * href="records.md#attribute-records">attribute records</a>. Its <a
   * href="records.md#options-of-bulk-changes">options</a> ask for a first pass.
   */
  public native long SearchAndModifyContactCSV(Properties connection, String container, String filter,
      ArrayList<?> attributes, ArrayList<?> groups, NativeError errors, Properties options);

  /**
   * Writes attributes of the contact with this braced GUID, and sends it to the listener. Takes <a
   * href="records.md#attribute-records">attribute records</a>.
   */
  public native long ModifyContact(Properties connection, String guid, ArrayList<?> attributes, ArrayList<?> names,
      NativeListener listener, NativeError errors);

  /** Sends the contact whose GUID has these 32 hexadecimal digits to the listener, if it can be read. */
  public native void UpdateContact(
      Properties connection, String guid, ArrayList<?> names, NativeListener listener, NativeError errors);

  /** Deletes a contact and everything beneath it. An empty DN is refused with a "SEVERE" 0x80070057. */
  public native long DeleteContact(Properties connection, String dn, NativeError errors);

  /**
   * Creates a group with its attributes, and makes it a member of the groups. Takes <a
   * href="records.md#attribute-records">attribute records</a>.
   */
  public native long AddGroup(Properties connection, String container, String name, ArrayList<?> attributes,
      ArrayList<?> groups, NativeError errors);

  /**
   * Creates a dynamic distribution list with its attributes. Takes <a href="records.md#attribute-records">attribute
   * records</a>.
   */
  public native long AddDLGroup(
      Properties connection, String container, String name, ArrayList<?> attributes, NativeError errors);

  /**
   * Changes the one group that the filter matches. A refused write returns the server's positive extended error. Takes
   * <a href="records.md#attribute-records">attribute records</a>.
   */
  public native long SearchAndModifyGroup(Properties connection, String container, String filter,
      ArrayList<?> attributes, ArrayList<?> groups, NativeError errors, boolean clearGroups);

  /**
   * Removes the groups and proxy addresses that the options name, and then works as SearchAndModifyGroup. Takes <a
   * href="records.md#attribute-records">attribute records</a>. Its <a
   * href="records.md#options-of-bulk-changes">options</a> ask for a first pass.
   */
  public native long SearchAndModifyGroupCSV(Properties connection, String container, String filter,
      ArrayList<?> attributes, ArrayList<?> groups, NativeError errors, Properties options);

  /** Deletes a group and everything beneath it. An empty DN is refused with a "SEVERE" 0x80070057. */
  public native long DeleteGroup(Properties connection, String dn, NativeError errors);

  /** Adds or removes members by their SIDs, which may be of another forest. */
  public native long AddCrossForestMembers(
      Properties connection, String groupDn, ArrayList<?> memberSids, boolean remove, NativeError errors);

  /** Adds one SID, which may be of another forest, to each of the groups. */
  public native long AddToCrossForestGroups(
      Properties connection, String memberSid, ArrayList<?> groupDns, NativeError errors);

  /**
   * Creates a computer account. It stays whatever fails afterwards; a refused password is a warning. Takes <a
   * href="records.md#attribute-records">attribute records</a> and <a href="records.md#flag-records">flag records</a>.
   */
  public native long AddComputer(Properties connection, String container, String name, String accountName,
      String password, ArrayList<?> attributes, ArrayList<?> flags, ArrayList<?> groups, NativeError errors);

  /** Sends the computer with this SID to the listener, if it can be read. */
  public native void UpdateComputer(
      Properties connection, String sid, ArrayList<?> names, NativeListener listener, NativeError errors);

  /**
   * Changes the one computer that the filter matches. It may leave all its groups before it joins these. Takes <a
   * href="records.md#attribute-records">attribute records</a>.
   */
  public native long SearchAndModifyComputer(Properties connection, String container, String filter,
      ArrayList<?> attributes, ArrayList<?> groups, NativeError errors, boolean clearGroups);

  /**
   * Removes the groups and proxy addresses that the options name, and then works as SearchAndModifyComputer. Takes <a
   * href="records.md#attribute-records">attribute records</a>. Its <a
   * href="records.md#options-of-bulk-changes">options</a> ask for a first pass.
   */
  public native long SearchAndModifyComputerCSV(Properties connection, String container, String filter,
      ArrayList<?> attributes, ArrayList<?> groups, NativeError errors, Properties options);

  /** Returns 0 when the object exists and may be read, and otherwise the reason, without an entry. */
  public native long CheckOU(Properties connection, String dn, NativeError errors);

  /**
   * Creates an organizational unit and writes its attributes. The class name is "organizationalUnit" or "OU". Takes <a
   * href="records.md#attribute-records">attribute records</a>.
   */
  public native long CreateOU(
      Properties connection, String className, String name, String parent, ArrayList<?> attributes, NativeError errors);

  /** Creates an organizational unit, and hands the errors object the attribute values that it asks for. */
  public native long CreateObject(
      Properties connection, String className, String name, String parent, NativeError errors);

  /**
   * Writes attributes of the one organizational unit that the filter matches. Takes <a
   * href="records.md#attribute-records">attribute records</a>.
   */
  public native long SearchAndModifyOU(
      Properties connection, String container, String filter, ArrayList<?> attributes, NativeError errors);

  // ---- File servers: permissions, DFS, folders and shares ----

  /** Appends a row for each file and folder in a folder: in UTF-8, or with a sixth field in UTF-16LE. */
  public native void GetSubDirectoryList(Properties connection, String firstField, String folder, String resultPath,
      String sixthField, String separator, NativeError errors);

  /** Appends a row for each disk share of a server: in UTF-8, or with a sixth field in UTF-16LE. */
  public native void GetShares(Properties connection, String firstField, String server, String resultPath,
      String sixthField, String separator, NativeError errors);

  /**
   * Applies each trustee's template to a folder or share, down to a depth; -1 is the whole tree. Each trustee's
   * template holds <a href="records.md#permission-rows">permission rows</a>.
   */
  public native void ModifyPermissions(Properties connection, String firstField, ArrayList<?> permissions,
      Properties folder, Properties options, int depth, String resultPath, Object unused, NativeListener listener,
      NativeError errors, Object utf16, String separator);

  /**
   * As {@link #ModifyPermissions}, without a second try when the local path fails. Each trustee's template holds <a
   * href="records.md#permission-rows">permission rows</a>.
   */
  public native void ModifyDFSPermissions(Properties connection, String firstField, ArrayList<?> permissions,
      Properties folder, Properties options, int depth, String resultPath, Object unused, NativeListener listener,
      NativeError errors, Object utf16, String separator);

  /**
   * As {@link #ModifyDFSPermissions}, without a result file or the option ApplyInherit. Each trustee's template holds
   * <a href="records.md#permission-rows">permission rows</a>.
   */
  public native void SetFolderPermissions(Properties connection, ArrayList<?> permissions, Properties folder, int depth,
      Properties options, NativeError errors, NativeListener listener);

  /** A row for each DFS root of the domain that can be read. */
  public native ArrayList<?> ListDFSNamespaces(Properties connection, NativeError errors, String domain);

  /** The server of a DFS link's first target, under "shareName". */
  public native Properties getServerNameOfDFSPath(Properties connection, NativeError errors, String path);

  /**
   * Deletes each trustee's entries that have exactly a row's mask and type. Each trustee's template holds <a
   * href="records.md#permission-rows">permission rows</a>.
   */
  public native void RemoveDFSPermissions(Properties connection, String firstField, ArrayList<?> permissions,
      Properties folder, Object unusedOptions, int unusedDepth, String resultPath, Object unused,
      NativeListener listener, NativeError errors, Object utf16, String separator);

  /** Makes a folder in an existing one. Returns 1 when it did. */
  public native int CreateFolder(Properties connection, String path, NativeError errors);

  /**
   * Shares a folder of the server, with just these permissions. The permissions are <a
   * href="records.md#permission-rows">permission rows</a> of shares.
   */
  public native void ShareFolder(Properties connection, String server, String share, String localPath,
      ArrayList<?> permissions, NativeError errors);

  /** The share's "name" and "localPath"; empty after a failure. */
  public native Properties GetShareFolderInfo(Properties connection, String server, String share, NativeError errors);

  /** Returns 1 when the path exists. */
  public native int IsFolderExists(Properties connection, String path, NativeError errors);

  /**
   * Replaces the mailbox's descriptor by one with just these entries, the last row's first. The rows are <a
   * href="records.md#permission-rows">permission rows</a>, each with a "DN".
   */
  public native void SetMailBoxPermission(Properties connection, ArrayList<?> aceRows, String dn, NativeError errors);

  /** Checks the connection and changes nothing. */
  public native void SetMailBoxRights(Properties connection, Object unused1, Object unused2, NativeError errors);

  // ---- Creation, deletion, settings and permissions of Group Policy objects ----

  /**
   * Lists the subkeys, values, installed products or components of each requested registry key, as the <a
   * href="records.md#registry-requests">registry requests</a> say.
   */
  public native void GetSubKeysAndValueDetails(ArrayList<?> requests, ArrayList<?> results, String mode, String server,
      Properties connection, NativeError errors);

  /** The text of a string value of a machine's registry, or null. */
  public native String GetRegistryKeyValue(
      String rootName, String path, String valueName, String server, Properties connection, NativeError errors);

  /**
   * Puts what a folder holds, unless it is hidden, into the result under its full path: a {@code Properties} with
   * "folderName", "isDirectory" and "hasChildren", each "true" or "false" but the name.
   */
  public native void GetFilesAndDirectories(
      String folder, Properties connection, Properties result, NativeError errors);

  /** Adds the "displayName" and "serviceName" of each service of a machine. */
  public native void GetServicesInDC(String machine, ArrayList<?> result, Properties connection, NativeError errors);

  /** Copies a local file into a file of a GPO. */
  public native void WriteToFile(Properties connection, String source, String destination, NativeError errors);

  /** Deletes a file. One that is not there is no error. */
  public native void RemoveFile(Properties connection, String path, NativeError errors);

  /** A new GUID in braces, or null. */
  public native String GetNewGuid(Properties connection, NativeError errors);

  /** A machine's time in UTC, as "2024-03-05 07:08:09", or null. */
  public native String GetRemoteComputerDateTime(Properties connection, String machine, NativeError errors);

  /**
   * The entries of an object's DACL, each with "AceType", "AccessMask" and "Trustee". "Trustee" is the SID while the
   * domain's lookups are off.
   */
  public native ArrayList<?> GetObjectPermissions(String dn, Properties connection, NativeError errors);

  // ---- Domain controllers: services, replication, time and lingering objects ----

  /** Starts a service and waits until it runs; a null machine is this one. The reason for false is in the log. */
  public native boolean StartService(String machine, String service);

  /** The same as the given user. */
  public native boolean StartServiceWithAuthentication(String machine, String service, String user, String password);

  /** Makes a local service start automatically or on demand. A failure is not reported. */
  public native void SetServiceStartupType(String service, boolean automatic);

  /** Returns "automatic", "manual" or "disabled" for a local service, or null when it cannot be read. */
  public native String GetServiceStartupType(String service, Object unused);

  /** Tells whether this machine runs Windows 6.2 or later. */
  public native boolean IsWin8orLater();

  /** Copies the agent's folder to a machine and registers its service there. Returns 0 or an error code. */
  public native int InstallAgent(String machine, String user, String password, String sourceFolder,
      String destinationFolder, String systemFolder, NativeError errors);

  /** Stops and deletes the agent's service, and deletes its folder. Returns 0 or an error code. */
  public native int UninstallAgent(String machine, String user, String password, String agentFolder);

  /** Sends a row for each inbound partner of each controller; dnsNames maps a controller to its second name. */
  public native void GetReplicationStatus(Properties connection, ArrayList<?> controllers, Properties dnsNames,
      Object unused, NativeListener listener, NativeError errors);

  /** Sends a row of replication metadata for each attribute of each object on each controller. */
  public native void GetObjectReplicationStatus(Properties connection, ArrayList<?> controllers,
      ArrayList<?> distinguishedNames, Object unused, NativeListener listener, NativeError errors);

  /** Has a controller replicate naming contexts from a source, whose GUID may come with or without braces. */
  public native void TriggerReplication(Properties connection, String destination, String dnsName,
      ArrayList<?> namingContexts, String sourceDsaGuid, boolean force, NativeError errors);

  /**
   * Returns a controller's clock as the Long halves "high" and "low" of a FILETIME; empty after a failure. After a
   * failed logon the clock is not asked as the process, and the result is empty.
   */
  public native Properties GetSystemTime(Properties connection, String controller, NativeError errors);

  /** Has a controller's time service resynchronise, with the flags of its remote protocol. */
  public native void SyncDCTime(Properties connection, String controller, int flags, NativeError errors);

  /** Starts the check of each {@link NativeLingeringObjectDetails}, which only writes to the event log. */
  public native void TriggerLingeringObjects(Properties connection, ArrayList<?> checks, NativeError errors);

  /** Adds all events of a check to its details. */
  public native void GetLingeringObjects(
      Properties connection, NativeLingeringObjectDetails details, NativeError errors);

  /** Adds the events that end a check to its details; there are none while it runs. */
  public native void GetLingeringObjectCompletionStatus(
      Properties connection, NativeLingeringObjectDetails details, NativeError errors);

  /** Writes the value to removeLingeringObject on a controller. Error codes are LDAP results. */
  public native void DeleteLingeringObject(Properties connection, String controller, String value, NativeError errors);
}
