package natives.library;

import static java.util.stream.Collectors.toCollection;

import java.util.Map;
import java.util.Set;
import java.util.TreeSet;
import java.util.stream.Stream;

/**
 * What the natives reach besides the directory decides where they can be swept: under Wine there is the directory of
 * the test domain and nothing else, no file server, remote registry, service, SYSVOL, second controller or other
 * forest. This is the one list of the natives that the sweep calls there.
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

  /** All that the sweep calls under Wine. */
  static final Set<String> UNDER_WINE =
      Stream.concat(ONLY_DIRECTORY.stream(), REFUSED_UNDER_WINE.keySet().stream()).collect(toCollection(TreeSet::new));

  private DirectoryNatives() {}
}
