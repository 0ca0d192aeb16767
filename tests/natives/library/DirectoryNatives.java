package natives.library;

import static java.util.stream.Collectors.toCollection;

import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.stream.Stream;

/**
 * What the natives reach besides the directory decides where they can be swept: under Wine there is the directory of
 * the test domain and nothing else, no file server, remote registry, service, SYSVOL, second controller or other
 * forest. Every native is named here once, by what it reaches, so a new one must be placed, and the sweep calls there
 * those of the first two lists.
 */
final class DirectoryNatives {
  /** Those that reach the directory of the connection's controllers and catalogs, and nothing else. */
  static final Set<String> ONLY_DIRECTORY = Set.of("AddComputer", "AddContact", "AddCrossForestMembers", "AddDLGroup",
      "AddGroup", "AddUser", "AuthenticateUser", "CheckAdminPrivilegeGC", "CheckCantChangePassword", "CheckOU",
      "CheckObjectExist", "CheckPasswordNeverExpires", "CheckServerStatus", "CheckUserMustChangePassword",
      "CreateMailBox", "CreateOU", "CreateObject", "DelegateTemplate", "DeleteContact", "DeleteGroup",
      "DeleteLingeringObject", "DeleteMailBox2003", "DeleteUser", "GPOEnableDisable", "GPOInheritance",
      "GPOLinkDisable", "GPOLinkDisableInLocs", "GPOLinkEnable", "GPOLinkEnableInLocs", "GPOLinkEnforce",
      "GPOLinkEnforceInLocs", "GPOLinkRemove", "GPOLinkRemoveEnforce", "GPOLinkRemoveEnforceInLocs",
      "GPORemoveLinksFrom", "GetACEsFromDN", "GetACLs", "GetACLsFromDN", "GetADObjects", "GetADObjectsGPM",
      "GetAccountExpiredUsers", "GetAccountLockOutPolicy", "GetAccountLockOutPolicyReport",
      "GetAccountNeverExpiredUsers", "GetActiveComputers", "GetAdvGrpMembers", "GetAdvGrpMembersByDC",
      "GetAdvGrpMembersCrossForest", "GetAllComputers", "GetAllContacts", "GetAllGPOEnabledObjects", "GetAllGPOLinks",
      "GetAllGroups", "GetAllManagerUsers", "GetAllOUs", "GetAllPrinters", "GetAllSubnets", "GetAppliedWMIFilter",
      "GetBitlockerObjects", "GetBulkMigNestedMembers", "GetCannotChangPwdUsers", "GetComputerObject",
      "GetComputerObjects", "GetComputerObjectsOU", "GetComputersBasedOnBitlockerStatus", "GetComputersNotInGroup",
      "GetComputersOfDuplicateAttributes", "GetContactObject", "GetCount", "GetDeletedObjects",
      "GetDeletedObjectsWithOutListener", "GetDialInAccessAllowedUsers", "GetDialInAccessDeniedUsers",
      "GetDisabledAccounts", "GetDisabledObjects", "GetDisplaySpecifiers", "GetDistributionGroups",
      "GetDistributionlist", "GetDomainControllerObjects", "GetDomainDNSObject", "GetDomainDetails", "GetDomainGuid",
      "GetDomainLinkedGPOs", "GetDomainSid", "GetDynamicDistributionGroups", "GetEmptyGroups", "GetEmptyOUs",
      "GetEmptyOUsWithGPOS", "GetEnabledAccounts", "GetEnabledObjects", "GetExtendedRights", "GetForwardToBasedUsers",
      "GetGCs", "GetGPOBlockedInheritanceContainers", "GetGPOBlockedInheritanceOUs", "GetGPODetails", "GetGPOLinkedOUs",
      "GetGPOsWithListener", "GetGPOsWithoutListener", "GetGroupBasedMembers", "GetGroupBasedUsers",
      "GetGroupListBasedUsers", "GetGroupObject", "GetGroupObjectWithSID", "GetGroups", "GetGroupsForUser",
      "GetIMAP4DisabledUsers", "GetIMAP4EnabledUsers", "GetInActiveComputers", "GetInActiveObjects",
      "GetLinkedGPODetails", "GetLinkedGPOs", "GetLockedOutAccounts", "GetLogonHourReports", "GetLogonRestrictionUsers",
      "GetLyncEnabledUsers", "GetMailBoxEnabledUsers", "GetMailBoxRights", "GetMailEnabledContacts",
      "GetMailEnabledGroups", "GetMailEnabledUsers", "GetManagedComputers", "GetManagedGroups", "GetManagerBasedUsers",
      "GetMemberOfForTrustee", "GetMoreMembers", "GetMultiDCCount", "GetMustChangePwdUsers", "GetNearestGC",
      "GetNestedGroups", "GetNewGuid", "GetNonDistributionlist", "GetNonInheritableobjects", "GetOMADisabledUsers",
      "GetOMAEnabledUsers", "GetOSBasedComputers", "GetOULinkedGPOs", "GetOUObject", "GetOUs", "GetOWADisabledUsers",
      "GetOWAEnabledUsers", "GetObject", "GetObjectFromGUID", "GetObjectProperties", "GetObjectPropertiesFromSid",
      "GetObjectPropertiesWithMemberOfDN", "GetObjects", "GetObjectsWithFullPermission", "GetObjectsWithListener",
      "GetObjectsWithOutListener", "GetObjectsWithOutListenerFromGC", "GetObjectsWithOutListenerFromGCUsingDN",
      "GetObjectsWithPermission", "GetOneLevelCount", "GetPOP3DisabledUsers", "GetPOP3EnabledUsers",
      "GetPasswordExpiredCountForW2K8", "GetPasswordExpiredUsers", "GetPasswordExpiredUsersForW2K8",
      "GetPasswordPolicy", "GetPasswordPolicyReport", "GetPasswordSettingObjects", "GetPermissions", "GetPrinterObject",
      "GetProxyAddressBasedGroups", "GetProxyAddressBasedUsers", "GetPwdNeverExpireCountForW2K8",
      "GetPwdNeverExpireUsers", "GetPwdNeverExpireUsersForW2K8", "GetPwdNotRequiredUsers", "GetQueryDLMembers",
      "GetQueryDLMembersByDC", "GetRecentlyCreatedComputers", "GetRecentlyCreatedContacts", "GetRecentlyCreatedGroups",
      "GetRecentlyCreatedOUs", "GetRecentlyCreatedUsers", "GetRecentlyDeletedComputers", "GetRecentlyDeletedContacts",
      "GetRecentlyDeletedGroups", "GetRecentlyDeletedObjectCount", "GetRecentlyDeletedUsers", "GetRecentlyExpiredUsers",
      "GetRecentlyModifiedComputers", "GetRecentlyModifiedContacts", "GetRecentlyModifiedGroups",
      "GetRecentlyModifiedOUs", "GetRecentlyModifiedUsers", "GetRecentlyPwdChangedUsers",
      "GetRecentlyPwdUnChangedUsers", "GetSchemaObjects", "GetScopeBasedGroups", "GetSecurityGroups",
      "GetSecurityPrincipals", "GetServersWithPermission", "GetServiceStartupType", "GetSharedFolderObject",
      "GetSiteLinkedGPOs", "GetSmartCardEnabledUsers", "GetSoonToExpireUsers", "GetSoonToPasswordExpireCountForW2K8",
      "GetSoonToPasswordExpireUsers", "GetSoonToPasswordExpireUsersForW2K8", "GetSyncDisabledUsers",
      "GetSyncEnabledUsers", "GetTopBigGroups", "GetTrustDetails", "GetTrustedObjects", "GetTrusteesForObjects",
      "GetUnManagedComputers", "GetUnManagedGroups", "GetUnManagedUsers", "GetUnusedGPOs", "GetUpnSuffixes", "GetUser",
      "GetUserCantChangePwd", "GetUserFlags", "GetUserMemberOfAssociation", "GetUserObject", "GetUserObjectForNTFormat",
      "GetUserObjectsOU", "GetUsers", "GetUsersHideFromExchAddresslist", "GetUsersNotInGroup",
      "GetUsersOfDomainUsersGroupOnly", "GetUsersWithDefaultReceivingLimit", "GetUsersWithDefaultRecipLimit",
      "GetUsersWithDefaultSendingLimit", "GetUsersWithDefaultStorageLimit", "GetUsersWithDistributionGroups",
      "GetUsersWithEmptyAttributes", "GetUsersWithFilter", "GetUsersWithFullControl", "GetUsersWithMessageRestrictions",
      "GetUsersWithMultiGroups", "GetUsersWithPermission", "GetUsersWithPhoto", "GetUsersWithRestrictedReceivingLimit",
      "GetUsersWithRestrictedRecipLimit", "GetUsersWithRestrictedSendingLimit", "GetUsersWithScopeBasedGroups",
      "GetUsersWithScriptPath", "GetUsersWithSecurityGroups", "GetUsersWithoutDefaultStorageLimit",
      "GetUsersWithoutMailBox", "GetUsersWithoutMessageRestrictions", "GetUsersWithoutScriptPath", "GetValidDcName",
      "GetValidGPOsList", "GetWMIFilters", "IsObjectReplicated", "LinkGPOs", "ModifyContact", "ModifyGroup",
      "ModifyGroupsWithUserDNList", "ModifyInheritanceFlag", "ModifyUser", "ModifyUserFullName", "MoveObject",
      "RenameGPO", "RestoreDefaultSecurityDescriptor", "RestoreDeletedObject", "Search", "SearchADObjects",
      "SearchAndModifyComputer", "SearchAndModifyComputerCSV", "SearchAndModifyContact", "SearchAndModifyContactCSV",
      "SearchAndModifyGroup", "SearchAndModifyGroupCSV", "SearchAndModifyOU", "SearchAndModifyUser",
      "SearchAndModifyUserCSV", "SearchSIDs", "SearchUser", "SetConsistencyGuid", "SetGPOProperties", "SetLogonHours",
      "SetMailBoxPermission", "SetMailBoxRights", "SetPassword", "SetSDDLPermissions", "SetServiceStartupType",
      "SetUserPhoto", "SetWMIFilter", "StartService", "UpdateComputer", "UpdateContact", "UpdateGPOLinkOrder",
      "UpdateUser", "UpdateUserProperties", "UpdateUsers", "adsOpenObjectAuthenticate", "getGroupUsersCrossForest",
      "searchAndGetGPOdetails");

