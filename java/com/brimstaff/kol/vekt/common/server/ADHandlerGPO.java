package com.brimstaff.kol.vekt.common.server;

import com.brimstaff.kol.vekt.common.server.model.NativeListener;
import java.util.ArrayList;
import java.util.Properties;

/** The natives for Group Policy. They follow the conventions of {@link ADHandler}. */
public class ADHandlerGPO {
  static {
    ADHandler.loadLibrary();
  }

  // ---- Links, options, WMI filters and reports of Group Policy ----

  /**
   * Describes a location and its links; {@code connections} holds other domains by naming context. The <a
   * href="records.md#connections-by-domain">connections by domain</a> serve GPOs of other domains. The result has the
   * container's "blkInher", "canName", "objClass", "objName" and "objDN", and under "Results" a row for each link with
   * "gpoLdapPath", "gpoName" (its display name), "gpoDomName", and the message keys "gpoEnableStatus", "linkStatus" and
   * "enforceStatus".
   * A link's domain starts at its first "DC=" in any case, since names in the directory ignore case.
   */
  public native Properties GetLinkedGPODetails(
      Properties connection, String locationGuid, Properties connections, NativeError errors);

  /** Lists the OUs and domains, or else the sites, that link a GPO, as {@code domainConnection} sees them. */
  public native Properties GetGPODetails(
      Properties connection, String gpoDn, int inSites, Properties domainConnection, NativeError errors);

  /** Lists the OUs and domains that carry links, and then the sites. */
  public native ArrayList<Properties> GetAllGPOEnabledObjects(Properties connection, NativeError errors);

  /** Replaces a location's whole {@code gPLink}. */
  public native Properties UpdateGPOLinkOrder(
      Properties connection, String locationGuid, String gpLink, NativeError errors);

  /** Disables links of one location. Gives a status row for each "LDAP://" path. */
  public native ArrayList<Properties> GPOLinkDisable(
      Properties connection, String locationGuid, ArrayList<String> gpoPaths, NativeError errors);

  /** Enables links of one location. Gives a status row for each "LDAP://" path. */
  public native ArrayList<Properties> GPOLinkEnable(
      Properties connection, String locationGuid, ArrayList<String> gpoPaths, NativeError errors);

  /** Enforces links of one location. Gives a status row for each "LDAP://" path. */
  public native ArrayList<Properties> GPOLinkEnforce(
      Properties connection, String locationGuid, ArrayList<String> gpoPaths, NativeError errors);

  /** Stops enforcing links of one location. Gives a status row for each "LDAP://" path. */
  public native ArrayList<Properties> GPOLinkRemoveEnforce(
      Properties connection, String locationGuid, ArrayList<String> gpoPaths, NativeError errors);

  /** Disables links of several locations. Gives the first path's status row for each. */
  public native ArrayList<Properties> GPOLinkDisableInLocs(
      Properties connection, ArrayList<String> gpoPaths, ArrayList<String> locationGuids, NativeError errors);

  /** Enables links of several locations. Gives the first path's status row for each. */
  public native ArrayList<Properties> GPOLinkEnableInLocs(
      Properties connection, ArrayList<String> gpoPaths, ArrayList<String> locationGuids, NativeError errors);

  /** Enforces links of several locations. Gives the first path's status row for each. */
  public native ArrayList<Properties> GPOLinkEnforceInLocs(
      Properties connection, ArrayList<String> gpoPaths, ArrayList<String> locationGuids, NativeError errors);

  /** Stops enforcing links of several locations. Gives the first path's status row for each. */
  public native ArrayList<Properties> GPOLinkRemoveEnforceInLocs(
      Properties connection, ArrayList<String> gpoPaths, ArrayList<String> locationGuids, NativeError errors);

  /** Removes links from one location. Gives a status row for each path, until no link is left. */
  public native ArrayList<Properties> GPOLinkRemove(
      Properties connection, String locationGuid, ArrayList<String> gpoPaths, NativeError errors);

  /** Removes one GPO's links. Gives a status row for each location. */
  public native ArrayList<Properties> GPORemoveLinksFrom(
      Properties connection, String gpoDn, ArrayList<String> locationGuids, NativeError errors);

  /** Links GPOs below the precedence of the existing links. The option is "0" to "3". */
  public native Properties LinkGPOs(
      Properties connection, String locationGuid, ArrayList<String> gpoDns, String option, NativeError errors);

  /** Writes a location's {@code gPOptions}: 1 blocks inheritance. */
  public native Properties GPOInheritance(
      Properties connection, String locationGuid, int gpOptions, NativeError errors);

  /** Writes the {@code flags} of GPOs: 1 disables the user settings, 2 the computer settings. */
  public native ArrayList<Properties> GPOEnableDisable(
      Properties connection, int flags, ArrayList<String> gpoGuids, NativeError errors);

