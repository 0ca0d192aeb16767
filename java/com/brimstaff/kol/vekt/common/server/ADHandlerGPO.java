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

  public native Properties GetLinkedGPODetails(
      Properties connection, String text, Properties properties, NativeError errors);

  public native Properties GetGPODetails(
      Properties connection, String text, int number, Properties properties, NativeError errors);

  public native ArrayList<?> GetAllGPOEnabledObjects(Properties connection, NativeError errors);

  public native Properties UpdateGPOLinkOrder(Properties connection, String text1, String text2, NativeError errors);

  public native ArrayList<?> GPOLinkDisable(Properties connection, String text, ArrayList<?> list, NativeError errors);

  public native ArrayList<?> GPOLinkEnable(Properties connection, String text, ArrayList<?> list, NativeError errors);

  public native ArrayList<?> GPOLinkEnforce(Properties connection, String text, ArrayList<?> list, NativeError errors);

  public native ArrayList<?> GPOLinkRemoveEnforce(
      Properties connection, String text, ArrayList<?> list, NativeError errors);

  public native ArrayList<?> GPOLinkDisableInLocs(
      Properties connection, ArrayList<?> list1, ArrayList<?> list2, NativeError errors);

  public native ArrayList<?> GPOLinkEnableInLocs(
      Properties connection, ArrayList<?> list1, ArrayList<?> list2, NativeError errors);

  public native ArrayList<?> GPOLinkEnforceInLocs(
      Properties connection, ArrayList<?> list1, ArrayList<?> list2, NativeError errors);

  public native ArrayList<?> GPOLinkRemoveEnforceInLocs(
      Properties connection, ArrayList<?> list1, ArrayList<?> list2, NativeError errors);

  public native ArrayList<?> GPOLinkRemove(Properties connection, String text, ArrayList<?> list, NativeError errors);

  public native ArrayList<?> GPORemoveLinksFrom(
      Properties connection, String text, ArrayList<?> list, NativeError errors);

  public native Properties LinkGPOs(
      Properties connection, String text1, ArrayList<?> list, String text2, NativeError errors);

  public native Properties GPOInheritance(Properties connection, String text, int number, NativeError errors);

  public native ArrayList<?> GPOEnableDisable(Properties connection, int number, ArrayList<?> list, NativeError errors);

  public native void SetGPOProperties(Properties connection, String text, Properties properties, NativeError errors);

  public native void RenameGPO(Properties connection, String text1, String text2, NativeError errors);

  public native void GetValidGPOsList(
      Properties connection, ArrayList<?> list1, ArrayList<?> list2, ArrayList<?> list3, NativeError errors);

  public native ArrayList<?> GetWMIFilters(Properties connection, NativeError errors);

  public native Properties GetAppliedWMIFilter(String text, Properties properties, NativeError errors);

  public native void SetWMIFilter(String text, Properties properties1, Properties properties2, NativeError errors);

  public native void GetGPOBlockedInheritanceContainers(
      Properties connection, ArrayList<?> list, NativeListener listener, NativeError errors);

  public native void GetAllGPOLinks(String text, Properties properties, ArrayList<?> list1, ArrayList<?> list2,
      boolean flag1, boolean flag2, boolean flag3, NativeListener listener, NativeError errors);

  public native void GetDomainLinkedGPOs(
      Properties connection, ArrayList<?> list, NativeListener listener, NativeError errors);

  public native void GetOULinkedGPOs(
      Properties connection, ArrayList<?> list, NativeListener listener, NativeError errors);

  public native void GetSiteLinkedGPOs(
      Properties connection, ArrayList<?> list, NativeListener listener, NativeError errors);

  public native void GetUnusedGPOs(
      Properties connection, ArrayList<?> list, NativeListener listener, NativeError errors);

  public native void GetGPOsWithScript(
      Properties connection, ArrayList<?> list, NativeListener listener, NativeError errors);

  public native void GetGPOVersionComp(Properties connection, ArrayList<?> list1, ArrayList<?> list2,
      ArrayList<?> list3, NativeListener listener, NativeError errors);

  public native void GetEmptyOUsWithGPOS(
      Properties connection, NativeListener listener, ArrayList<?> list, NativeError errors);

  public native void GetLinkedGPOs(
      Properties connection, ArrayList<?> list1, ArrayList<?> list2, NativeListener listener, NativeError errors);

  public native void GetGPOsWithListener(
      Properties connection, String text, ArrayList<?> list, NativeListener listener, NativeError errors);

  public native ArrayList<?> GetGPOsWithoutListener(
      Properties connection, String text, ArrayList<?> list, NativeError errors);

  // ---- Computer, contact, OU, password-policy and mail-recipient reports ----

  public native void GetGPOLinkedOUs(
      Properties connection, String text, ArrayList<?> list, NativeListener listener, NativeError errors);

  public native void GetGPOBlockedInheritanceOUs(
      Properties connection, String text, ArrayList<?> list, NativeListener listener, NativeError errors);

  // ---- Creation, deletion, settings and permissions of Group Policy objects ----

  public native void CreateGPO(
      Properties connection, String text1, String text2, Properties properties, NativeError errors);

  public native void DeleteGPO(Properties connection, String text, NativeError errors);

  public native void GetRegSettingsState(Properties connection, String text, boolean flag, ArrayList<?> list1,
      Properties properties1, Properties properties2, Properties properties3, ArrayList<?> list2, NativeError errors);

  public native Properties UpdateGpoRegSetting(Properties connection, String text, ArrayList<?> list1,
      ArrayList<?> list2, int number, boolean flag, NativeError errors);

  public native int GetRegSettingDetails(Properties connection, String text, boolean flag, Properties properties1,
      Properties properties2, Properties properties3, Properties properties4, Properties properties5,
      ArrayList<?> list1, ArrayList<?> list2, NativeError errors);

  public native Properties GetAllRegSettingDetails(Properties connection, String text, ArrayList<?> list1,
      ArrayList<?> list2, Properties properties1, Properties properties2, Properties properties3,
      Properties properties4, Properties properties5, Properties properties6, Properties properties7,
      NativeError errors);

  public native Properties SetObjectPermissions(
      String text, ArrayList<?> list, Properties properties, NativeError errors);

  public native int SetSDDLPermissions(Properties connection, Object object, Properties properties, NativeError errors);

  public native void GetGPOPermissions(
      String text, Properties properties, NativeListener listener, ArrayList<?> list, NativeError errors);
}