  /**
   * Those whose plausible arguments lead beyond the directory, to a machine, SYSVOL, a service of Windows or an
   * impersonation, which Wine does not have: each gives there the entry of this severity, code and key. Code 6 is the
   * handle of an impersonation that Wine's logon could not give.
   */
  static final Map<String, String> REFUSED_UNDER_WINE = Map.ofEntries(Map.entry("CreateGPO", "SEVERE 80040154 "),
      Map.entry("GetFilesAndDirectories", "SEVERE 6 tirn.reports.ntfs.native.failure.access_path"),
      Map.entry("GetGPOPermissions", "SEVERE 6 tirn.reports.native.failure.authentication"),
      Map.entry("GetLingeringObjects", "SEVERE 1f tirn.reports.replication.native.error.binding_to_dc"),
      Map.entry("GetObjectPermissions", "SEVERE 6 "),
      Map.entry("GetRegistryKeyValue", "SEVERE 6 tirn.gpo_mgmt.security.native_error.unable_connect_registry"),
      Map.entry("GetRemoteComputerDateTime", "SEVERE 6 tirn.gpo_mgmt.preference.error.remote_date_time_failed"),
      Map.entry("GetServicesInDC", "SEVERE 6 tirn.gpo_mgmt.security.native_error.sc_connection_failed"),
      Map.entry("GetSubKeysAndValueDetails", "SEVERE 6 tirn.gpo_mgmt.security.native_error.unable_connect_registry"),
      Map.entry("GetUsersTerminalServiceProperties", "SEVERE 6 tirn.reports.native.failure.authentication"),
      Map.entry("RemoveFile", "SEVERE 6 tirn.gpo_mgmt.preference.error.delete_remote_file_failed"),
      Map.entry("SetObjectPermissions", "SEVERE 6 "), Map.entry("UpdateGpoRegSetting", "SEVERE 6 "),
      Map.entry("WriteToFile", "SEVERE 3 tirn.gpo_mgmt.security.native_error.file_access_error"));