  /**
   * Sets the attribute "ATTRIB_LDAP_NAME" of a GPO to "ATTRIB_VALUE", a <a href="records.md#gpo-attribute-records">GPO
   * attribute record</a>.
   */
  public native void SetGPOProperties(Properties connection, String gpoDn, Properties attribute, NativeError errors);

  /** Gives a GPO a display name that no GPO has yet. */
  public native void RenameGPO(Properties connection, String gpoDn, String displayName, NativeError errors);

  /** Adds each DN to one of the two lists, or to neither when its search fails. */
  public native void GetValidGPOsList(Properties connection, ArrayList<String> gpoDns, ArrayList<String> found,
      ArrayList<String> notFound, NativeError errors);

  /**
   * Lists the domain's WMI filters. After a failed logon it reports the logon's code and reads nothing, as do the other
   * two WMI natives.
   */
  public native ArrayList<Properties> GetWMIFilters(Properties connection, NativeError errors);

  /**
   * Gives "domain", "filterId" and "flag" of a GPO's WMI filter, a <a href="records.md#wmi-filter-records">WMI filter
   * record</a>, or none of them.
   */
  public native Properties GetAppliedWMIFilter(String gpoDn, Properties connection, NativeError errors);

  /**
   * Sets a GPO's WMI filter, a <a href="records.md#wmi-filter-records">WMI filter record</a>, or with null removes it.
   */
  public native void SetWMIFilter(String gpoDn, Properties filter, Properties connection, NativeError errors);

  /** Reports the domain's containers that block inheritance. */
  public native void GetGPOBlockedInheritanceContainers(
      Properties connection, ArrayList<String> attributes, NativeListener listener, NativeError errors);

  /**
   * Reports the links that apply to each listed OU, domain or site, in order of precedence; another container, such as
   * "CN=Users", gets no row. The <a
   * href="records.md#connections-by-domain">connections by domain</a> must hold the naming context, and serve GPOs of
   * other domains. A row holds, each in a list, the GPO's "displayName", "flags" and "distinguishedName" when they are
   * among the attributes, and "gpoDomName"; the container's "linkedObjDN", "linkedObjCN", "linkedObjGUID",
   * "linkedObjName" and "linkedObjClass"; and "gPOptions", "gpoLinkStatus", "isInherited" ("1" for a link from above),
   * "inheritancePath", "combinedGUID" and "linkPriority", counted from 1. "linkedObjCN" is the canonical name, such as
   * "corp.example/Sales". "gPOptions" is a list that holds the container's own list of its option, "0" when it has
   * none. With {@code walksUp} a container also gets the links of the OUs and the domain above it.
   */
  public native void GetAllGPOLinks(String namingContext, Properties connections, ArrayList<String> attributes,
      ArrayList<String> containerDns, boolean walksUp, boolean includesDisabled, boolean putsEnforcedFirst,
      NativeListener listener, NativeError errors);

  /** Reports the GPOs that the domain links. */
  public native void GetDomainLinkedGPOs(
      Properties connection, ArrayList<String> attributes, NativeListener listener, NativeError errors);

  /** Reports the GPOs that an OU links. */
  public native void GetOULinkedGPOs(
      Properties connection, ArrayList<String> attributes, NativeListener listener, NativeError errors);

  /** Reports the GPOs that a site links. */
  public native void GetSiteLinkedGPOs(
      Properties connection, ArrayList<String> attributes, NativeListener listener, NativeError errors);

  /** Reports the GPOs that neither their domain, an OU of it nor a site links. */
  public native void GetUnusedGPOs(
      Properties connection, ArrayList<String> attributes, NativeListener listener, NativeError errors);

  /**
   * Reports the GPOs with scripts; "logOn", "logOff", "startUp" and "shutDown" ask for the commands. After a failed
   * logon it reads nothing and makes a "SEVERE" entry with the logon's code and
   * "tirn.reports.native.failure.authentication".
   */
  public native void GetGPOsWithScript(
      Properties connection, ArrayList<String> attributes, NativeListener listener, NativeError errors);

  /**
   * Reports GPOs' versions in the directory and in SYSVOL, on each controller. No DNs means every GPO. After a failed
   * logon it reads nothing and makes the same entry as {@code GetGPOsWithScript}.
   */
  public native void GetGPOVersionComp(Properties connection, ArrayList<String> attributes,
      ArrayList<String> controllers, ArrayList<String> gpoDns, NativeListener listener, NativeError errors);

  /** Reports each link of the OUs that have no security principal below them. */
  public native void GetEmptyOUsWithGPOS(
      Properties connection, NativeListener listener, ArrayList<String> attributes, NativeError errors);

  /**
   * Reports the domain's GPOs that these containers link. A link's domain starts at its first "DC=" in any case, since
   * names in the directory ignore case.
   */
  public native void GetLinkedGPOs(Properties connection, ArrayList<String> attributes,
      ArrayList<String> containerGuids, NativeListener listener, NativeError errors);

  /**
   * Reports the GPOs that an LDAP filter selects. The filter is used as given over the whole domain, so it selects the
   * GPOs itself, as "(objectClass=groupPolicyContainer)" does. With "distinguishedName" among the attributes a row also
   * has "GPOLinkedObjects", the canonical names of the containers that link the GPO, such as "corp.example/Sales".
   */
  public native void GetGPOsWithListener(
      Properties connection, String filter, ArrayList<String> attributes, NativeListener listener, NativeError errors);

  /** Gives the GPOs that an LDAP filter selects, or null when there is none; the rows as in GetGPOsWithListener. */
  public native ArrayList<Properties> GetGPOsWithoutListener(
      Properties connection, String filter, ArrayList<String> attributes, NativeError errors);

  // ---- Computer, contact, OU, password-policy and mail-recipient reports ----

  /** Reports the OUs to which a policy is linked. */
  public native void GetGPOLinkedOUs(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  /** Reports the OUs that block the inheritance of policies. */
  public native void GetGPOBlockedInheritanceOUs(
      Properties connection, String container, ArrayList<?> attributes, NativeListener listener, NativeError errors);

  // ---- Creation, deletion, settings and permissions of Group Policy objects ----

  /** Creates a GPO and puts "ldapGpoDn" into the result, or "error" when the display name is taken. */
  public native void CreateGPO(
      Properties connection, String nameForProgram, String displayName, Properties result, NativeError errors);

  /** Deletes a GPO and its links. */
  public native void DeleteGPO(Properties connection, String gpoDn, NativeError errors);

  /**
   * Adds a row with "regId" and "state" for each setting: 1 enabled, 2 disabled, 3 not configured, -1 unknown. The
   * settings and maps are described with the <a href="records.md#registry-settings">registry settings</a>.
   */
  public native void GetRegSettingsState(Properties connection, String gpoDn, boolean isMachine, ArrayList<?> settings,
      Properties valueMap, Properties checkBoxMap, Properties comboBoxMap, ArrayList<?> rows, NativeError errors);

  /**
   * Writes one registry setting and saves the GPO. The <a href="records.md#registry-settings">registry settings</a>
   * describe the components and lists. The result is always empty. A number that is not all digits (code 13), or an
   * old value that cannot be deleted, is reported and nothing is saved; after a failed logon the GPO is not opened.
   */
  public native Properties UpdateGpoRegSetting(Properties connection, String gpoDn, ArrayList<?> components,
      ArrayList<?> lists, int state, boolean isMachine, NativeError errors);

  /**
   * Returns the state of a setting. When it is enabled, its components and lists receive "curVal". The arguments are
   * described with the <a href="records.md#registry-settings">registry settings</a>. After a failed logon it reports
   * the logon's code and opens no GPO, as do the other natives that open one.
   */
  public native int GetRegSettingDetails(Properties connection, String gpoDn, boolean isMachine, Properties components,
      Properties lists, Properties valueMap, Properties checkBoxMap, Properties comboBoxMap, ArrayList<?> componentKeys,
      ArrayList<?> listKeys, NativeError errors);

  /**
   * {@link #GetRegSettingDetails} for many settings: the arguments and the result are keyed by their identifiers, as
   * the <a href="records.md#registry-settings">registry settings</a> say.
   */
  public native Properties GetAllRegSettingDetails(Properties connection, String gpoDn, ArrayList<?> userIds,
      ArrayList<?> machineIds, Properties components, Properties lists, Properties valueMaps, Properties checkBoxMaps,
      Properties comboBoxMaps, Properties componentKeys, Properties listKeys, NativeError errors);

  /**
   * Adds and removes entries of a DACL, and returns their outcomes under "Added" and "Removed". A row with a malformed
   * GUID or an unknown entry type fails with 0x80070057 and one with an unknown name with 0x80070534; an entry already
   * there is not added again. The rows are <a href="records.md#gpo-permission-rows">GPO permission rows</a>.
   */
  public native Properties SetObjectPermissions(
      String dn, ArrayList<?> permissions, Properties connection, NativeError errors);

  /**
   * Lets the editor change the DACL of the request's "gpoDN" as SDDL, and returns 1 when that was written. A text
   * without a DACL, which would open the GPO to everyone, is refused. See <a href="records.md#sddl-requests">SDDL
   * requests</a>.
   */
  public native int SetSDDLPermissions(Properties request, Object editor, Properties connection, NativeError errors);

  /**
   * Sends a row for each distinct entry of each GPO's DACL. The attributes must include nTSecurityDescriptor. After a
   * failed logon, owners and trustees are named by their SIDs. The rows are described with the <a
   * href="records.md#gpo-permission-rows">GPO permission rows</a>.
   */
  public native void GetGPOPermissions(
      String filter, Properties connection, NativeListener listener, ArrayList<?> attributes, NativeError errors);
}