  /** Those that reach beyond the directory, by what they reach; they are not swept under Wine. */
  static final Map<String, Set<String>> BEYOND_THE_DIRECTORY = Map.ofEntries(
      Map.entry("file servers: their folders, files, shares and DFS namespaces",
          Set.of("AddACEs", "BelongsToClusterSharedVolume", "CreateFolder", "CreateFolderAll", "GetAllShares",
              "GetFilesAndFolderPermissions", "GetFilesForShare", "GetFilesOverAnyControl", "GetFilesOverFullControl",
              "GetFolderPermissions", "GetFolderPermissionsFromLocal", "GetNTFSPermissionsForFolders",
              "GetNonInheritableFiles", "GetPermissionsDetails", "GetShareFolderInfo", "GetSharePermissions",
              "GetSharePermissionsForFolders", "GetShares", "GetSharesForServer", "GetSubDirectoryList",
              "IsFolderExists", "ListDFSNamespaces", "ModifyDFSPermissions", "ModifyPermissions", "MoveFilesOnly",
              "MoveFolder", "RemoveDFSPermissions", "RemoveFolder", "RemoveSharedFolder", "SetFolderPermission",
              "SetFolderPermissions", "ShareFolder", "getServerNameOfDFSPath")),
      Map.entry("controllers named by the caller, their clocks, services, event logs and replication",
          Set.of("DcSelectionIntelligence", "GetDCName", "GetDcCurrentTime", "GetGCList", "GetInActiveUsers",
              "GetLingeringObjectCompletionStatus", "GetNeverLoggedInUsers", "GetObjectReplicationStatus",
              "GetOtherDomainObjects", "GetRealLastLogon", "GetRecentlyBadLoginUsers", "GetRecentlyLoggedOnUsers",
              "GetReplicationStatus", "GetSearchObjects", "GetSystemTime", "GetUsersRealLastLogon", "InstallAgent",
              "StartServiceWithAuthentication", "SyncDCTime", "TriggerLingeringObjects", "TriggerReplication",
              "UninstallAgent")),
      Map.entry("this machine: its domain, locale, clock and registry",
          Set.of("GetDotNetFrameworkRegValue", "GetLocalDomain", "GetLocalRootDomainNamingContext", "GetLocaleID",
              "GetTimeZoneBias", "GetValidDomains", "IsLocalDomain", "IsWin8orLater")),
      Map.entry("the Group Policy engine and SYSVOL",
          Set.of("DeleteGPO", "GetAllRegSettingDetails", "GetGPOVersionComp", "GetGPOsWithScript",
              "GetRegSettingDetails", "GetRegSettingsState")),
      Map.entry("the other forest, and the SID history of another domain",
          Set.of("AddToCrossForestGroups", "LookupSID", "MigrateSIDHistory")),
      Map.entry("the dial-in and terminal-services settings that Windows keeps",
          Set.of("GetUsersWithTerminalServerAccess", "SetDialInProps", "SetTerminalServiceProps")));

  /** All that the sweep calls under Wine. */
  static final Set<String> UNDER_WINE =
      Stream.concat(ONLY_DIRECTORY.stream(), REFUSED_UNDER_WINE.keySet().stream()).collect(toCollection(TreeSet::new));

  private DirectoryNatives() {}

  /** Each native is in exactly one of the lists, and each listed name is a native's. */
  static void assertEachListedOnce(List<String> natives) {
    Map<String, Integer> listed = new TreeMap<>();
    Stream.of(ONLY_DIRECTORY, REFUSED_UNDER_WINE.keySet())
        .flatMap(Set::stream)
        .forEach(name -> listed.merge(name, 1, Integer::sum));
    BEYOND_THE_DIRECTORY.values().stream().flatMap(Set::stream).forEach(name -> listed.merge(name, 1, Integer::sum));
    Set<String> unlisted = new TreeSet<>(natives);
    unlisted.removeAll(listed.keySet());
    listed.keySet().removeIf(name -> natives.contains(name) && listed.get(name) == 1);
    if (!unlisted.isEmpty() || !listed.isEmpty()) {
      throw new IllegalStateException(
          "Natives not listed by what they reach: " + unlisted + "; listed twice or no native: " + listed.keySet());
    }
  }
}
